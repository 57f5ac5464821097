#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include "widgets/tab_strip_geometry.h"

namespace lumo {

// The owner-drawn tab strip: a row of tabs with rounded tops over a framed
// body. It shows no pages itself; every assignment of the selected tab
// raises tabPressed and the container shows the matching frame. Tabs are
// numbered from 1. Screen readers see a page tab list (TabStripAccessible).
class TabStrip : public QWidget {
    Q_OBJECT

public:
    explicit TabStrip(QWidget* parent = nullptr);

    int numberOfTabs() const { return m_count; }
    // Appends a tab; an empty caption becomes "Tab<n>". Returns the new
    // number of tabs.
    int addTab(int width, const QString& caption, const QPixmap& picture = {});
    // Drops the last tab unless it is the only one.
    void deleteTab();

    int selectedTab() const { return m_selected; }
    // Raises tabPressed even when n is already selected.
    void setSelectedTab(int n);
    // The tab drawn as selected: a selected tab of 0 is drawn as tab 1.
    int shownTab() const { return m_selected == 0 ? 1 : m_selected; }

    // Per tab, n in [1, numberOfTabs()].
    QString tabCaption(int n) const;
    void setTabCaption(int n, const QString& caption);
    int tabWidth(int n) const;
    void setTabWidth(int n, int width);
    void setTabPicture(int n, const QPixmap& picture);
    // Where tab n was last laid out (the selected one grown).
    TabEdges tabEdges(int n) const;
    // Where tab n's caption is drawn, centred; its ink lies inside.
    QRect captionBox(int n) const;

    int tabHeight() const { return m_tabHeight; }
    void setTabHeight(int height);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);
    void setForeColor(const QColor& color);
    void setForeColorActive(const QColor& color);
    void setForeColorHot(const QColor& color);
    void setFrameColor(const QColor& color);
    void setMaskColor(const QColor& color);
    // 0 and 1 draw the tabs along the top; other values draw nothing.
    void setAlignment(int alignment);

    int hotTab() const { return m_hot; }

signals:
    void tabPressed(int previousTab);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseOut();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Tab {
        QString caption;
        int width = 0;
        QPixmap picture;
    };

    void relayout();
    void rebuildAccessKeys();
    bool bodyContains(const QPoint& point) const;
    void drawTopEdge(QPainter& painter, const TabEdges& tab) const;

    QList<Tab> m_tabs; // may hold more than m_count after deleteTab
    QList<TabEdges> m_edges;
    QList<int> m_shortcutIds;
    int m_count = 0;
    int m_selected = 1;
    int m_previous = 1;
    int m_hot = 0;
    bool m_bodyMarked = false;
    int m_alignment = 0;
    int m_tabHeight = 22;
    QColor m_backColor;
    QColor m_foreColor;
    QColor m_foreColorActive{56, 80, 152};
    QColor m_foreColorHot{0, 0, 255};
    QColor m_frameColor{152, 160, 160};
    QColor m_maskColor{255, 0, 255};
};

} // namespace lumo
