/*
 * Tests drive a SearchPanel that shares a CalendarState with a CalendarView in one frame, using a
 * fake clock set to 4 November 2031, 23:59. Text is set directly into boxes found by object name.
 * The jump button is clicked through answerBox, which answers any message box with Yes and returns
 * its title and text; the text is empty when no box appears. A successful jump is checked against
 * the state, the year and month lists, the day card and the highlighted grid cell. Rows from the
 * search_cases tables are picked by name. A refused click must leave everything shown unchanged
 * and move focus to the box it blames.
 */
#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "calendar/month_names.h"
#include "platform/qt/fakes/fake_clock.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/uni_option.h"
#include "support/keyboard_walk.h"
#include "support/modal.h"
#include "support/qstring_print.h"
#include "support/view_frames.h"
#include "views/qt/calendar_view.h"
#include "views/qt/day_card_view.h"
#include "views/qt/day_cell.h"
#include "views/qt/search_panel.h"
#include "views/search_cases.h"

using namespace lumo;

namespace {

using namespace lumo::search_cases;

class SearchPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = makeViewFrame();
        // The calendar is made before the panel, because the panel takes a reference to it.
        calendar = new CalendarView(frame, state);
        panel = new SearchPanel(frame, state, *calendar, clock);
        // The grid shows 2007, the year the default year boxes hold and the year run() leaves
        // unchanged.
        calendar->showToday(QDate(2007, 2, 17));
        frame->show();
    }
    // Only the frame is deleted; the calendar and the panel are not deleted separately.
    void TearDown() override { delete frame; }

    // The text is set directly, with no key events, so a box's key handling is not exercised.
    void type(const char* box, const QString& text) { panel->box(QString::fromLatin1(box))->setText(text); }
    void typeDate(const char* day, const char* month, const char* year, const QString& d, const QString& m,
                  const QString& y)
    {
        type(day, d);
        type(month, m);
        type(year, y);
    }
    // Returns the first highlighted cell among MonthGrid::kCells, or -1 when no cell is
    // highlighted.
    int highlighted() const
    {
        for (int i = 0; i < MonthGrid::kCells; ++i)
            if (calendar->cell(i)->isHighlighted())
                return i;
        return -1;
    }
    // Clicks the jump button and answers the message box, if one comes.
    QString clickAndReadMessage(QString* title = nullptr)
    {
        // Any box that appears is answered with kYes. Callers take an empty text to mean no box
        // appeared.
        const SeenBox seen = answerBox([&] { QTest::mouseClick(panel->cmdnhayden(), Qt::LeftButton); }, kYes);
        if (title)
            *title = seen.title;
        return seen.text;
    }
    // The span test expects this date, 4/11/2031, to be written into both span dates.
    FakeClock clock{QDateTime(QDate(2031, 11, 4), QTime(23, 59))};
    CalendarState state;
    QWidget* frame = nullptr;
    CalendarView* calendar = nullptr;
    SearchPanel* panel = nullptr;
};

TEST_F(SearchPanelTest, StartsWithTheSolarJumpAndItsDefaults)
{
    EXPECT_TRUE(panel->timdl()->value());
    EXPECT_EQ(panel->title(), QStringLiteral("Tìm ngày"));
    EXPECT_EQ(panel->box("timnd")->text(), "1");
    EXPECT_EQ(panel->box("timnad")->text(), "2007");
    EXPECT_EQ(panel->box("Timnaa")->text(), "2007");
    EXPECT_EQ(panel->box("ngayvl")->text(), "");
    EXPECT_EQ(panel->cmdnhayden()->text(), QStringLiteral("Nhả&y Đến"));
    EXPECT_EQ(panel->box("timnd")->accessibleName(), QStringLiteral("Ngày dương lịch"));
    EXPECT_EQ(panel->box("namvl1")->accessibleName(), QStringLiteral("năm đến"));
}

TEST_F(SearchPanelTest, SolarJumpLandsWholeAndAsksForTheCalendarTab)
{
    QSignalSpy jumped(panel, &SearchPanel::jumped);
    typeDate("timnd", "timtd", "timnad", "9", "3", "2150");
    EXPECT_EQ(clickAndReadMessage(), "");
    EXPECT_EQ(jumped.count(), 1);
    EXPECT_EQ(state.selDate, (CivilDate{2150, 3, 9}));
    // The century is the year divided by 100, plus 1: 2150 / 100 + 1 = 22.
    EXPECT_EQ(state.selCentury, 22);
    EXPECT_EQ(calendar->yearList()->currentText(), "2150");
    EXPECT_EQ(calendar->monthList()->currentText(), "Ba");
    EXPECT_EQ(calendar->card()->ngaylich()->text(), "9");
    // The expected weekday keeps the card's trailing space.
    EXPECT_EQ(calendar->card()->thulich1()->text(), QStringLiteral("Thứ Hai ")); // 9 March 2150
    EXPECT_EQ(calendar->card()->thanglich1()->text(), QStringLiteral("Tháng Ba- 2150"));
    const int cell = highlighted();
    ASSERT_NE(cell, -1);
    EXPECT_EQ(calendar->cell(cell)->text(), "9");
}

TEST_F(SearchPanelTest, LunarJumpFindsTheSolarDay)
{
    QSignalSpy jumped(panel, &SearchPanel::jumped);
    panel->timal()->setValue(true);
    typeDate("timna", "timta", "Timnaa", "15", "8", "2007");
    EXPECT_EQ(clickAndReadMessage(), "");
    EXPECT_EQ(jumped.count(), 1);
    EXPECT_EQ(state.selDate, (CivilDate{2007, 9, 25}));
    EXPECT_EQ(calendar->card()->ngaythanglich1()->text(), QStringLiteral("Ngày 15 Tháng 8 Âm Lịch"));
    EXPECT_EQ(calendar->cell(highlighted())->text(), "25");
}

const char* const kMonthText = "Các hạ nhập sai tháng thì làm sao tại hạ có thể tìm được!";
const char* const kDayText = "Các hạ nhập sai ngày thì làm sao tại hạ có thể tìm được!";
const char* const kFailureText = "Do trình độ tại hạ còn non kém nên đã xảy ra sự cố đáng tiếc\n"
                                 "Mong các hạ xem lại ngày tháng đã nhập vào có chính xác chưa?";
const char* const kCheckTitle = "Khong hieu??\?!";
const char* const kFailureTitle = "Khong hieu ?\?!??";

QString messageText(M message)
{
    switch (message) {
    // None maps to an empty text, the same value clickAndReadMessage returns when no box appears.
    case M::None: return {};
    case M::Month: return QString::fromUtf8(kMonthText);
    case M::Day: return QString::fromUtf8(kDayText);
    case M::Failure: return QString::fromUtf8(kFailureText);
    }
    return {};
}

// The box a refusal gives the focus to.
QString boxName(const SearchPanel::BoxNames& names, F field)
{
    switch (field) {
    // None maps to an empty name, the same value the tests use when no widget has focus.
    case F::None: return {};
    case F::Day: return QString::fromLatin1(names.day);
    case F::Month: return QString::fromLatin1(names.month);
    case F::Year: return QString::fromLatin1(names.year);
    }
    return {};
}

QString fromView(std::string_view text)
{
    // Both pointer and size are passed, so the view needs no terminating null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each triple names the day, month and year boxes; run and boxName read them in that order.
constexpr SearchPanel::BoxNames kSolarBoxes{"timnd", "timtd", "timnad"};
constexpr SearchPanel::BoxNames kLunarBoxes{"timna", "timta", "Timnaa"};
constexpr SearchPanel::BoxNames kFromBoxes{"ngayvl", "thangvl", "namvl"};
constexpr SearchPanel::BoxNames kToBoxes{"ngayvl1", "thangvl1", "namvl1"};

// What the calendar shows, to tell that a refused click changed nothing.
struct Shown {
    CivilDate selDate;
    int selCentury;
    QString yearList, monthList, card, highlight;
    // The defaulted comparison checks every field, so any change to the date, century, lists, card
    // lines or highlight fails the check.
    bool operator==(const Shown&) const = default;
};

// Lets gtest print a Shown value when a comparison fails. Only the date and the card lines are
// printed.
void PrintTo(const Shown& s, std::ostream* os)
{
    *os << s.selDate.day << "/" << s.selDate.month << "/" << s.selDate.year << " card " << s.card.toStdString();
}

class JumpBoxes : public SearchPanelTest {
protected:
    Shown shown() const
    {
        const DayCardView* card = calendar->card();
        QString lines;
        // The six card lines are joined with '|', so a change in any one of them alters the
        // snapshot.
        const QLabel* const cardLines[] = {card->thanglich1(), card->ngaylich(),       card->thulich1(),
                                           card->namlich1(),   card->ngaythanglich1(), card->tengayam1()};
        for (const QLabel* line : cardLines)
            lines += line->text() + QLatin1Char('|');
        const int cell = highlighted();
        return {state.selDate,
                state.selCentury,
                calendar->yearList()->currentText(),
                calendar->monthList()->currentText(),
                lines,
                cell < 0 ? QString() : calendar->cell(cell)->text()};
    }

    // Types the row into the boxes named, clicks, and checks the outcome.
    void run(const JumpCase& c, const SearchPanel::BoxNames& names)
    {
        // SetUp already shows 2007, so only rows with another grid year move the grid first.
        if (c.gridYear != 2007)
            calendar->showToday(QDate(c.gridYear, 2, 17));
        typeDate(names.day, names.month, names.year, QString::fromUtf8(c.day), QString::fromUtf8(c.month),
                 QString::fromUtf8(c.year));
        // The snapshot is taken after typing, so only the click itself can change it.
        const Shown before = shown();
        QSignalSpy jumped(panel, &SearchPanel::jumped);
        QString title;
        const QString text = clickAndReadMessage(&title);
        EXPECT_EQ(text, messageText(c.message));
        if (c.message != M::None) {
            // Failure rows get their own title; Month and Day refusals share the check title.
            EXPECT_EQ(title, QString::fromUtf8(c.message == M::Failure ? kFailureTitle : kCheckTitle));
            EXPECT_EQ(jumped.count(), 0);
            EXPECT_EQ(shown(), before);
            QWidget* focused = frame->focusWidget();
            EXPECT_EQ(focused ? focused->objectName() : QString(), boxName(names, c.field));
            return;
        }
        EXPECT_EQ(jumped.count(), 1);
        EXPECT_EQ(state.selDate, c.lands);
        // For example, a landing in 2150 gives 2150 / 100 + 1 = 22.
        EXPECT_EQ(state.selCentury, c.lands.year / 100 + 1);
        EXPECT_EQ(calendar->yearList()->currentText(), QString::number(c.lands.year));
        EXPECT_EQ(calendar->monthList()->currentText(), fromView(MonthNamePlain(c.lands.month)));
        EXPECT_EQ(calendar->card()->ngaylich()->text(), QString::number(c.lands.day));
        // The card's caption is compared with the month name built by MonthNameVni, not with the
        // shown text.
        EXPECT_EQ(calendar->card()->thanglich1()->caption().toStdString(),
                  "Tha1ng " + std::string(MonthNameVni(c.lands.month)) + "- " + std::to_string(c.lands.year));
        const int cell = highlighted();
        // Rows with highlights false expect no highlighted cell; the row named
        // LeadingZeroHighlightsNoCell is one of them.
        EXPECT_EQ(cell < 0 ? QString() : calendar->cell(cell)->text(),
                  c.highlights ? QString::number(c.lands.day) : QString());
    }
};

class SolarJumpBoxes : public JumpBoxes, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(SolarJumpBoxes, LandOrSayWhichBoxIsWrong)
{
    run(GetParam(), kSolarBoxes);
}

// A landing, a refusal blaming each box, and the grid's own year, which no
// check reads.
INSTANTIATE_TEST_SUITE_P(
    Wiring, SolarJumpBoxes,
    ::testing::ValuesIn(rowsNamed(kSolarJumps, {"InTheTwentySecondCentury", "LeadingZeroHighlightsNoCell",
                                                "LeapDayOfALeapYear", "CommonYearLeapDayWhileTheGridShowsALeapYear",
                                                "Day31OfApril", "Month13", "EmptyYear", "FirstDayAfterTheTable"})));

class LunarJumpBoxes : public JumpBoxes, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(LunarJumpBoxes, LandOrSayWhichBoxIsWrong)
{
    // Lunar mode is chosen before typing, so the click reads the lunar boxes.
    panel->timal()->setValue(true);
    run(GetParam(), kLunarBoxes);
    // Refused rows are fully checked by run; only landings go on to the check of the lunar line.
    if (GetParam().message != M::None)
        return;
    const QString lunarLine = calendar->card()->ngaythanglich1()->text();
    // The card's lunar line must begin with the day and month exactly as typed, for example "Ngày
    // 15 Tháng 8".
    EXPECT_TRUE(lunarLine.startsWith(QStringLiteral("Ngày %1 Tháng %2").arg(GetParam().day, GetParam().month)))
        << lunarLine.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Wiring, LunarJumpBoxes,
                         ::testing::ValuesIn(rowsNamed(kLunarJumps,
                                                       {"MidAutumn2007", "Day29OfMonth2", "Day30OfA29DayMonth",
                                                        "Day30FoundInTheLeapMonth", "WordMonth", "BeforeTheTable",
                                                        "LastDayOfTheTable"})));

TEST_F(SearchPanelTest, TheLeapMonthFoundShowsOnTheCard)
{
    panel->timal()->setValue(true);
    // Lunar 30/6/2017 falls in a leap month, which the card marks "(Nh)".
    typeDate("timna", "timta", "Timnaa", "30", "6", "2017");
    EXPECT_EQ(clickAndReadMessage(), "");
    EXPECT_EQ(calendar->card()->ngaythanglich1()->text(), QStringLiteral("Ngày 30 Tháng 6(Nh) Âm Lịch"));
}

class SpanBoxes : public JumpBoxes, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(SpanBoxes, EveryClickAnswersItsOwnQuestion)
{
    const SpanCase& c = GetParam();
    panel->timtheoviec()->setValue(true);
    // An earlier answer on screen, which the click must not leave standing.
    typeDate("ngayvl", "thangvl", "namvl", "15", "3", "2000");
    typeDate("ngayvl1", "thangvl1", "namvl1", "10", "2", "2007");
    ASSERT_EQ(clickAndReadMessage(), "");
    // The earlier span, 15/3/2000 to 10/2/2007, is left on screen. This is an assertion, so a
    // broken setup stops the test instead of hiding the case.
    ASSERT_EQ(panel->kc()->caption(), "6 Na8m 10 Tha1ng 26 Nga2y");

    typeDate("ngayvl", "thangvl", "namvl", fromView(c.from.day), fromView(c.from.month), fromView(c.from.year));
    typeDate("ngayvl1", "thangvl1", "namvl1", fromView(c.to.day), fromView(c.to.month), fromView(c.to.year));
    const Shown before = shown();
    QSignalSpy jumped(panel, &SearchPanel::jumped);
    QString title;
    EXPECT_EQ(clickAndReadMessage(&title), messageText(c.message));
    // The caption must equal the row's text whether the click was refused or answered, so no stale
    // answer can remain.
    EXPECT_EQ(panel->kc()->caption(), QString::fromUtf8(c.text));
    // A span click never moves the calendar and never signals a jump.
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(jumped.count(), 0);
    if (c.message != M::None) {
        QWidget* focused = frame->focusWidget();
        // wrongIsSecond picks the "to" boxes instead of the "from" boxes as the place focus should
        // go.
        EXPECT_EQ(focused ? focused->objectName() : QString(),
                  boxName(c.wrongIsSecond ? kToBoxes : kFromBoxes, c.field));
    }
}

// Both orders, and a refusal blaming each date and each box.
INSTANTIATE_TEST_SUITE_P(Wiring, SpanBoxes,
                         ::testing::ValuesIn(rowsNamed(kSpans, {"SameDayTwice", "SecondEarlierInTheSameYear",
                                                                "FirstNegativeDay", "EmptyBoxes", "SecondMonth13",
                                                                "SecondDayZero", "SecondWordYear"})));

TEST_F(SearchPanelTest, SpanModeStartsFromTodayAndWritesTheSpan)
{
    QSignalSpy jumped(panel, &SearchPanel::jumped);
    // Choosing span mode fills both dates from the clock, written without leading zeros.
    QTest::mouseClick(panel->timtheoviec(), Qt::LeftButton);
    ASSERT_TRUE(panel->timtheoviec()->value());
    // Today by the clock, without leading zeros.
    EXPECT_EQ(panel->box("ngayvl")->text(), "4");
    EXPECT_EQ(panel->box("ngayvl1")->text(), "4");
    EXPECT_EQ(panel->box("thangvl")->text(), "11");
    EXPECT_EQ(panel->box("thangvl1")->text(), "11");
    EXPECT_EQ(panel->box("namvl")->text(), "2031");
    EXPECT_EQ(panel->box("namvl1")->text(), "2031");

    typeDate("ngayvl", "thangvl", "namvl", "15", "3", "2000");
    typeDate("ngayvl1", "thangvl1", "namvl1", "10", "2", "2007");
    EXPECT_EQ(clickAndReadMessage(), "");
    EXPECT_EQ(panel->kc()->caption(), "6 Na8m 10 Tha1ng 26 Nga2y");
    // The caption spells the span with digits, while the shown text uses Vietnamese letters.
    EXPECT_EQ(panel->kc()->text(), QStringLiteral("6 Năm 10 Tháng 26 Ngày"));

    EXPECT_EQ(jumped.count(), 0);
}

} // namespace

// Tab walks the panel in reading order, one stop for the three choices (the
// arrows move among them), round again, and Shift+Tab back; every box has
// a Vietnamese name.
TEST_F(SearchPanelTest, TabWalksThePanelInReadingOrder)
{
    // A second panel in its own frame keeps the fixture's panel out of the walk.
    QWidget* own = makeViewFrame();
    auto* alone = new SearchPanel(own, state, *calendar, clock);
    ASSERT_TRUE(activate(own));
    QList<QWidget*> forward;
    for (const char* name : {"timnd", "timtd", "timnad", "timna", "timta", "Timnaa", "ngayvl", "thangvl", "namvl",
                             "ngayvl1", "thangvl1", "namvl1"})
        forward << alone->box(QString::fromLatin1(name));
    // The walk starts at timdl, so timdl is the last stop. timal and timtheoviec are not stops,
    // because the three choices share one stop.
    forward << alone->cmdnhayden() << alone->kc() << alone->timdl();
    const QList<QWidget*> walked = tabWalk(alone->timdl());
    EXPECT_EQ(walked, forward) << namesOf(walked).join(u'|').toStdString();
    // The expected backward walk is the forward walk reversed, without its final timdl, with timdl
    // appended at the end.
    QList<QWidget*> backward(forward.rbegin() + 1, forward.rend());
    backward << alone->timdl();
    const QList<QWidget*> back = tabWalk(alone->timdl(), false);
    EXPECT_EQ(back, backward) << namesOf(back).join(u'|').toStdString();

    // The Down arrow moves the choice from timdl to timal, then from timal to timtheoviec.
    QTest::keyClick(alone->timdl(), Qt::Key_Down);
    EXPECT_TRUE(alone->timal()->value());
    QTest::keyClick(alone->timal(), Qt::Key_Down);
    EXPECT_TRUE(alone->timtheoviec()->value());

    // nameProblem must return empty for every control the keyboard can reach.
    for (QWidget* w : keyboardControls(alone))
        EXPECT_EQ(nameProblem(w), QString()) << w->metaObject()->className() << " " << w->toolTip().toStdString();
    delete own;
}
