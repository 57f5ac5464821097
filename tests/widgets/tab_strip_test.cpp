/*
 * Drives TabStrip through rendered pixels, synthetic mouse and key events, a QSignalSpy on
 * tabPressed and the Qt accessibility interfaces. The Strip fixture builds seven tabs with tab 1
 * selected. Tabs are numbered from 1, and a hotTab of 0 means no tab is hot. Off-screen rendering
 * needs no shown window. The focus, shortcut and screen-position tests show the strip and wait for
 * focus or exposure before acting.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "widgets/tab_strip.h"

using namespace lumo;

namespace {

// The back colour of the strip and body; the unselected tabs' bands are derived from it.
const QColor kBack(199, 255, 199);
// The frame colour every outline check expects. The fixture never sets it, so it is the strip's
// default.
const QColor kFrame(152, 160, 160);
// Widths of tabs 1 to 7. Each tab starts 2 pixels after the previous one ends, with tab 1 at 2:
// tab 2 spans 44 to 94 (2 + 40 + 2) and tab 3 spans 96 to 181 (96 + 85).
constexpr int kWidths[] = {40, 50, 85, 60, 50, 60, 50};

// The strip as the main window sets it up: seven tabs, tab 1 selected.
struct Strip : ::testing::Test {
    TabStrip strip;
    // A new strip already has one tab, so that tab's width and caption are changed and only tabs 2
    // to 7 are added.
    Strip()
    {
        strip.resize(419, 233);
        strip.setBackColor(kBack);
        strip.setTabWidth(1, kWidths[0]);
        strip.setTabCaption(1, QStringLiteral("L\u1ECBch"));
        for (int i = 1; i < 7; ++i)
            strip.addTab(kWidths[i], QStringLiteral("T%1").arg(i + 1));
    }
    QImage render()
    {
        QImage image(strip.size(), QImage::Format_RGB32);
        strip.render(&image);
        return image;
    }
    void moveTo(int x, int y)
    {
        // A hover move with no button held, which is what updates the hot tab.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&strip, &move);
    }
};

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

TEST_F(Strip, UnselectedTabOutlineAndBands)
{
    const QImage image = render();
    // Tab 2: left 44, right 94, top 2, bottom 22.
    const TabEdges tab2 = strip.tabEdges(2);
    ASSERT_EQ(tab2, (TabEdges{44, 2, 94, 22}));
    // The sides run from row 4 down to 22 and the top line from 46 to 93 at row 2. The single
    // pixels at (45, 3) and (93, 3) cut the top corners.
    for (int y = 4; y <= 22; ++y) {
        EXPECT_EQ(at(image, 44, y), kFrame) << y;
        EXPECT_EQ(at(image, 94, y), kFrame) << y;
    }
    for (int x = 46; x <= 93; ++x)
        EXPECT_EQ(at(image, x, 2), kFrame) << x;
    EXPECT_EQ(at(image, 45, 3), kFrame);
    EXPECT_EQ(at(image, 93, 3), kFrame);
    EXPECT_EQ(at(image, 50, 3), kBack) << "above the bands the back colour stays";

    // Bands fill rows 4..21 from B = back - 15 towards A = back + 115.
    EXPECT_EQ(at(image, 45, 21), QColor(184, 240, 184));
    // Rows 21 and 20 both take B. From row 19 up, with k = 21 - row, red and blue rise by round(71
    // * (k - 1) / 17) and green by round(15 * (k - 1) / 17). 71 and 15 are 255 minus B's channels,
    // so A is cut at 255.
    EXPECT_EQ(at(image, 45, 20), QColor(184, 240, 184));
    EXPECT_EQ(at(image, 45, 19), QColor(188, 241, 188)); // k = 2: 71/17 -> 4, 15/17 -> 1
    EXPECT_EQ(at(image, 45, 4), QColor(251, 254, 251));  // k = 17: 71*16/17 -> 67
    EXPECT_EQ(at(image, 93, 4), QColor(251, 254, 251));
}

TEST_F(Strip, SelectedTabIsGrownAndMergedIntoTheBody)
{
    const QImage image = render();
    const TabEdges tab1 = strip.tabEdges(1);
    // The selected tab 1 grows by 2 on every side from 2..42 by 2..22, so its right edge 44 is
    // also tab 2's left edge.
    ASSERT_EQ(tab1, (TabEdges{0, 0, 44, 24}));
    for (int y = 2; y <= 23; ++y) {
        EXPECT_EQ(at(image, 0, y), kFrame) << y;
        EXPECT_EQ(at(image, 44, y), kFrame) << y;
    }
    for (int x = 2; x <= 43; ++x)
        EXPECT_EQ(at(image, x, 0), kFrame) << x;
    EXPECT_EQ(at(image, 1, 1), kFrame);
    EXPECT_EQ(at(image, 43, 1), kFrame);
    EXPECT_EQ(at(image, 0, 23), kFrame);
    // Row 22 is the body frame's top, drawn at (200, 22). Under the selected tab it is painted
    // over with the back colour, so the tab opens into the body.
    EXPECT_EQ(at(image, 3, 22), kBack) << "the body frame is covered under the selected tab";
    EXPECT_EQ(at(image, 3, 18), kBack) << "no bands on the selected tab";
    // The body frame elsewhere.
    EXPECT_EQ(at(image, 200, 22), kFrame);
    // The body frame sits on the strip's last row, 232, and last column, 418, of its 419 by 233
    // size.
    EXPECT_EQ(at(image, 200, 232), kFrame);
    EXPECT_EQ(at(image, 418, 100), kFrame);
    EXPECT_EQ(at(image, 200, 100), kBack);
}

TEST_F(Strip, HotTabGetsOrangeTopLinesUntilTheMouseLeaves)
{
    const TabEdges tab3 = strip.tabEdges(3); // 96..181
    // Hovering makes tab 3 hot. Its outline gets a darker top line at row 2, a paler line at row 3
    // and paler side tops at row 4.
    moveTo(tab3.left + 10, 10);
    EXPECT_EQ(strip.hotTab(), 3);
    QImage image = render();
    EXPECT_EQ(at(image, tab3.left + 2, 2), QColor(232, 144, 40));
    EXPECT_EQ(at(image, tab3.right - 1, 2), QColor(232, 144, 40));
    EXPECT_EQ(at(image, tab3.left + 2, 3), QColor(255, 208, 56));
    EXPECT_EQ(at(image, tab3.left + 1, 4), QColor(255, 200, 56));
    EXPECT_EQ(at(image, tab3.right, 4), QColor(255, 200, 56));

    // Moving onto the body, or a Leave event, resets the hot tab to 0 and brings back the frame
    // colour.
    moveTo(200, 100); // onto the body
    EXPECT_EQ(strip.hotTab(), 0);
    image = render();
    EXPECT_EQ(at(image, tab3.left + 2, 2), kFrame);

    moveTo(tab3.left + 10, 10);
    // The mouse goes back over tab 3 first, so the Leave event alone is what clears it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&strip, &leave);
    EXPECT_EQ(strip.hotTab(), 0);
    EXPECT_EQ(at(render(), tab3.left + 2, 2), kFrame);
}

TEST_F(Strip, FocusedStripMarksTheSelectedTab)
{
    // Focus needs a shown, active window, and qWaitFor polls until the focus arrives rather than
    // assuming it is immediate.
    strip.show();
    strip.activateWindow();
    strip.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.hasFocus(); }));
    const QImage image = render();
    // The focused selected tab gets the same lines as a hot tab, two rows higher because the
    // selected tab is grown upward.
    EXPECT_EQ(at(image, 2, 0), QColor(232, 144, 40));
    EXPECT_EQ(at(image, 2, 1), QColor(255, 208, 56));
    EXPECT_EQ(at(image, 1, 2), QColor(255, 200, 56));
}

TEST_F(Strip, EveryAssignmentRaisesTabPressedWithThePreviousTab)
{
    // tabPressed carries the tab selected before each assignment: 1 from the fixture, then 4
    // twice.
    QSignalSpy pressed(&strip, &TabStrip::tabPressed);
    strip.setSelectedTab(4);
    strip.setSelectedTab(4);
    strip.setSelectedTab(2);
    ASSERT_EQ(pressed.count(), 3);
    EXPECT_EQ(pressed[0][0].toInt(), 1);
    EXPECT_EQ(pressed[1][0].toInt(), 4) << "the same tab again is still a press";
    EXPECT_EQ(pressed[2][0].toInt(), 4);
    EXPECT_EQ(strip.selectedTab(), 2);
}

TEST_F(Strip, ArrowKeysStopAtBothEndsButStillPress)
{
    struct KeyCase {
        int from;
        Qt::Key key;
        int to;
    };
    // Left and Up move back, and Right and Down move forward. At tab 1 and tab 7 the selection
    // stays, but tabPressed still fires once.
    constexpr KeyCase cases[] = {
        {1, Qt::Key_Left, 1}, {1, Qt::Key_Up, 1},    {1, Qt::Key_Right, 2},
        {3, Qt::Key_Down, 4}, {7, Qt::Key_Right, 7}, {7, Qt::Key_Down, 7},
    };
    for (const KeyCase& c : cases) {
        strip.setSelectedTab(c.from);
        // The spy is created after the start tab is set, so it counts only the key's press.
        QSignalSpy pressed(&strip, &TabStrip::tabPressed);
        QTest::keyClick(&strip, c.key);
        EXPECT_EQ(strip.selectedTab(), c.to) << c.from << " key " << c.key;
        EXPECT_EQ(pressed.count(), 1);
    }
}

TEST_F(Strip, ClickSelectsAndReclickPressesAgain)
{
    QSignalSpy pressed(&strip, &TabStrip::tabPressed);
    const TabEdges tab5 = strip.tabEdges(5);
    // The click lands 5 pixels inside tab 5's left edge at row 10, within an unselected tab's rows
    // 2 to 22.
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(tab5.left + 5, 10));
    EXPECT_EQ(strip.selectedTab(), 5);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(tab5.left + 5, 10));
    EXPECT_EQ(strip.selectedTab(), 5);
    EXPECT_EQ(pressed.count(), 2);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_EQ(pressed.count(), 2) << "the body selects nothing";
}

TEST(TabStrip, NewStripAddAndDelete)
{
    TabStrip strip;
    // A new strip has one tab captioned "Tab1", 60 wide. deleteTab removes the last tab but never
    // the only one.
    EXPECT_EQ(strip.numberOfTabs(), 1);
    EXPECT_EQ(strip.tabCaption(1), QStringLiteral("Tab1"));
    EXPECT_EQ(strip.tabWidth(1), 60);
    strip.deleteTab();
    EXPECT_EQ(strip.numberOfTabs(), 1) << "the only tab stays";

    EXPECT_EQ(strip.addTab(50, QStringLiteral("Hai")), 2);
    // addTab returns the new tab's number, and an empty caption becomes "Tab" plus that number, so
    // re-adding after a delete gives "Tab3" again.
    EXPECT_EQ(strip.addTab(50, QString()), 3);
    EXPECT_EQ(strip.tabCaption(3), QStringLiteral("Tab3"));
    strip.deleteTab();
    EXPECT_EQ(strip.numberOfTabs(), 2);
    EXPECT_EQ(strip.addTab(70, QString()), 3);
    EXPECT_EQ(strip.tabCaption(3), QStringLiteral("Tab3"));
    EXPECT_EQ(strip.tabWidth(3), 70);
}

TEST(TabStrip, AccessKeys)
{
    // accessKeyOf returns the lower-cased character after a single ampersand. "&&" is a literal
    // ampersand and is skipped, and a trailing ampersand or none gives a null QChar.
    EXPECT_EQ(accessKeyOf(QStringLiteral("&Lumo")), QLatin1Char('l'));
    EXPECT_EQ(accessKeyOf(QStringLiteral("Ti2m nga2&Y")), QLatin1Char('y'));
    EXPECT_EQ(accessKeyOf(QStringLiteral("A && B")), QChar());
    EXPECT_EQ(accessKeyOf(QStringLiteral("A && &B")), QLatin1Char('b'));
    EXPECT_EQ(accessKeyOf(QStringLiteral("L\u1ECBch")), QChar());
    EXPECT_EQ(accessKeyOf(QStringLiteral("end&")), QChar());

    TabStrip strip;
    strip.addTab(50, QStringLiteral("&Hai"));
    // The Alt shortcut is sent to a shown, exposed window. Alt+H selects the tab captioned "&Hai"
    // and presses once.
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy pressed(&strip, &TabStrip::tabPressed);
    QTest::keyClick(&strip, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(strip.selectedTab(), 2);
    EXPECT_EQ(pressed.count(), 1);
}

TEST(TabStrip, CaptionsWithoutMarkers)
{
    // The same marker rules applied to the text: single ampersands are dropped, "&&" becomes one
    // ampersand, and a trailing one disappears.
    EXPECT_EQ(captionWithoutMarkers(QStringLiteral("&Lumo")), QStringLiteral("Lumo"));
    EXPECT_EQ(captionWithoutMarkers(QStringLiteral("A && &B")), QStringLiteral("A & B"));
    EXPECT_EQ(captionWithoutMarkers(QStringLiteral("end&")), QStringLiteral("end"));
    EXPECT_EQ(captionWithoutMarkers(QStringLiteral("L\u1ECBch")), QStringLiteral("L\u1ECBch"));
}

// What a screen reader reads: a page tab list whose tabs come first, named by
// their captions, the shown one selected; the strip's own widgets follow.
TEST_F(Strip, ScreenReadersSeeAPageTabList)
{
    // A child widget of the strip must follow the seven tabs among the accessible children.
    auto* frame = new QWidget(&strip);
    frame->setGeometry(2, 24, 400, 200);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&strip);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    // Seven tabs plus the one child widget; tab n is child n - 1.
    ASSERT_EQ(list->childCount(), 8);
    const QString captions[] = {QStringLiteral("L\u1ECBch"), "T2", "T3", "T4", "T5", "T6", "T7"};
    for (int i = 0; i < 7; ++i) {
        QAccessibleInterface* tab = list->child(i);
        ASSERT_NE(tab, nullptr) << i;
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), captions[i]);
        EXPECT_EQ(tab->parent(), list);
        EXPECT_EQ(list->indexOfChild(tab), i);
        EXPECT_TRUE(tab->state().selectable);
        EXPECT_EQ(tab->state().selected, i == 0) << i;
    }
    EXPECT_EQ(list->child(7)->object(), frame);
    EXPECT_EQ(list->indexOfChild(list->child(7)), 7);

    // Selection state is read live: after setSelectedTab(3), child 2 is selected and child 0 is
    // not.
    strip.setSelectedTab(3);
    EXPECT_FALSE(list->child(0)->state().selected);
    EXPECT_TRUE(list->child(2)->state().selected);
    strip.setSelectedTab(0);
    EXPECT_TRUE(list->child(0)->state().selected) << "0 is shown as tab 1";

    // The accessible name drops the access-key marker. Deleting the last tab moves the child
    // widget down to index 6.
    strip.setTabCaption(4, QStringLiteral("&Bốn"));
    EXPECT_EQ(list->child(3)->text(QAccessible::Name), QStringLiteral("Bốn"));
    strip.deleteTab();
    EXPECT_EQ(list->childCount(), 7);
    EXPECT_EQ(list->child(6)->object(), frame);
}

TEST_F(Strip, ATabIsPressedAndFoundWhereItIsDrawn)
{
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&strip);
    QAccessibleInterface* tab5 = list->child(4);
    const TabEdges edges = strip.tabEdges(5);
    // The accessible rect is in global coordinates, so the point inside the drawn tab is mapped
    // with mapToGlobal, and childAt takes that same global point.
    const QPoint inside = strip.mapToGlobal(QPoint(edges.left + 5, 10));
    EXPECT_TRUE(tab5->rect().contains(inside));
    EXPECT_EQ(list->childAt(inside.x(), inside.y()), tab5);

    QSignalSpy pressed(&strip, &TabStrip::tabPressed);
    QAccessibleActionInterface* actions = tab5->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The accessible press action selects the tab and fires tabPressed once, as a click does.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(strip.selectedTab(), 5);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(tab5->state().selected);

    strip.activateWindow();
    strip.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.hasFocus(); }));
    // Once the strip has focus, the accessible focus child is the selected tab, not the first
    // child.
    EXPECT_EQ(list->focusChild(), tab5);
    EXPECT_TRUE(tab5->state().focused);
    EXPECT_FALSE(list->child(0)->state().focused);
}

} // namespace
