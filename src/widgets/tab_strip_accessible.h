#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace lumo {

class TabStrip;

// The tab strip as screen readers see it: a page tab list whose first
// children are its tabs, followed by the frames it holds (as Qt's own tab
// bar lists its scroll buttons after the tabs). It owns the tabs' interfaces.
class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TabStrip* strip);
    ~TabStripAccessible() override;

    // The interface of tab n (1-based), or null past the last tab.
    QAccessibleInterface* tab(int n) const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Tell screen readers that the selection moved (and the focus with it
    // when the strip has it), or that the strip gained the focus.
    static void selectionMoved(TabStrip* strip, int from, int to);
    static void focusEntered(TabStrip* strip);

private:
    TabStrip* strip() const;

    mutable QHash<int, QAccessible::Id> m_tabs;
};

} // namespace lumo
