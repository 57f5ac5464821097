#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "calendar/month_names.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/uni_option.h"
#include "support/modal.h"
#include "support/qstring_print.h"
#include "support/view_frames.h"
#include "views/qt/calendar_view.h"
#include "views/qt/day_card_view.h"
#include "views/qt/day_cell.h"
#include "views/qt/search_panel.h"

using namespace lumo;

namespace {

class SearchPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = makeViewFrame();
        calendar = new CalendarView(frame, state);
        panel = new SearchPanel(frame, state, *calendar);
        calendar->showToday(QDate(2007, 2, 17));
        frame->show();
    }
    void TearDown() override { delete frame; }

    void type(const char* box, const QString& text) { panel->box(QString::fromLatin1(box))->setText(text); }
    void typeDate(const char* day, const char* month, const char* year, const QString& d, const QString& m,
                  const QString& y)
    {
        type(day, d);
        type(month, m);
        type(year, y);
    }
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
        const SeenBox seen = answerBox([&] { QTest::mouseClick(panel->cmdnhayden(), Qt::LeftButton); }, kYes);
        if (title)
            *title = seen.title;
        return seen.text;
    }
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
    EXPECT_EQ(state.selYear, 2150);
    EXPECT_EQ(state.selMonth, 3);
    EXPECT_EQ(state.selDay, 9);
    EXPECT_EQ(state.selCentury, 22);
    EXPECT_EQ(state.shownMonthKey, "March");
    EXPECT_EQ(state.shownYearKey, "2150");
    EXPECT_EQ(calendar->yearList()->currentText(), "2150");
    EXPECT_EQ(calendar->monthList()->currentText(), "Ba");
    EXPECT_EQ(calendar->card()->ngaylich()->text(), "9");
    EXPECT_EQ(calendar->card()->thulich1()->text(), QStringLiteral("Thứ Hai ")); // 9 March 2150
    EXPECT_EQ(calendar->card()->thanglich1()->text(), QStringLiteral("Tháng Ba- 2150"));
    const int cell = highlighted();
    ASSERT_NE(cell, -1);
    EXPECT_EQ(calendar->cell(cell)->text(), "9");
}

TEST_F(SearchPanelTest, TheTypedTextDecidesTheHighlight)
{
    typeDate("timnd", "timtd", "timnad", "05", "3", "2007");
    EXPECT_EQ(clickAndReadMessage(), "");
    EXPECT_EQ(calendar->card()->ngaylich()->text(), "5");
    EXPECT_EQ(highlighted(), -1);
}

TEST_F(SearchPanelTest, LunarJumpFindsTheSolarDay)
{
    QSignalSpy jumped(panel, &SearchPanel::jumped);
    panel->timal()->setValue(true);
    typeDate("timna", "timta", "Timnaa", "15", "8", "2007");
    EXPECT_EQ(clickAndReadMessage(), "");
    EXPECT_EQ(jumped.count(), 1);
    EXPECT_EQ(state.selYear, 2007);
    EXPECT_EQ(state.selMonth, 9);
    EXPECT_EQ(state.selDay, 25);
    EXPECT_EQ(calendar->card()->ngaythanglich1()->text(), QStringLiteral("Ngày 15 Tháng 8 Âm Lịch"));
    EXPECT_EQ(calendar->cell(highlighted())->text(), "25");
}

const char* const kMonthText = "Các hạ nhập sai tháng thì làm sao tại hạ có thể tìm được!";
const char* const kDayText = "Các hạ nhập sai ngày thì làm sao tại hạ có thể tìm được!";
const char* const kFailureText = "Do trình độ tại hạ còn non kém nên đã xảy ra sự cố đáng tiếc\n"
                                 "Mong các hạ xem lại ngày tháng đã nhập vào có chính xác chưa?";
const char* const kCheckTitle = "Khong hieu??\?!";
const char* const kFailureTitle = "Khong hieu ?\?!??";

// What the calendar shows, to tell that a refused click changed nothing.
struct Shown {
    int selYear, selMonth, selDay, selCentury;
    std::string monthKey, yearKey;
    QString yearList, monthList, card, highlight;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << s.selDay << "/" << s.selMonth << "/" << s.selYear << " card " << s.card.toStdString();
}

struct JumpRow {
    const char* name;
    int gridYear; // the year the grid shows before the click
    const char* day;
    const char* month;
    const char* year;
    const char* message;  // the text shown, or nothing when the jump lands
    const char* wrongBox; // the box given the focus after the message
    CivilDate lands{};
};

void PrintTo(const JumpRow& c, std::ostream* os)
{
    *os << c.name;
}

class JumpBoxes : public SearchPanelTest {
protected:
    Shown shown() const
    {
        const DayCardView* card = calendar->card();
        QString lines;
        const QLabel* const cardLines[] = {card->thanglich1(), card->ngaylich(),       card->thulich1(),
                                           card->namlich1(),   card->ngaythanglich1(), card->tengayam1()};
        for (const QLabel* line : cardLines)
            lines += line->text() + QLatin1Char('|');
        const int cell = highlighted();
        return {state.selYear,
                state.selMonth,
                state.selDay,
                state.selCentury,
                state.shownMonthKey,
                state.shownYearKey,
                calendar->yearList()->currentText(),
                calendar->monthList()->currentText(),
                lines,
                cell < 0 ? QString() : calendar->cell(cell)->text()};
    }

    // Types the row into the boxes named, clicks, and checks the outcome.
    void run(const JumpRow& c, const char* day, const char* month, const char* year)
    {
        if (c.gridYear != 2007)
            calendar->showToday(QDate(c.gridYear, 2, 17));
        typeDate(day, month, year, QString::fromUtf8(c.day), QString::fromUtf8(c.month), QString::fromUtf8(c.year));
        const Shown before = shown();
        QSignalSpy jumped(panel, &SearchPanel::jumped);
        QString title;
        const QString text = clickAndReadMessage(&title);
        EXPECT_EQ(text, QString::fromUtf8(c.message));
        if (*c.message) {
            EXPECT_EQ(title, QString::fromUtf8(c.message == kFailureText ? kFailureTitle : kCheckTitle));
            EXPECT_EQ(jumped.count(), 0);
            EXPECT_EQ(shown(), before);
            QWidget* focused = frame->focusWidget();
            EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromUtf8(c.wrongBox));
            return;
        }
        EXPECT_EQ(jumped.count(), 1);
        EXPECT_EQ((CivilDate{state.selYear, state.selMonth, state.selDay}), c.lands);
        EXPECT_EQ(state.shownYearKey, std::to_string(c.lands.year));
        EXPECT_EQ(calendar->card()->ngaylich()->text(), QString::number(c.lands.day));
        EXPECT_EQ(calendar->card()->thanglich1()->caption().toStdString(),
                  "Tha1ng " + std::string(MonthNameVni(c.lands.month)) + "- " + std::to_string(c.lands.year));
    }
};

class SolarJumpBoxes : public JumpBoxes, public ::testing::WithParamInterface<JumpRow> {};

TEST_P(SolarJumpBoxes, LandOrSayWhichBoxIsWrong)
{
    run(GetParam(), "timnd", "timtd", "timnad");
    if (!*GetParam().message) {
        EXPECT_EQ(calendar->cell(highlighted())->text(), QString::fromUtf8(GetParam().day));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, SolarJumpBoxes, ::testing::Values(
    JumpRow{"Plain", 2007, "9", "3", "2150", "", "", {2150, 3, 9}},
    JumpRow{"LeapDayWhileTheGridShowsACommonYear", 2007, "29", "2", "2024", "", "", {2024, 2, 29}},
    JumpRow{"CommonYearLeapDayWhileTheGridShowsALeapYear", 2024, "29", "2", "2023", kDayText, "timnd"},
    JumpRow{"LastDayOfApril", 2007, "30", "4", "2007", "", "", {2007, 4, 30}},
    JumpRow{"Day31OfApril", 2007, "31", "4", "2007", kDayText, "timnd"},
    JumpRow{"DayZero", 2007, "0", "5", "2007", kDayText, "timnd"},
    JumpRow{"NegativeDay", 2007, "-1", "5", "2007", kDayText, "timnd"},
    JumpRow{"EmptyDay", 2007, "", "5", "2007", kDayText, "timnd"},
    JumpRow{"WordDay", 2007, "abc", "5", "2007", kDayText, "timnd"},
    JumpRow{"Month12", 2007, "31", "12", "2007", "", "", {2007, 12, 31}},
    JumpRow{"Month13", 2007, "1", "13", "2007", kMonthText, "timtd"},
    JumpRow{"EmptyMonth", 2007, "1", "", "2007", kMonthText, "timtd"},
    JumpRow{"EmptyYear", 2007, "1", "1", "", kFailureText, "timnad"},
    JumpRow{"WordYear", 2007, "1", "1", "abc", kFailureText, "timnad"},
    JumpRow{"LastDayBeforeTheTable", 2007, "30", "1", "1900", kFailureText, "timnad"},
    JumpRow{"FirstDayOfTheTable", 2007, "31", "1", "1900", "", "", {1900, 1, 31}},
    JumpRow{"LastDayOfTheTable", 2007, "14", "2", "2200", "", "", {2200, 2, 14}},
    JumpRow{"FirstDayAfterTheTable", 2007, "15", "2", "2200", kFailureText, "timnad"},
    JumpRow{"TooLargeYear", 2007, "1", "1", "99999", kFailureText, "timnad"}));
// clang-format on

class LunarJumpBoxes : public JumpBoxes, public ::testing::WithParamInterface<JumpRow> {};

TEST_P(LunarJumpBoxes, LandOrSayWhichBoxIsWrong)
{
    panel->timal()->setValue(true);
    run(GetParam(), "timna", "timta", "Timnaa");
    if (*GetParam().message)
        return;
    const QString lunarLine = calendar->card()->ngaythanglich1()->text();
    EXPECT_TRUE(lunarLine.startsWith(QStringLiteral("Ngày %1 Tháng %2").arg(GetParam().day, GetParam().month)))
        << lunarLine.toStdString();
    EXPECT_EQ(calendar->cell(highlighted())->text(), QString::number(GetParam().lands.day));
}

// Lunar 2023: month 2 has 30 days; 2026: month 2 has 29; 2017: month 6 has
// 29 days and its leap month 30, which the card marks "(Nh)".
// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, LunarJumpBoxes, ::testing::Values(
    JumpRow{"MidAutumn", 2007, "15", "8", "2007", "", "", {2007, 9, 25}},
    JumpRow{"Day30OfA30DayMonth", 2007, "30", "2", "2023", "", "", {2023, 3, 21}},
    JumpRow{"Day29OfMonth2", 2024, "29", "2", "2023", "", "", {2023, 3, 20}},
    JumpRow{"Day30OfA29DayMonth", 2007, "30", "2", "2026", kDayText, "timna"},
    JumpRow{"Day30OfTheLeapMonth", 2007, "30", "6", "2017", "", "", {2017, 8, 21}},
    JumpRow{"Day31", 2007, "31", "1", "2007", kDayText, "timna"},
    JumpRow{"DayZero", 2007, "0", "1", "2007", kDayText, "timna"},
    JumpRow{"NegativeDay", 2007, "-5", "1", "2007", kDayText, "timna"},
    JumpRow{"EmptyDay", 2007, "", "1", "2007", kDayText, "timna"},
    JumpRow{"Month13", 2007, "1", "13", "2007", kMonthText, "timta"},
    JumpRow{"WordMonth", 2007, "1", "Hai", "2007", kMonthText, "timta"},
    JumpRow{"WordYear", 2007, "1", "1", "abc", kFailureText, "Timnaa"},
    JumpRow{"BeforeTheTable", 2007, "1", "12", "1899", kFailureText, "Timnaa"},
    JumpRow{"LastDayOfTheTable", 2007, "30", "12", "2199", "", "", {2200, 2, 14}},
    JumpRow{"AfterTheTable", 2007, "1", "1", "2200", kFailureText, "Timnaa"}));
// clang-format on

TEST_F(SearchPanelTest, TheLeapMonthFoundShowsOnTheCard)
{
    panel->timal()->setValue(true);
    typeDate("timna", "timta", "Timnaa", "30", "6", "2017");
    EXPECT_EQ(clickAndReadMessage(), "");
    EXPECT_EQ(calendar->card()->ngaythanglich1()->text(), QStringLiteral("Ngày 30 Tháng 6(Nh) Âm Lịch"));
}

struct SpanRow {
    const char* name;
    const char* from[3]; // day, month, year
    const char* to[3];
    const char* message; // the text shown, or nothing
    const char* wrongBox;
    const char* span; // kc after the click
};

void PrintTo(const SpanRow& c, std::ostream* os)
{
    *os << c.name;
}

class SpanBoxes : public JumpBoxes, public ::testing::WithParamInterface<SpanRow> {};

TEST_P(SpanBoxes, EveryClickAnswersItsOwnQuestion)
{
    const SpanRow& c = GetParam();
    panel->timtheoviec()->setValue(true);
    // An earlier answer on screen, which the click must not leave standing.
    typeDate("ngayvl", "thangvl", "namvl", "15", "3", "2000");
    typeDate("ngayvl1", "thangvl1", "namvl1", "10", "2", "2007");
    ASSERT_EQ(clickAndReadMessage(), "");
    ASSERT_EQ(panel->kc()->caption(), "6 Na8m 10 Tha1ng 26 Nga2y");

    typeDate("ngayvl", "thangvl", "namvl", c.from[0], c.from[1], c.from[2]);
    typeDate("ngayvl1", "thangvl1", "namvl1", c.to[0], c.to[1], c.to[2]);
    const Shown before = shown();
    QSignalSpy jumped(panel, &SearchPanel::jumped);
    QString title;
    EXPECT_EQ(clickAndReadMessage(&title), QString::fromUtf8(c.message));
    EXPECT_EQ(panel->kc()->caption(), QString::fromUtf8(c.span));
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(jumped.count(), 0);
    if (*c.message) {
        QWidget* focused = frame->focusWidget();
        EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromUtf8(c.wrongBox));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, SpanBoxes, ::testing::Values(
    SpanRow{"SameDateTwice", {"5", "5", "2007"}, {"5", "5", "2007"}, "", "", "0 Na8m 0 Tha1ng 0 Nga2y"},
    SpanRow{"SecondEarlier", {"1", "3", "2007"}, {"31", "1", "2007"}, "", "", "0 Na8m 1 Tha1ng 1 Nga2y"},
    SpanRow{"LeapDayOfALeapYear", {"29", "2", "2008"}, {"1", "3", "2009"}, "", "", "1 Na8m 0 Tha1ng 1 Nga2y"},
    SpanRow{"LeapDayOfACommonYear", {"29", "2", "2009"}, {"1", "3", "2009"}, kDayText, "ngayvl", ""},
    SpanRow{"SecondDay31OfApril", {"1", "1", "2007"}, {"31", "4", "2007"}, kDayText, "ngayvl1", ""},
    SpanRow{"SecondDayZero", {"1", "1", "2007"}, {"0", "4", "2007"}, kDayText, "ngayvl1", ""},
    SpanRow{"FirstNegativeDay", {"-2", "1", "2007"}, {"1", "4", "2007"}, kDayText, "ngayvl", ""},
    SpanRow{"SecondMonth13", {"1", "1", "2007"}, {"1", "13", "2007"}, kMonthText, "thangvl1", ""},
    SpanRow{"AllEmpty", {"", "", ""}, {"", "", ""}, kMonthText, "thangvl", ""},
    SpanRow{"SecondWordYear", {"1", "1", "2007"}, {"1", "3", "abc"}, kFailureText, "namvl1", ""},
    SpanRow{"FirstYearOfTheDateType", {"1", "1", "100"}, {"1", "1", "2007"}, "", "", "1907 Na8m 0 Tha1ng 0 Nga2y"},
    SpanRow{"SecondYearPastTheDateType", {"1", "1", "2007"}, {"1", "1", "10000"}, kFailureText, "namvl1", ""}));
// clang-format on

TEST_F(SearchPanelTest, SpanModeStartsFromTodayAndWritesTheSpan)
{
    QSignalSpy jumped(panel, &SearchPanel::jumped);
    QTest::mouseClick(panel->timtheoviec(), Qt::LeftButton);
    ASSERT_TRUE(panel->timtheoviec()->value());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(panel->box("ngayvl")->text(), QString::number(today.day()));
    EXPECT_EQ(panel->box("thangvl1")->text(), QString::number(today.month()));
    EXPECT_EQ(panel->box("namvl1")->text(), QString::number(today.year()));

    typeDate("ngayvl", "thangvl", "namvl", "15", "3", "2000");
    typeDate("ngayvl1", "thangvl1", "namvl1", "10", "2", "2007");
    EXPECT_EQ(clickAndReadMessage(), "");
    EXPECT_EQ(panel->kc()->caption(), "6 Na8m 10 Tha1ng 26 Nga2y");
    EXPECT_EQ(panel->kc()->text(), QStringLiteral("6 Năm 10 Tháng 26 Ngày"));

    EXPECT_EQ(jumped.count(), 0);
}

} // namespace
