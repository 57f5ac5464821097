/*
 * Presents one tab of a TabStrip to accessibility clients. Each call reads the caption, edges,
 * selection and focus from the strip instead of storing them. The strip is held through QPointer,
 * so once it is destroyed every query gets an empty or invalid answer. Pressing goes through
 * setSelectedTab, the same path a click takes.
 */
#include "widgets/tab_accessible.h"

#include <QWidget>

#include "widgets/tab_strip.h"
#include "widgets/tab_strip_geometry.h"

namespace lumo {

TabAccessible::TabAccessible(TabStrip* strip, int tab) : m_strip(strip), m_tab(tab)
{}

bool TabAccessible::isValid() const
{
    // Only the upper bound is checked. A tab numbered past the count, as after deleteTab, turns
    // invalid.
    return m_strip && m_tab <= m_strip->numberOfTabs();
}

QWindow* TabAccessible::window() const
{
    return m_strip ? m_strip->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TabAccessible::parent() const
{
    return m_strip ? QAccessible::queryAccessibleInterface(m_strip.data()) : nullptr;
}

QString TabAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    // Only the Name text is given: the caption as shown, without its markers.
    return captionWithoutMarkers(m_strip->tabCaption(m_tab));
}

QRect TabAccessible::rect() const
{
    if (!isValid())
        return {};
    const TabEdges edges = m_strip->tabEdges(m_tab);
    // The QRect corners are inclusive, so the rectangle stops one row above edges.bottom; for top
    // 2 and bottom 20, its height is 18.
    const QRect local(QPoint(edges.left, edges.top), QPoint(edges.right, edges.bottom - 1));
    // Only the corner is mapped to screen coordinates; the size is unchanged.
    return QRect(m_strip->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State TabAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const bool selected = m_strip->shownTab() == m_tab;
    s.selectable = true;
    s.selected = selected;
    s.focusable = true;
    // Focus is reported on the selected tab only, and only while the strip holds keyboard focus.
    s.focused = selected && m_strip->hasFocus();
    s.invisible = !m_strip->isVisible();
    return s;
}

void* TabAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; any other type gets nullptr.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList TabAccessible::actionNames() const
{
    return {pressAction()};
}

void TabAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && isValid())
        m_strip->setSelectedTab(m_tab);
}

} // namespace lumo
