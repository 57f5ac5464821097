#pragma once

#include <QChar>
#include <QColor>
#include <QList>
#include <QString>

namespace lumo {

// Pixel rules of the tab strip, kept apart from the widget so they can be
// checked without drawing. Edges are pixel coordinates as the strip draws
// them: a tab outline runs on `left` and on `right`.
struct TabEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Hit test: the right and bottom edges belong to the neighbour.
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    TabEdges grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    friend bool operator==(const TabEdges&, const TabEdges&) = default;
};

inline constexpr int kTabRowTop = 2; // first pixel row of an unselected tab
inline constexpr int kTabGap = 2;    // pixels between tabs, and before the first
inline constexpr int kSelectedGrow = 2;

// Tabs laid out left to right from x = 2; the selected one (1-based, 0 taken
// as 1) grown by 2 pixels on every side.
QList<TabEdges> layoutTabs(const QList<int>& widths, int tabHeight, int selectedTab);

// Colour of band k (0 = lowest) of the r + 1 one-pixel bands that fill an
// unselected tab: from BackColor darkened by 15 towards BackColor lightened
// by 115 per channel, stopping one step short.
QColor tabBandColor(const QColor& back, int k, int r);

// The access key of a caption: the character after a single "&", lower
// case; null when there is none ("&&" is a literal ampersand).
QChar accessKeyOf(const QString& caption);

// The caption as read aloud: single "&" markers dropped, "&&" as "&".
QString captionWithoutMarkers(const QString& caption);

} // namespace lumo
