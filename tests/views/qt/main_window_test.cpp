/*
 * Tests drive a MainWindow built over a fake URL opener through its tab strip, its skin shape, its
 * links, its keyboard order and its quit prompt. Before each test, the Window fixture hides the
 * search panel, shows only the calendar frame and sets up the tabs. visibleFrames then reports
 * which of the thirteen frames in kAllFrames are visible. Tab switches are checked against
 * kVisibleAfter, which is indexed by tab number 1 to 7. Link tests read the URLs the fake opener
 * recorded. The quit test answers the modal box through answerBox.
 */
#include <QAccessible>
#include <QBitmap>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

#include "platform/qt/fakes/fake_url_opener.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_label.h"
#include "support/keyboard_walk.h"
#include "support/modal.h"
#include "views/qt/link_label.h"
#include "views/qt/main_window.h"
#include "views/web_address.h"
#include "widgets/tab_strip.h"

using namespace lumo;

namespace {

using enum Frame;

// visibleFrames checks only the frames listed here, so no test can see a frame missing from this
// list. Cachchon and Huongnha are in no kVisibleAfter set, so they are expected hidden after every
// tab.
constexpr Frame kAllFrames[] = {Lich,       Lichto0, Lichto1,  List1,    Lumo,     Sinhhoc, Frame2,
                                Hengioxnhi, Tailieu, Tinhlich, Cachchon, Huongnha, Gthieu1};

// What the user can see inside the strip after choosing each tab.
const std::set<Frame> kVisibleAfter[8] = {
    {},           {Lich, Lichto0, Lichto1}, {Lumo},    {Sinhhoc, Frame2}, {Lich, List1},
    {Hengioxnhi}, {Tailieu, Tinhlich},      {Gthieu1},
};

struct Window : ::testing::Test {
    FakeUrlOpener opener;
    // Members are built in declaration order, so the opener exists before the window takes a
    // reference to it.
    MainWindow window{opener};
    Window()
    {
        // StartShowsOnlyTheCalendarFrame checks the state these three calls leave.
        window.hideSearchPanel();
        window.showCalendarFrameOnly();
        window.setUpTabs();
    }
    std::set<Frame> visibleFrames() const
    {
        std::set<Frame> visible;
        for (const Frame f : kAllFrames)
            if (window.frame(f)->isVisibleTo(&window))
                visible.insert(f);
        return visible;
    }
};

TEST_F(Window, ViewSwitchFromEveryTabToEveryTab)
{
    // All 49 ordered pairs are tried, including choosing the same tab twice. The expected set
    // depends only on `to`, so no visibility may carry over from `from`.
    for (int from = 1; from <= 7; ++from) {
        for (int to = 1; to <= 7; ++to) {
            window.tabMain()->setSelectedTab(from);
            window.tabMain()->setSelectedTab(to);
            EXPECT_EQ(visibleFrames(), kVisibleAfter[to]) << "from tab " << from << " to tab " << to;
        }
    }
}

TEST_F(Window, StartShowsOnlyTheCalendarFrame)
{
    EXPECT_EQ(visibleFrames(), (std::set<Frame>{Lich, Lichto0, Lichto1}));
    // Building the window does not show it; only show() does, as HideButtonHides does first.
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Window, TabsOutsideTheRangeChangeNothing)
{
    // Tab 5 leaves {Hengioxnhi} visible, which differs from the start state. So a tab number that
    // reset the view would be caught. kVisibleAfter[0] is empty, but choosing tab 0 must not
    // produce it.
    window.tabMain()->setSelectedTab(5);
    for (const int tab : {0, 8, -1}) {
        window.tabMain()->setSelectedTab(tab);
        EXPECT_EQ(visibleFrames(), kVisibleAfter[5]) << tab;
    }
}

TEST_F(Window, PreparationRunsOnEveryChoiceOfItsTab)
{
    int almanac = 0;
    int biorhythm = 0;
    window.setViewPreparation(2, [&] { ++almanac; });
    window.setViewPreparation(3, [&] { ++biorhythm; });
    // Tab 2 is chosen at positions 1, 2 and 5, and tab 3 at positions 4, 6 and 7. A count of 3 for
    // each therefore means choosing the already selected tab runs its preparation again.
    for (const int tab : {2, 2, 1, 3, 2, 3, 3})
        window.tabMain()->setSelectedTab(tab);
    EXPECT_EQ(almanac, 3);
    EXPECT_EQ(biorhythm, 3);
}

TEST_F(Window, TabsAsTheWindowSetsThem)
{
    struct TabCase {
        const char16_t* caption;
        int width;
    };
    constexpr TabCase tabs[] = {{u"Lịch", 40},    {u"Lumo", 50},     {u"Nhịp Sinh Học", 85}, {u"Tìm ngày", 60},
                                {u"Hẹn Giờ", 50}, {u"Tài Liệu", 60}, {u"Tác Giả", 50}};
    TabStrip* strip = window.tabMain();
    ASSERT_EQ(strip->numberOfTabs(), 7);
    for (int n = 1; n <= 7; ++n) {
        // Tab numbers start at 1, so tab n's caption and width come from tabs[n - 1].
        EXPECT_EQ(strip->tabCaption(n), QString::fromUtf16(tabs[n - 1].caption)) << n;
        EXPECT_EQ(strip->tabWidth(n), tabs[n - 1].width) << n;
    }
    EXPECT_EQ(strip->backColor(), QColor(199, 255, 199));
}

TEST_F(Window, ScreenReadersFindTheProgramAndItsTabs)
{
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name), QStringLiteral("Lịch Lumo"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window) << "a frame over AT-SPI";
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(window.tabMain());
    EXPECT_EQ(strip->role(), QAccessible::PageTabList);
    EXPECT_FALSE(strip->text(QAccessible::Name).isEmpty());
    // Accessible children count from 0, so child 3 is the fourth tab, "Tìm ngày", whose tab number
    // is 4.
    EXPECT_EQ(strip->child(3)->text(QAccessible::Name), QStringLiteral("Tìm ngày"));
    EXPECT_EQ(window.focusWidget(), window.tabMain()) << "the keyboard starts on the selected tab";
}

TEST_F(Window, RedSkinPixelsAreCutOut)
{
    window.applyColourKey();
    const QRegion shape = window.mask();
    // Points outside the shape are skin pixels in the key colour; points inside are the board, the
    // emblem and the quit button's centre.
    EXPECT_FALSE(shape.contains(QPoint(2, 2))) << "corner of the skin is key red";
    EXPECT_FALSE(shape.contains(QPoint(500, 410)));
    EXPECT_TRUE(shape.contains(QPoint(257, 200))) << "the board";
    EXPECT_TRUE(shape.contains(QPoint(70, 40))) << "the emblem above the board";
    EXPECT_TRUE(shape.contains(window.cmdquit()->geometry().center()));
}

// Wayland cannot cut a window to shape: what the window paints (its
// children included) has no opaque key colour anywhere; the skin's corners
// are transparent.
TEST_F(Window, PaintsNoKeyColourOnlyTransparency)
{
    window.applyColourKey();
    QImage painted(MainWindow::kSize, QImage::Format_ARGB32_Premultiplied);
    // The image starts fully transparent, so any pixel the window does not paint keeps alpha 0.
    painted.fill(Qt::transparent);
    window.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    int opaqueKey = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb pixel = painted.pixel(x, y);
            // qRgb gives alpha 255, so only fully opaque pure red is counted. Partly transparent
            // red does not match.
            opaqueKey += pixel == qRgb(255, 0, 0);
        }
    EXPECT_EQ(opaqueKey, 0);
    // (510, 5) is checked here in addition to the two corner points the mask test uses.
    for (const QPoint key : {QPoint(2, 2), QPoint(500, 410), QPoint(510, 5)})
        EXPECT_EQ(qAlpha(painted.pixel(key)), 0) << key.x() << "," << key.y();
    EXPECT_EQ(qAlpha(painted.pixel(257, 200)), 255) << "the board";
    EXPECT_EQ(qAlpha(painted.pixel(70, 40)), 255) << "the emblem";
}

const QString kHome = QString::fromLatin1(kWebAddress);
// Entry i is compared with linkLabel(i), so the order here must match the order of the labels on
// the page.
const QUrl kAddresses[3] = {QUrl(kHome), QUrl(kHome + QStringLiteral("tai-ve/")),
                            QUrl(kHome + QStringLiteral("gop-y/"))};

// Each link opens the address it shows, by a click, by Enter and by a
// screen reader's press; to a screen reader it is a link named by it.
TEST_F(Window, EachLinkOpensTheAddressItShows)
{
    // Tab 7 shows Gthieu1, which holds the links. The window must be active so that the Return key
    // reaches the focused link.
    window.tabMain()->setSelectedTab(7);
    ASSERT_TRUE(activate(&window));
    for (int i = 0; i < 3; ++i) {
        LinkLabel* link = window.linkLabel(i);
        EXPECT_TRUE(link->text().contains(kAddresses[i].toString())) << link->text().toStdString();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
        EXPECT_EQ(face->role(), QAccessible::Link);
        EXPECT_EQ(face->text(QAccessible::Name), kAddresses[i].toString());

        // The list is cleared for each link, so the three entries counted belong only to this
        // link.
        opener.opened.clear();
        // The click lands 4 pixels in from the left at half the height, a point inside the link's
        // text.
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, link->height() / 2));
        link->setFocus(Qt::TabFocusReason);
        QTest::keyClick(link, Qt::Key_Return);
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Three equal entries: one for the click, one for Return and one for the accessible press
        // action.
        EXPECT_EQ(opener.opened, QList<QUrl>(3, kAddresses[i])) << "link " << i;
    }
}

// Tab reads the tab strip, the shown view, then the two buttons under the
// strip, round again; Shift+Tab the other way. A view made after the window
// (as the views are) comes before the buttons too.
TEST_F(Window, TabReadsTheStripTheViewThenTheButtons)
{
    // This edit is made after the window is built, like a view's own control, and is expected to
    // come after the strip and before the buttons.
    auto* almanacControl = new QLineEdit(window.lumo());
    const struct {
        int tab;
        QList<QWidget*> view;
    } rows[] = {
        {2, {almanacControl}},
        {7, {}}, // the links, made when first shown
        {5, {}}, // an empty view
    };
    ASSERT_TRUE(activate(&window));
    for (const auto& row : rows) {
        window.tabMain()->setSelectedTab(row.tab);
        QList<QWidget*> forward = row.view;
        // The links exist only after tab 7 is first shown, so the expected list is filled here
        // rather than in rows.
        if (row.tab == 7)
            forward = {window.linkLabel(0), window.linkLabel(1), window.linkLabel(2)};
        // The walk ends where it started, so the list closes with the tab strip.
        forward << window.name1() << window.cmdquit() << window.tabMain();
        const QList<QWidget*> walked = tabWalk(window.tabMain());
        EXPECT_EQ(walked, forward) << "tab " << row.tab << ": " << namesOf(walked).join(u'|').toStdString();

        // The list is reversed, skipping its last element (the strip), and the strip is appended
        // at the end. For tab 2 this gives cmdquit, name1, the edit, then the strip.
        QList<QWidget*> backward(forward.rbegin() + 1, forward.rend());
        backward << window.tabMain();
        const QList<QWidget*> back = tabWalk(window.tabMain(), false);
        EXPECT_EQ(back, backward) << "tab " << row.tab << ": " << namesOf(back).join(u'|').toStdString();
    }
}

TEST_F(Window, HideButtonHides)
{
    // The window is shown first, so isVisible being false afterwards means the button hid it.
    window.show();
    window.name1()->click();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Window, QuitAsksFirst)
{
    QSignalSpy confirmed(&window, &MainWindow::quitConfirmed);
    // The spy's count runs on across both answers: No adds nothing (0), then Yes adds one (1). The
    // title and text are checked each time.
    for (const auto& [answer, expected] : {std::pair{kNo, 0}, std::pair{kYes, 1}}) {
        const SeenBox seen = answerBox([&] { window.cmdquit()->click(); }, answer);
        EXPECT_EQ(confirmed.count(), expected);
        EXPECT_EQ(seen.title, QString::fromUtf16(u"Hỏi"));
        EXPECT_EQ(seen.text, QString::fromUtf16(u"Thoát khỏi chương trình không ?"));
    }
}

} // namespace
