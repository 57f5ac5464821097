#pragma once

#include "shell/qt/uni_frame.h"
#include "tools/memory_release.h"
#include "tools/tool_services.h"

namespace lumo {

class UniButton;

class ReleaseProgressBar;

// The tools page `caocap`: monitor off, immediate shutdown and restart,
// memory release with its progress control `OptmA`. The tray menu's tool
// items call the same slots.
class ToolsPage : public UniFrame {
    Q_OBJECT
public:
    ToolsPage(ToolServices services, QWidget* parent = nullptr);

    ReleaseProgressBar* progress() const { return m_optmA; }
    UniButton* monitorButton() const { return m_command1; }
    UniButton* shutdownButton() const { return m_command2; }
    UniButton* restartButton() const { return m_command3; }
    UniButton* releaseButton() const { return m_cmdoptimize; }
    bool releaseRunning() const { return m_release.running(); }

public slots:
    void turnMonitorOff(); // `Command1_Click`; says so where the session cannot
    void shutdownNow();    // `command2_Click`: after the user's yes
    void restartNow();     // `Command3_Click`: after the user's yes
    void releaseMemory();  // `cmdoptimize_Click`, `Recover_Memory`

private:
    ToolServices m_services;
    MemoryRelease m_release;
    UniButton* m_command1 = nullptr;
    UniButton* m_command2 = nullptr;
    UniButton* m_command3 = nullptr;
    UniButton* m_cmdoptimize = nullptr;
    ReleaseProgressBar* m_optmA = nullptr;
};

} // namespace lumo
