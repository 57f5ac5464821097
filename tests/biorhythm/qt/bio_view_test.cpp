/*
 * Drives a BioView through its public widgets. prepare fills the six date selectors for a given
 * today and shows the input panel. Pressing OK then either draws the curves onto the chart's curve
 * layer and hides the panel, or raises one message box naming the wrong date and focuses the wrong
 * selector. clickOk answers any box so a test never blocks. Other tests walk the Tab order and
 * check the names a screen reader gets for the selectors and for the drawn chart.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QMessageBox>

#include "biorhythm/qt/bio_chart_surface.h"
#include "biorhythm/qt/bio_view.h"
#include "shell/qt/display_text.h"
#include "shell/qt/uni_button.h"
#include "support/keyboard_walk.h"
#include "support/modal.h"

using namespace lumo;

namespace {

// A February in a leap year, so the report-day list ends at 29. This date is also the report
// date's default.
const QDate kToday(2024, 2, 10);

// Counts the pixels of the chart's curve layer that are not fully transparent. A count of 0 means
// no curves are drawn.
int curvePixels(const BioChartSurface& chart)
{
    const QImage& layer = chart.curves();
    int count = 0;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            count += qAlpha(layer.pixel(x, y)) != 0;
    return count;
}

QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QStringList numbers(int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QString::number(n);
    return out;
}

// Clicks the OK button; answers and records any message box it raises.
SeenBox clickOk(BioView& view)
{
    return answerBox([&] { view.okButton()->click(); });
}

} // namespace

TEST(BioView, PreparationFillsEachListOnceWithItsDefaults)
{
    BioView view;
    // Preparing three times must still leave each list with its items once, not repeated.
    for (int i = 0; i < 3; ++i)
        view.prepare(kToday);

    EXPECT_EQ(items(view.ts1()), numbers(1, 12));
    EXPECT_EQ(items(view.ts2()), numbers(1, 12));
    EXPECT_EQ(items(view.nams1()), numbers(1900, 2050));
    EXPECT_EQ(items(view.nams2()), numbers(1900, 2050));
    EXPECT_EQ(items(view.ns1()), numbers(1, 31));
    EXPECT_EQ(items(view.ns2()), numbers(1, 29)); // February 2024
    EXPECT_EQ(view.ns1()->currentText(), "1");
    EXPECT_EQ(view.ts1()->currentText(), "12");
    EXPECT_EQ(view.nams1()->currentText(), "1987");
    EXPECT_EQ(view.ns2()->currentText(), "10");
    EXPECT_EQ(view.ts2()->currentText(), "2");
    EXPECT_EQ(view.nams2()->currentText(), "2024");
    EXPECT_EQ(view.ns1()->toolTip(), "nhap ngay sinh");
    EXPECT_EQ(view.okButton()->caption(), "D9o62n&g y1");
}

TEST(BioView, OkDrawsCurvesThatSurviveRepaintsUntilPreparedAgain)
{
    BioView view;
    view.show();
    view.prepare(kToday);
    ASSERT_TRUE(view.inputPanel()->isVisible());

    // The defaults form two valid dates, so OK raises no box.
    const SeenBox seen = clickOk(view);
    EXPECT_EQ(seen.count, 0);
    EXPECT_FALSE(view.inputPanel()->isVisible());
    const int drawn = curvePixels(*view.chart());
    EXPECT_GT(drawn, 1000);

    view.hide();
    view.show();
    // Hiding, showing and repainting must keep the same count, so the curves stay in the layer
    // across paints.
    view.chart()->repaint();
    EXPECT_EQ(curvePixels(*view.chart()), drawn);
    // The curves are on the surface as painted: the emotional curve is the
    // only pure blue on it.
    const QImage shot = view.chart()->grab().toImage();
    int blue = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            blue += shot.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blue, 400);

    // Preparing again brings back the panel and empties the curve layer.
    view.prepare(kToday);
    EXPECT_TRUE(view.inputPanel()->isVisible());
    EXPECT_EQ(curvePixels(*view.chart()), 0);
}

// One press of OK from the panel. The name labels the case in test output.
struct DateRow {
    const char* name;
    const char* birth[3];  // day, month, year
    const char* report[3]; // day, month, year
    const char* refusal;   // the last line of the message, or nothing: a chart
    const char* wrong;     // the selector given the focus
};

// Lets googletest print a row by its name instead of dumping its bytes.
void PrintTo(const DateRow& c, std::ostream* os)
{
    *os << c.name;
}

class BioViewDates : public ::testing::TestWithParam<DateRow> {};

TEST_P(BioViewDates, DrawOrSayWhichDateIsWrong)
{
    const DateRow& c = GetParam();
    BioView view;
    view.show();
    view.prepare(kToday);
    clickOk(view); // a chart first, so a refusal has something to clear
    ASSERT_GT(curvePixels(*view.chart()), 0);

    view.prepare(kToday);
    // Birth day, month and year come first, then the report day, month and year, so i and i + 3
    // are the same field of the two dates.
    QComboBox* const boxes[] = {view.ns1(), view.ts1(), view.nams1(), view.ns2(), view.ts2(), view.nams2()};
    for (int i = 0; i < 3; ++i) {
        // setEditText puts the text in as typed, so texts that are not list items, such as 0, -1
        // or 19x7, still reach the parser.
        boxes[i]->setEditText(QString::fromUtf8(c.birth[i]));
        boxes[i + 3]->setEditText(QString::fromUtf8(c.report[i]));
    }
    const SeenBox seen = clickOk(view);
    // An empty refusal marks a row that must draw a chart.
    if (!*c.refusal) {
        EXPECT_EQ(seen.count, 0);
        EXPECT_GT(curvePixels(*view.chart()), 0);
        EXPECT_FALSE(view.inputPanel()->isVisible());
        return;
    }
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.title, "Khong hieu??");
    // The box text is a fixed message passed through telexText, then a line break, then the row's
    // own line.
    EXPECT_EQ(seen.text, telexText(QStringLiteral("Do trifnh ddooj taji haj cofn non kesm neen ddax xary ra looxi "
                                                  ".Mong casc haj thoong carm\nCasc haj xem laji ddax nhaajp ddusng "
                                                  "duwx lieeju chuwa?")) +
                             QChar(10) + QString::fromUtf8(c.refusal));
    EXPECT_EQ(curvePixels(*view.chart()), 0);
    // The panel is back with the texts as typed, the wrong selector ready.
    EXPECT_TRUE(view.inputPanel()->isVisible());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes[i]->currentText(), QString::fromUtf8(c.birth[i]));
        EXPECT_EQ(boxes[i + 3]->currentText(), QString::fromUtf8(c.report[i]));
    }
    // The focused widget is identified by its tooltip, which names the selector.
    EXPECT_EQ(view.focusWidget() ? view.focusWidget()->toolTip() : QString(), QString::fromUtf8(c.wrong));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, BioViewDates, ::testing::Values(
    DateRow{"Defaults", {"1", "12", "1987"}, {"10", "2", "2024"}, "", ""},
    DateRow{"BornOnTheReportDate", {"10", "2", "2024"}, {"10", "2", "2024"}, "", ""},
    DateRow{"BornTheDayAfter", {"11", "2", "2024"}, {"10", "2", "2024"},
            "Ngày sinh 11/2/2024 muộn hơn ngày cần xem 10/2/2024: hãy chọn lại một trong hai ngày.", "nhap ngay sinh"},
    DateRow{"LeapDayOfALeapYear", {"29", "2", "2000"}, {"10", "2", "2024"}, "", ""},
    DateRow{"LeapDayOfACommonYear", {"29", "2", "2001"}, {"10", "2", "2024"},
            "Ngày sinh sai: ngày phải là một số từ 1 đến 28 (tháng 2 năm 2001 có 28 ngày).", "nhap ngay sinh"},
    DateRow{"ReportLeapDayOfACommonYear", {"1", "12", "1987"}, {"29", "2", "2023"},
            "Ngày cần xem sai: ngày phải là một số từ 1 đến 28 (tháng 2 năm 2023 có 28 ngày).", "ngay can xem"},
    DateRow{"Day31OfApril", {"31", "4", "1987"}, {"10", "2", "2024"},
            "Ngày sinh sai: ngày phải là một số từ 1 đến 30 (tháng 4 năm 1987 có 30 ngày).", "nhap ngay sinh"},
    DateRow{"Day32", {"32", "1", "1987"}, {"10", "2", "2024"},
            "Ngày sinh sai: ngày phải là một số từ 1 đến 31.", "nhap ngay sinh"},
    DateRow{"DayZero", {"0", "1", "1987"}, {"10", "2", "2024"},
            "Ngày sinh sai: ngày phải là một số từ 1 đến 31.", "nhap ngay sinh"},
    DateRow{"NegativeDay", {"-1", "1", "1987"}, {"10", "2", "2024"},
            "Ngày sinh sai: ngày phải là một số từ 1 đến 31.", "nhap ngay sinh"},
    DateRow{"EmptyDay", {"", "12", "1987"}, {"10", "2", "2024"},
            "Ngày sinh sai: ngày phải là một số từ 1 đến 31.", "nhap ngay sinh"},
    DateRow{"WordDay", {"a", "12", "1987"}, {"10", "2", "2024"},
            "Ngày sinh sai: ngày phải là một số từ 1 đến 31.", "nhap ngay sinh"},
    DateRow{"Month13", {"1", "13", "1987"}, {"10", "2", "2024"},
            "Ngày sinh sai: tháng phải là một số từ 1 đến 12.", "thang sinh"},
    DateRow{"ReportMonthZero", {"1", "12", "1987"}, {"10", "0", "2024"},
            "Ngày cần xem sai: tháng phải là một số từ 1 đến 12.", "thang can xem"},
    DateRow{"WordYear", {"1", "12", "19x7"}, {"10", "2", "2024"},
            "Ngày sinh sai: năm phải là một số từ 100 đến 9999.", "nam sinh"},
    DateRow{"FirstYearOfTheDateType", {"1", "1", "100"}, {"10", "2", "2024"}, "", ""},
    DateRow{"YearBeforeTheDateType", {"31", "12", "99"}, {"10", "2", "2024"},
            "Ngày sinh sai: năm phải là một số từ 100 đến 9999.", "nam sinh"},
    DateRow{"LastDayOfTheDateType", {"1", "12", "1987"}, {"31", "12", "9999"}, "", ""},
    DateRow{"ReportYearTooLarge", {"1", "12", "1987"}, {"1", "1", "10000"},
            "Ngày cần xem sai: năm phải là một số từ 100 đến 9999.", "nam can xem"}));
// clang-format on

// Tab walks the birth date, the report date and OK, round again, and
// Shift+Tab back; every selector is named in Vietnamese.
TEST(BioView, TabWalksBothDatesThenOkAndEachIsNamed)
{
    BioView view;
    view.prepare(kToday);
    ASSERT_TRUE(activate(&view));
    // A walk that starts at the birth day selector lists each widget it lands on and ends back at
    // the start.
    const QList<QWidget*> forward = {view.ts1(),   view.nams1(),    view.ns2(), view.ts2(),
                                     view.nams2(), view.okButton(), view.ns1()};
    const QList<QWidget*> walked = tabWalk(view.ns1());
    EXPECT_EQ(walked, forward) << namesOf(walked).join(u'|').toStdString();
    // Backward is forward reversed without its closing ns1, then ns1 again to close the loop: OK,
    // report year, month and day, then birth year, month and ns1.
    QList<QWidget*> backward(forward.rbegin() + 1, forward.rend());
    backward << view.ns1();
    const QList<QWidget*> back = tabWalk(view.ns1(), false);
    EXPECT_EQ(back, backward) << namesOf(back).join(u'|').toStdString();

    // Each control reachable by keyboard must have no naming problem, which nameProblem reports as
    // an empty string.
    for (QWidget* w : keyboardControls(&view))
        EXPECT_EQ(nameProblem(w), QString()) << w->metaObject()->className() << " " << w->objectName().toStdString();
}

// On Linux a list is named by its labels, not its accessible name: each
// date list by a label of its own, which is never shown, then its group's
// title; elsewhere by its own accessible name, the same words.
TEST(BioView, EachDateListIsLabelledByItsOwnNameThenItsGroup)
{
    BioView view;
    view.prepare(kToday);
    const QString birth = QStringLiteral("Nhập ngày tháng năm sinh của bạn");
    const QString report = QStringLiteral("Nhập ngày tháng cần xem:");
    const struct {
        QComboBox* list;
        QString name;
        QString group;
    } lists[] = {
        {view.ns1(), QStringLiteral("Ngày sinh"), birth},      {view.ts1(), QStringLiteral("Tháng sinh"), birth},
        {view.nams1(), QStringLiteral("Năm sinh"), birth},     {view.ns2(), QStringLiteral("Ngày cần xem"), report},
        {view.ts2(), QStringLiteral("Tháng cần xem"), report}, {view.nams2(), QStringLiteral("Năm cần xem"), report},
    };
    for (const auto& [list, name, group] : lists) {
        SCOPED_TRACE(name.toStdString());
        QStringList labels;
        // Each Label relation gives the interface of an object that labels the list. Their names
        // must come in order: the list's own name, then the group title.
        for (const auto& [label, relation] :
             QAccessible::queryAccessibleInterface(list)->relations(QAccessible::Label)) {
            labels << label->text(QAccessible::Name);
            // The label names this list alone.
            if (label->role() == QAccessible::StaticText) {
                const auto labelled = label->relations(QAccessible::Labelled);
                ASSERT_EQ(labelled.size(), 1);
                EXPECT_EQ(labelled[0].first->object(), list);
                EXPECT_FALSE(qobject_cast<QWidget*>(label->object())->isVisible());
            }
        }
        EXPECT_EQ(labels, QStringList({name, group}));
        // accessibleNameOf and the widget's accessibleName must both give the list's own name.
        EXPECT_EQ(accessibleNameOf(list), name);
        EXPECT_EQ(list->accessibleName(), name);
    }
}

// The drawn chart tells a screen reader the report day and each curve's
// level on it, in the legend's names; the keyboard lands on it. Cleared,
// it has nothing to tell and is no stop.
TEST(BioView, TheChartTellsTheLevelsOfTheReportDay)
{
    BioView view;
    view.prepare(kToday);
    ASSERT_TRUE(activate(&view));
    // A birth date of 3/2/2024 with the report date 10/2/2024 is a day count of 7. The
    // description's percents match the day-7 rows of the level table in bio_chart_test for periods
    // 23, 33, 28 and 38.
    view.ns1()->setEditText(QStringLiteral("3"));
    view.ts1()->setEditText(QStringLiteral("2"));
    view.nams1()->setEditText(QStringLiteral("2024"));
    EXPECT_EQ(clickOk(view).count, 0);
    BioChartSurface* chart = view.chart();
    EXPECT_EQ(accessibleNameOf(chart), QStringLiteral("Biểu đồ nhịp sinh học"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description),
              QStringLiteral("Ngày 10/2/2024: Sức khỏe 95%, Trí tuệ 98%, Tình cảm 100%, Trực giác 93%"));
    // After OK, the focus moves to the drawn chart.
    EXPECT_EQ(QApplication::focusWidget(), chart);

    // Preparing again empties the description and takes the chart out of the focus chain.
    view.prepare(kToday);
    EXPECT_EQ(chart->accessibleDescription(), QString());
    EXPECT_EQ(chart->focusPolicy(), Qt::NoFocus);
}
