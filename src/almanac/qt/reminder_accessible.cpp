/*
 * Lets screen readers see the reminder popup. A factory, installed once, gives each ReminderPopup
 * widget a notification interface. announce() sends an alert to the listener held in this file's
 * variable, which setListener swaps, or to Qt when there is none.
 */
#include "almanac/qt/reminder_accessible.h"

#include <utility>

#include "almanac/qt/reminder_popup.h"

namespace lumo {

namespace {

QAccessibleInterface* accessibleReminder(const QString& className, QObject* object)
{
    if (className == QLatin1String(ReminderPopup::staticMetaObject.className()) && object->isWidgetType())
        return new ReminderAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

ReminderAccessible::Listener listener = nullptr;

} // namespace

ReminderAccessible::ReminderAccessible(QWidget* popup) : QAccessibleWidget(popup, QAccessible::Notification)
{}

void ReminderAccessible::install()
{
    // The static's initializer runs only on the first call, so the factory is never installed
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleReminder);
        return true;
    }();
    Q_UNUSED(installed);
}

void ReminderAccessible::announce(QWidget* popup)
{
    QAccessibleEvent event(popup, QAccessible::Alert);
    if (listener)
        listener(&event);
    else
        QAccessible::updateAccessibility(&event);
}

ReminderAccessible::Listener ReminderAccessible::setListener(Listener replacement)
{
    return std::exchange(listener, replacement);
}

} // namespace lumo
