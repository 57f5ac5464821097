/*
 * Exposes a TabStrip to screen readers as a page tab list. Its first children are per-tab
 * interfaces, created on demand and cached by 1-based tab number in m_tabs; the widget's own
 * children follow them. The static notifiers send state and focus events only while accessibility
 * is active.
 */
#include "widgets/tab_strip_accessible.h"

#include "widgets/tab_accessible.h"
#include "widgets/tab_strip.h"

namespace lumo {

namespace {

TabStripAccessible* accessibleOf(TabStrip* strip)
{
    // The cast assumes the interface Qt gives back for a TabStrip is a TabStripAccessible.
    return static_cast<TabStripAccessible*>(QAccessible::queryAccessibleInterface(strip));
}

void announceFocus(TabStripAccessible* strip, int tab)
{
    // An out-of-range tab gives null, and then no event is sent.
    if (QAccessibleInterface* iface = strip->tab(tab)) {
        QAccessibleEvent event(iface, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

TabStripAccessible::TabStripAccessible(TabStrip* strip) : QAccessibleWidget(strip, QAccessible::PageTabList)
{}

TabStripAccessible::~TabStripAccessible()
{
    // Cached ids stay cached after tabs are deleted, so this also frees the interfaces of tabs
    // beyond the current count.
    for (const QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

TabStrip* TabStripAccessible::strip() const
{
    return static_cast<TabStrip*>(widget());
}

QAccessibleInterface* TabStripAccessible::tab(int n) const
{
    // This check runs before the cache lookup, so an interface kept for a deleted tab is not
    // returned; it is reused if that tab number comes back.
    if (n < 1 || n > strip()->numberOfTabs())
        return nullptr;
    if (const auto id = m_tabs.constFind(n); id != m_tabs.cend())
        return QAccessible::accessibleInterface(*id);
    auto* iface = new TabAccessible(strip(), n);
    m_tabs.insert(n, QAccessible::registerAccessibleInterface(iface));
    return iface;
}

int TabStripAccessible::childCount() const
{
    return strip()->numberOfTabs() + QAccessibleWidget::childCount();
}

QAccessibleInterface* TabStripAccessible::child(int index) const
{
    const int tabs = strip()->numberOfTabs();
    // With 3 tabs and 2 child frames, childCount is 5 and index 3 maps to
    // QAccessibleWidget::child(0).
    return index < tabs ? tab(index + 1) : QAccessibleWidget::child(index - tabs);
}

int TabStripAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key() <= strip()->numberOfTabs() ? it.key() - 1 : -1;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : widgetIndex + strip()->numberOfTabs();
}

QAccessibleInterface* TabStripAccessible::childAt(int x, int y) const
{
    // Qt passes screen coordinates, but tabEdges are widget-local.
    const QPoint local = strip()->mapFromGlobal(QPoint(x, y));
    for (int n = 1; n <= strip()->numberOfTabs(); ++n)
        if (strip()->tabEdges(n).contains(local.x(), local.y()))
            return tab(n);
    return QAccessibleWidget::childAt(x, y);
}

QAccessibleInterface* TabStripAccessible::focusChild() const
{
    // shownTab is used so that a selected tab of 0 reports tab 1.
    return strip()->hasFocus() ? tab(strip()->shownTab()) : QAccessibleWidget::focusChild();
}

void TabStripAccessible::selectionMoved(TabStrip* strip, int from, int to)
{
    if (!QAccessible::isActive())
        return;
    TabStripAccessible* self = accessibleOf(strip);
    QAccessible::State selected;
    selected.selected = true;
    // When from equals to, no state change is sent, but the focus event below still is.
    for (const int n : {from, to}) {
        QAccessibleInterface* iface = self->tab(n);
        if (iface && from != to) {
            QAccessibleStateChangeEvent event(iface, selected);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (strip->hasFocus())
        announceFocus(self, to);
}

void TabStripAccessible::focusEntered(TabStrip* strip)
{
    if (QAccessible::isActive())
        announceFocus(accessibleOf(strip), strip->shownTab());
}

} // namespace lumo
