/*
 * Stateless pixel and caption rules for the tab strip: where the tabs sit, how unselected tabs are
 * shaded, and how "&" access-key markers in captions are read.
 */
#include "widgets/tab_strip_geometry.h"

#include <algorithm>
#include <cmath>

namespace lumo {

// Widths {50, 60}, height 22, selected 2: tab 1 is {2,2,52,22}; x moves to 54; tab 2 is
// {54,2,114,22}, grown to {52,0,116,24}. A selected number past the end grows no tab.
QList<TabEdges> layoutTabs(const QList<int>& widths, int tabHeight, int selectedTab)
{
    const int selected = selectedTab == 0 ? 1 : selectedTab;
    QList<TabEdges> tabs;
    tabs.reserve(widths.size());
    int x = kTabGap;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const TabEdges edges{x, kTabRowTop, x + widths[i], tabHeight};
        tabs << (i + 1 == selected ? edges.grown(kSelectedGrow) : edges);
        x += widths[i] + kTabGap;
    }
    return tabs;
}

QColor tabBandColor(const QColor& back, int k, int r)
{
    const auto shift = [](int channel, int by) { return std::clamp(channel + by, 0, 255); };
    const int low[3] = {shift(back.red(), -15), shift(back.green(), -15), shift(back.blue(), -15)};
    if (k == 0 || r <= 0)
        return QColor(low[0], low[1], low[2]);
    // Back grey 200 with r 4: low is 185 and high clamps to 255; k 3 gives 185 + round(70·2/4) =
    // 220. Both k 0 and k 1 give 185.
    const int high[3] = {shift(back.red(), 115), shift(back.green(), 115), shift(back.blue(), 115)};
    int band[3];
    for (int c = 0; c < 3; ++c)
        band[c] = low[c] + static_cast<int>(std::lround(double(high[c] - low[c]) * (k - 1) / r));
    return QColor(band[0], band[1], band[2]);
}

QChar accessKeyOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

QString captionWithoutMarkers(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A lone trailing "&" is dropped. In "&&" the first "&" is skipped and the second is kept.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        plain += caption[i];
    }
    return plain;
}

} // namespace lumo
