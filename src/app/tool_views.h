#pragma once

#include <QObject>

#include "tools/tool_services.h"

class MainWindow;
class SysTray;

namespace lumo {
class BioView;
class TimedActionView;
} // namespace lumo

// The biorhythm and timed-action views placed in their frames of the main
// window, with the tray's tool items and the biorhythm tab's preparation
// wired to them.
class ToolViews : public QObject {
    Q_OBJECT

public:
    ToolViews(MainWindow& window, SysTray& tray, lumo::ToolServices services);

    // Start-up step 17: the timed action's defaults.
    void applyStartupDefaults();

    lumo::BioView* bioView() const { return m_bio; }
    lumo::TimedActionView* timedAction() const { return m_timedAction; }

private:
    MainWindow& m_window;
    lumo::BioView* m_bio = nullptr;
    lumo::TimedActionView* m_timedAction = nullptr;
};
