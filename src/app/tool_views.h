#pragma once

#include <QObject>

#include "tools/tool_services.h"

namespace lumo {

class BioView;
class MainWindow;
class Notifier;
class SysTray;
class TimedActionView;

// The biorhythm and timed-action views placed in their frames of the main
// window, with the tray's tool items and the biorhythm tab's preparation
// wired to them. The biorhythm view is made the first time its tab (or a
// caller) needs it; the timed action, which runs from start, at once. With a
// notifier, the timed action's news reach a user who cannot see the window
// (TimedActionNotices).
class ToolViews : public QObject {
    Q_OBJECT

public:
    ToolViews(MainWindow& window, SysTray& tray, ToolServices services, Notifier* notifier);

    // Start-up step 17: the timed action's defaults.
    void applyStartupDefaults();

    BioView* bioView();
    TimedActionView* timedAction() const { return m_timedAction; }

signals:
    // The timed action wants to be seen: the main window on its tab.
    void timedActionWanted();

private:
    MainWindow& m_window;
    BioView* m_bio = nullptr;
    TimedActionView* m_timedAction = nullptr;
};

} // namespace lumo
