#pragma once

#include <QAccessibleWidget>

namespace lumo {

// The start-up reminder as screen readers see it: a notification named by
// its first line and described by the others (ReminderPopup sets both). It
// never takes the focus, so a reader would not read it by itself: it is
// announced as it shows.
class ReminderAccessible : public QAccessibleWidget {
public:
    explicit ReminderAccessible(QWidget* popup);

    // Makes every ReminderPopup's interface a ReminderAccessible; a second
    // call changes nothing.
    static void install();
    // Tells screen readers that `popup`, shown, has something to say.
    static void announce(QWidget* popup);

    // Where announce() sends its alert instead of to the screen readers:
    // Qt drops every event while no reader listens, as always on the
    // offscreen platform of the tests. Null sends to the readers again;
    // returns the listener replaced.
    using Listener = void (*)(QAccessibleEvent* event);
    static Listener setListener(Listener listener);
};

} // namespace lumo
