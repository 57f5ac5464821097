/*
 * Exercises the almanac tab: an AlmanacView is built inside a frame from makeViewFrame over a
 * CalendarState, prepared, and its labels and lists are compared with what hienthi gives for the
 * same date. The fixture reads nine value labels by name and sets them beside the matching
 * AlmanacTexts fields, so both lists must keep one order. Parameterised rows drive the year, month
 * and day combo boxes by picking an entry or typing text plus Enter. Each row then checks the
 * message box caught by answerBox, the date the lists show, and that state.selDate never moves.
 * Further tests cover text left behind on focus loss, room for every wrapped value, the January
 * 1900 gap, accessible names and the Tab order.
 */
#include <set>
#include <string>
#include <vector>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "almanac/qt/almanac_view.h"
#include "calendar/date_value.h"
#include "calendar/month_names.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/view_layout.h"
#include "support/keyboard_walk.h"
#include "support/modal.h"
#include "support/qstring_print.h"
#include "support/view_frames.h"

using namespace lumo;

namespace {

// The names the view's value labels are fetched by; shownValues walks this array and modelValues
// lists AlmanacTexts fields in the same order, so a name added here needs its field at the same
// place there.
constexpr const char* kValueNames[] = {"mn", "tcngay", "gt", "gx", "ht", "hx", "nenlam1", "kylam1", "tk"};

class AlmanacViewTest : public ::testing::Test {
protected:
    // The view is built first and selDate set after; the date only takes effect when a test calls
    // prepare(), so a test that sets selDate before prepare() sees its own date shown.
    void SetUp() override
    {
        frame = makeViewFrame();
        view = new AlmanacView(frame, state);
        state.selDate = {2007, 2, 18};
    }
    void TearDown() override { delete frame; }

    // The nine values as the labels hold them.
    std::vector<std::string> shownValues() const
    {
        // caption() is compared rather than text(), because the model strings are kept as hienthi
        // returns them while text() is checked separately in its Vietnamese display form.
        std::vector<std::string> values;
        for (const char* name : kValueNames)
            values.push_back(view->value(name)->caption().toStdString());
        return values;
    }
    static std::vector<std::string> modelValues(DateValue date)
    {
        // The brace list below must follow kValueNames exactly, or shownValues and modelValues
        // compare different values.
        const AlmanacTexts t = hienthi(date);
        return {t.mn, t.tcngay, t.gt, t.gx, t.ht, t.hx, t.nenlam1, t.kylam1, t.tk};
    }

    // The view writes back into this state: after prepare() it holds the lunar date and the advice
    // caption, as the first test checks.
    CalendarState state;
    QWidget* frame = nullptr;
    AlmanacView* view = nullptr;
};

// Preparing three times in a row must leave the lists at 12, 151 and 28 items, so each opening
// refills them instead of appending.
TEST_F(AlmanacViewTest, OpeningFillsEachListOnceAndShowsTheShownDate)
{
    for (int opening = 0; opening < 3; ++opening) {
        view->prepare();
        EXPECT_EQ(view->thanglm()->count(), 12);
        // 151 years, 1900 through 2050 inclusive, so item 150 is "2050".
        EXPECT_EQ(view->Namlm()->count(), 151);
        // 28 is the number of days in February 2007, the shown month.
        EXPECT_EQ(view->Ngaylm()->count(), 28);
    }
    EXPECT_EQ(view->thanglm()->itemText(0), "Mot");
    EXPECT_EQ(view->thanglm()->itemText(11), "Muoi Hai");
    EXPECT_EQ(view->Namlm()->itemText(150), "2050");
    EXPECT_EQ(view->Namlm()->currentText(), "2007");
    EXPECT_EQ(view->thanglm()->currentText(), "Hai");
    EXPECT_EQ(view->Ngaylm()->currentText(), "18");
    EXPECT_EQ(shownValues(), modelValues(DateValue::fromYmd(2007, 2, 18)));
    EXPECT_EQ(view->value("gt")->text(), QStringLiteral("3h-5h, 5h-7h, 9h-11h, 15h-17h, 19h-21h, 21h-23h."));
    EXPECT_EQ(view->value("tk")->text(), QStringLiteral("Vũ Thủy"));
    EXPECT_EQ(view->value("tcngay")->text(), QStringLiteral("Ngày Hoàng đạo"));
    EXPECT_EQ(state.adviceText, view->value("nenlam1")->caption().toStdString());
    // 18 February 2007 is lunar day 2 of month 1 of 2007, not a leap month.
    EXPECT_EQ(state.lunar, (LunarDate{2007, 1, 2, false}));
}

using L = AlmanacList;

// One scenario of the list test: where the tab starts, which list is acted on, how, and what must
// follow.
struct ListRow {
    const char* name;
    CivilDate start; // the shown date when the tab opens
    L list;
    // An empty string is not null: it types empty text and presses Enter, which the Typed*Empty
    // rows use.
    const char* typed; // typed, then Enter; null: the entry `index` picked
    int index;
    // An empty message means no box may appear; a non-empty one must appear exactly once.
    const char* message; // the message shown, or nothing
    CivilDate shows;     // the date the lists and the values then show
};

// Lets gtest print a row by its name in test names and failures instead of its raw bytes.
void PrintTo(const ListRow& c, std::ostream* os)
{
    *os << c.name;
}

class AlmanacLists : public AlmanacViewTest, public ::testing::WithParamInterface<ListRow> {
protected:
    // Any value other than Year or Month falls through to the day list.
    QComboBox* list(L which) const
    {
        return which == L::Year ? view->Namlm() : which == L::Month ? view->thanglm() : view->Ngaylm();
    }
    // The day list's count must equal DaysOfMonth for the shown month and year, so a change of
    // month or year rebuilds it; for February 2026 that is 28 items.
    void expectLists(CivilDate date) const
    {
        EXPECT_EQ(view->Namlm()->currentText(), QString::number(date.year));
        EXPECT_EQ(view->thanglm()->currentText(), QString::fromLatin1(MonthNamePlain(date.month).data()));
        EXPECT_EQ(view->Ngaylm()->currentText(), QString::number(date.day));
        EXPECT_EQ(view->Ngaylm()->count(), DaysOfMonth(date.month, date.year));
        EXPECT_EQ(view->shownDate(), date);
    }
};

TEST_P(AlmanacLists, ShowOneDateOrSayWhichListIsWrong)
{
    const ListRow& c = GetParam();
    state.selDate = c.start;
    view->prepare();
    // Copied before the action so selDate can be compared afterwards.
    const CalendarState before = state;

    QComboBox* chosen = list(c.list);
    // answerBox runs the action and answers the message boxes it raises, reporting their text,
    // title and count.
    const SeenBox seen = answerBox([&] {
        if (c.typed) {
            chosen->lineEdit()->setText(QString::fromUtf8(c.typed));
            QTest::keyClick(chosen->lineEdit(), Qt::Key_Return);
        } else {
            // Picks entry c.index as a user would, which the Picked rows and month changes use.
            choose(chosen, c.index);
        }
    });
    EXPECT_EQ(seen.text, QString::fromUtf8(c.message));
    EXPECT_EQ(seen.count, *c.message ? 1 : 0);
    if (*c.message) {
        EXPECT_EQ(seen.title, QStringLiteral("Thông báo"));
    }
    expectLists(c.shows);
    EXPECT_EQ(shownValues(), modelValues(DateValue::fromYmd(c.shows.year, c.shows.month, c.shows.day)));
    EXPECT_EQ(state.selDate, before.selDate); // the view never moves the calendar's date
}

constexpr CivilDate k18Feb2007{2007, 2, 18};
// The range named here runs to 2199 while the year list stops at 2050; a typed year between the
// two is taken, as the TypedYearPastTheList row shows with 2150.
const char* const kYearMessage = "Năm: hãy chọn hoặc gõ một năm từ 1900 đến 2199.";
const char* const kMonthMessage = "Tháng: hãy chọn một tháng trong danh sách, từ Mot đến Muoi Hai.";
// Year rows pick index year - 1900 because the year list starts at 1900. A day past the new
// month's end becomes its last day, so 31 January 2026 moved to February shows 28 February. An
// invalid typed value keeps the old date and shows the matching message.
const char* const kFebruary2007 = "Ngày: tháng 2 năm 2007 có 28 ngày, hãy chọn từ 1 đến 28.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, AlmanacLists, ::testing::Values(
    ListRow{"PickedYear", k18Feb2007, L::Year, nullptr, 2008 - 1900, "", {2008, 2, 18}},
    ListRow{"PickedMonth", k18Feb2007, L::Month, nullptr, 5, "", {2007, 6, 18}},
    ListRow{"PickedDay", k18Feb2007, L::Day, nullptr, 0, "", {2007, 2, 1}},
    ListRow{"PickedJanuary1900", k18Feb2007, L::Year, nullptr, 0, "", {1900, 2, 18}},
    ListRow{"Day31ThenFebruary", {2026, 1, 31}, L::Month, nullptr, 1, "", {2026, 2, 28}},
    ListRow{"Day31ThenApril", {2026, 3, 31}, L::Month, nullptr, 3, "", {2026, 4, 30}},
    ListRow{"LeapDayThenACommonYear", {2024, 2, 29}, L::Year, nullptr, 2026 - 1900, "", {2026, 2, 28}},
    ListRow{"TypedLeapDayOfALeapYear", {2024, 2, 1}, L::Day, "29", 0, "", {2024, 2, 29}},
    ListRow{"TypedLeapDayOfACommonYear", k18Feb2007, L::Day, "29", 0, kFebruary2007, k18Feb2007},
    ListRow{"TypedLastDay", k18Feb2007, L::Day, "28", 0, "", {2007, 2, 28}},
    ListRow{"TypedDay31OfApril", {2026, 4, 5}, L::Day, "31", 0, "Ngày: tháng 4 năm 2026 có 30 ngày, hãy chọn từ 1 đến 30.", {2026, 4, 5}},
    ListRow{"TypedDayZero", k18Feb2007, L::Day, "0", 0, kFebruary2007, k18Feb2007},
    ListRow{"TypedNegativeDay", k18Feb2007, L::Day, "-3", 0, kFebruary2007, k18Feb2007},
    ListRow{"TypedEmptyDay", k18Feb2007, L::Day, "", 0, kFebruary2007, k18Feb2007},
    ListRow{"TypedWordDay", k18Feb2007, L::Day, "abc", 0, kFebruary2007, k18Feb2007},
    ListRow{"TypedMonthWord", k18Feb2007, L::Month, "Ba", 0, "", {2007, 3, 18}},
    ListRow{"TypedMonthNumber", k18Feb2007, L::Month, "3", 0, kMonthMessage, k18Feb2007},
    ListRow{"TypedEmptyMonth", k18Feb2007, L::Month, "", 0, kMonthMessage, k18Feb2007},
    ListRow{"TypedYearPastTheList", k18Feb2007, L::Year, "2150", 0, "", {2150, 2, 18}},
    ListRow{"TypedLastYearOfTheTable", k18Feb2007, L::Year, "2199", 0, "", {2199, 2, 18}},
    ListRow{"TypedYearAfterTheTable", k18Feb2007, L::Year, "2200", 0, kYearMessage, k18Feb2007},
    ListRow{"TypedYearBeforeTheTable", k18Feb2007, L::Year, "1899", 0, kYearMessage, k18Feb2007},
    ListRow{"TypedNegativeYear", k18Feb2007, L::Year, "-1", 0, kYearMessage, k18Feb2007},
    ListRow{"TypedTooLargeYear", k18Feb2007, L::Year, "99999999999", 0, kYearMessage, k18Feb2007},
    ListRow{"TypedWordYear", k18Feb2007, L::Year, "abc", 0, kYearMessage, k18Feb2007},
    ListRow{"TypedEmptyYear", k18Feb2007, L::Year, "", 0, kYearMessage, k18Feb2007}));
// clang-format on

TEST_F(AlmanacViewTest, TextLeftBehindByTheFocusIsTakenOrQuietlyUndone)
{
    // The frame must be the active window so setFocus really moves the focus and the combo's
    // focus-out handling runs.
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    view->prepare();
    const std::vector<std::string> before = shownValues();

    view->Ngaylm()->setFocus();
    view->Ngaylm()->lineEdit()->selectAll();
    QTest::keyClicks(view->Ngaylm()->lineEdit(), "abc");
    // Focus leaves with "abc" in the day field; answerBox waits so that any box raised on focus
    // loss would be counted, and none may be.
    const SeenBox quiet = answerBox([&] { view->Namlm()->setFocus(); }, {}, 300);
    EXPECT_EQ(quiet.count, 0);
    // The unusable text is put back to the shown day rather than reported.
    EXPECT_EQ(view->Ngaylm()->currentText(), "18");
    EXPECT_EQ(shownValues(), before);

    view->Ngaylm()->setFocus();
    view->Ngaylm()->lineEdit()->selectAll();
    // A valid day typed without Enter is taken as soon as focus leaves the field.
    QTest::keyClicks(view->Ngaylm()->lineEdit(), "20");
    view->Namlm()->setFocus();
    EXPECT_EQ(view->shownDate(), (CivilDate{2007, 2, 20}));
    EXPECT_EQ(shownValues(), modelValues(DateValue::fromYmd(2007, 2, 20)));
}

// Every value has the lines it wraps to as soon as it is shown, before any
// pass of the event loop, and stays inside the panel: every text each value
// takes on the days the lists offer, shown on the first such day.
TEST_F(AlmanacViewTest, EveryValueOfEveryDayHasRoomForItsLines)
{
    // Holds one day for each value text not seen before, so the render loop below visits far fewer
    // days than the full span.
    std::set<int> days;
    std::set<std::string> seen[std::size(kValueNames)];
    // The span covers every day the year list offers, from its first year's 1 January to its last
    // year's 31 December.
    const int first = serialFromCivil({kFirstListYear, 1, 1});
    const int last = serialFromCivil({kLastListYear, 12, 31});
    for (int serial = first; serial <= last; ++serial) {
        const std::vector<std::string> values = modelValues(DateValue(serial));
        for (std::size_t i = 0; i < values.size(); ++i) {
            // insert(...).second is true only the first time a text appears, so a day is kept when
            // any of its nine values is new.
            if (seen[i].insert(values[i]).second)
                days.insert(serial);
        }
    }
    view->prepare();
    for (const int serial : days) {
        // Shown directly, with no event loop between this call and the size checks.
        view->hienthi(DateValue(serial));
        for (const char* name : kValueNames) {
            const UniLabel* value = view->value(name);
            // The label must already be tall enough for its wrapped text at its width, with no
            // later layout pass to fix it.
            ASSERT_GE(value->height(), value->heightForWidth(value->width()))
                << name << " on day " << serial << ": " << value->text().toStdString();
            // And its bottom must stay inside its parent's rectangle.
            ASSERT_LE(value->geometry().bottom(), value->parentWidget()->rect().bottom())
                << name << " on day " << serial << ": " << value->text().toStdString();
        }
    }
}

// 12 January 1900 is before 31 January 1900, the first day the good-days test treats as inside the
// lunar table.
TEST_F(AlmanacViewTest, January1900LeavesTheLunarValuesEmpty)
{
    state.selDate = {1900, 1, 12};
    view->prepare();
    EXPECT_EQ(view->value("tcngay")->text(), "");
    EXPECT_FALSE(view->value("gt")->text().isEmpty()); // the good hours need no lunar date
    EXPECT_EQ(view->value("gx")->text(), "");
    EXPECT_FALSE(view->value("mn")->text().isEmpty());
    EXPECT_FALSE(view->value("nenlam1")->text().isEmpty());
}

TEST_F(AlmanacViewTest, ValuesAndListsAreReachableAndNamed)
{
    view->prepare();
    for (const char* name : kValueNames) {
        // The TabFocus bit must be set so each value is a Tab stop.
        EXPECT_NE(view->value(name)->focusPolicy() & Qt::TabFocus, 0) << name;
        // Labelled by its caption: the one label whose buddy it is.
        const auto labels = QAccessible::queryAccessibleInterface(view->value(name))->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << name;
        EXPECT_EQ(labels[0].first->role(), QAccessible::StaticText) << name;
        // A caption ends in a colon, which tells it from other static text.
        EXPECT_TRUE(labels[0].first->text(QAccessible::Name).endsWith(QLatin1Char(':'))) << name;
    }
    const auto gt = QAccessible::queryAccessibleInterface(view->value("gt"))->relations(QAccessible::Label);
    EXPECT_EQ(gt[0].first->text(QAccessible::Name), QStringLiteral("Giờ tốt:"));
    // The reverse relation must point back at the same value, so the link holds both ways.
    const auto labelled = gt[0].first->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first->object(), view->value("gt"));
    // The combo boxes carry their names directly rather than through a buddy label.
    EXPECT_EQ(view->Namlm()->accessibleName(), QStringLiteral("Năm:"));
    EXPECT_EQ(view->Ngaylm()->accessibleName(), QStringLiteral("Ngày:"));
}

} // namespace

// Tab walks the three lists, then the values in the order they are read,
// round again, and Shift+Tab back; no text that cannot be changed keeps the
// keyboard, and every stop has a Vietnamese name.
TEST_F(AlmanacViewTest, TabWalksTheListsThenTheValues)
{
    ASSERT_TRUE(activate(frame));
    view->prepare();
    // The walk starts at the year list and ends back on it, so the year list is last in the
    // expected order.
    QList<QWidget*> forward = {view->thanglm(), view->Ngaylm()};
    for (const char* name : {"mn", "tcngay", "gt", "gx", "ht", "hx", "nenlam1", "kylam1", "tk"})
        forward << view->value(name);
    forward << view->Namlm();
    const QList<QWidget*> walked = tabWalk(view->Namlm());
    EXPECT_EQ(walked, forward) << namesOf(walked).join(u'|').toStdString();
    // Forward reversed with its final year list dropped, then the year list added: the day and
    // month lists come after the values.
    QList<QWidget*> backward(forward.rbegin() + 1, forward.rend());
    backward << view->Namlm();
    const QList<QWidget*> back = tabWalk(view->Namlm(), false);
    EXPECT_EQ(back, backward) << namesOf(back).join(u'|').toStdString();

    // Each widget that can take the keyboard must not be read-only text and must have no naming
    // problem.
    for (QWidget* w : keyboardControls(view)) {
        EXPECT_FALSE(isReadOnlyText(w));
        EXPECT_EQ(nameProblem(w), QString()) << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
}
