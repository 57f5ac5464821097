#pragma once

#include <QObject>
#include <QTime>

#include <optional>

#include "tools/tool_services.h"

namespace lumo {

class BioView;
class MainWindow;
class Notifier;
class SysTray;
class TimedActionView;

// The biorhythm and timed-action views placed in their frames of the main
// window, with the tray's tool items and the tabs' preparations wired to
// them. Each view is made the first time its tab, a tray item or a caller
// needs it: nothing of either shows at start, and the timed action's timers
// run only once armed in its view. Through the notifier the timed action's
// news reach a user who cannot see the window (TimedActionNotices).
class ToolViews : public QObject {
    Q_OBJECT

public:
    ToolViews(MainWindow& window, SysTray& tray, ToolServices services, Notifier& notifier);

    // Start-up step 17: the timed action's defaults, with the clock's time
    // of now, applied when the view is made if it is not yet.
    void applyStartupDefaults();

    BioView* bioView();
    TimedActionView* timedAction();
    bool hasTimedAction() const { return m_timedAction != nullptr; }

signals:
    // The timed action wants to be seen: the main window on its tab.
    void timedActionWanted();

private:
    MainWindow& m_window;
    ToolServices m_services;
    Notifier& m_notifier;
    std::optional<QTime> m_startupTime;
    BioView* m_bio = nullptr;
    TimedActionView* m_timedAction = nullptr;
};

} // namespace lumo
