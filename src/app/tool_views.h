#pragma once

#include <QObject>

#include "tools/tool_services.h"

namespace lumo {

class BioView;
class MainWindow;
class SysTray;
class TimedActionView;

// The biorhythm and timed-action views placed in their frames of the main
// window, with the tray's tool items and the biorhythm tab's preparation
// wired to them. The biorhythm view is made the first time its tab (or a
// caller) needs it; the timed action, which runs from start, at once.
class ToolViews : public QObject {
    Q_OBJECT

public:
    ToolViews(MainWindow& window, SysTray& tray, ToolServices services);

    // Start-up step 17: the timed action's defaults.
    void applyStartupDefaults();

    BioView* bioView();
    TimedActionView* timedAction() const { return m_timedAction; }

private:
    MainWindow& m_window;
    BioView* m_bio = nullptr;
    TimedActionView* m_timedAction = nullptr;
};

} // namespace lumo
