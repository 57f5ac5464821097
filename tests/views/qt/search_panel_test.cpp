#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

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

struct MessageCase {
    const char* name;
    int mode; // 0 solar, 1 lunar, 2 span
    const char* day;
    const char* month;
    const char* year;
    const char* text;
    const char* title;
};

void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class SearchMessageBox : public SearchPanelTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(SearchMessageBox, ShowsTheMessageAndChangesNothing)
{
    const MessageCase c = GetParam();
    QSignalSpy jumped(panel, &SearchPanel::jumped);
    if (c.mode == 0) {
        typeDate("timnd", "timtd", "timnad", c.day, c.month, c.year);
    } else if (c.mode == 1) {
        panel->timal()->setValue(true);
        typeDate("timna", "timta", "Timnaa", c.day, c.month, c.year);
    } else {
        panel->timtheoviec()->setValue(true);
        typeDate("ngayvl", "thangvl", "namvl", "1", "1", "2007");
        typeDate("ngayvl1", "thangvl1", "namvl1", c.day, c.month, c.year);
    }
    QString title;
    EXPECT_EQ(clickAndReadMessage(&title), QString::fromUtf8(c.text));
    EXPECT_EQ(title, QString::fromUtf8(c.title));
    EXPECT_EQ(jumped.count(), 0);
    EXPECT_EQ(state.selYear, 2007);
    EXPECT_EQ(state.selMonth, 2);
    EXPECT_EQ(state.selDay, 17);
    EXPECT_EQ(state.selCentury, 21);
    EXPECT_EQ(calendar->yearList()->currentText(), "2007");
    EXPECT_EQ(calendar->card()->ngaylich()->text(), "17");
    EXPECT_EQ(panel->kc()->text(), "");
}

const char* const kMonthText = "Các hạ nhập sai tháng thì làm sao tại hạ có thể tìm được!";
const char* const kDayText = "Các hạ nhập sai ngày thì làm sao tại hạ có thể tìm được!";
const char* const kFailureText = "Do trình độ tại hạ còn non kém nên đã xảy ra sự cố đáng tiếc\n"
                                 "Mong các hạ xem lại ngày tháng đã nhập vào có chính xác chưa?";
const char* const kCheckTitle = "Khong hieu??\?!";
const char* const kFailureTitle = "Khong hieu ?\?!??";

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchMessageBox,
    ::testing::Values(MessageCase{"SolarMonth13", 0, "1", "13", "2007", kMonthText, kCheckTitle},
                      MessageCase{"SolarLeapDayInACommonGrid", 0, "29", "2", "2008", kDayText, kCheckTitle},
                      MessageCase{"SolarDayZero", 0, "0", "5", "2007", kDayText, kCheckTitle},
                      MessageCase{"SolarEmptyYear", 0, "1", "1", "", kFailureText, kFailureTitle},
                      MessageCase{"SolarBeforeTheTable", 0, "15", "1", "1900", kFailureText, kFailureTitle},
                      MessageCase{"LunarDay30OfMonth2", 1, "30", "2", "2007", kDayText, kCheckTitle},
                      MessageCase{"LunarWordYear", 1, "1", "1", "abc", kFailureText, kFailureTitle},
                      MessageCase{"LunarOutsideTheTable", 1, "1", "1", "2300", kFailureText, kFailureTitle},
                      MessageCase{"SpanSecondMonth", 2, "1", "0", "2007", kMonthText, kCheckTitle},
                      MessageCase{"SpanSecondDay", 2, "31", "4", "2007", kDayText, kCheckTitle},
                      MessageCase{"SpanEmptyYear", 2, "1", "3", "", kFailureText, kFailureTitle}));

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

    typeDate("ngayvl1", "thangvl1", "namvl1", "15", "3", "2000"); // equal: the old span stays
    EXPECT_EQ(clickAndReadMessage(), "");
    EXPECT_EQ(panel->kc()->caption(), "6 Na8m 10 Tha1ng 26 Nga2y");
    EXPECT_EQ(jumped.count(), 0);
}

} // namespace
