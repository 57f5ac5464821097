#include <gtest/gtest.h>

#include <QComboBox>
#include <QMessageBox>

#include "biorhythm/qt/bio_chart_surface.h"
#include "biorhythm/qt/bio_view.h"
#include "shell/qt/display_text.h"
#include "shell/qt/uni_button.h"
#include "support/modal.h"

using namespace lumo;

namespace {

const QDate kToday(2024, 2, 10);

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

    const SeenBox seen = clickOk(view);
    EXPECT_EQ(seen.count, 0);
    EXPECT_FALSE(view.inputPanel()->isVisible());
    const int drawn = curvePixels(*view.chart());
    EXPECT_GT(drawn, 1000);

    view.hide();
    view.show();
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

    view.prepare(kToday);
    EXPECT_TRUE(view.inputPanel()->isVisible());
    EXPECT_EQ(curvePixels(*view.chart()), 0);
}

struct BadDate {
    const char* day;
    const char* month;
    const char* year;
};

class BioViewBadDate : public ::testing::TestWithParam<BadDate> {};

TEST_P(BioViewBadDate, ShowsTheMessageAndLeavesTheChartCleared)
{
    const BadDate& c = GetParam();
    BioView view;
    view.show();
    view.prepare(kToday);
    clickOk(view); // a chart first, so the failure has something to clear
    ASSERT_GT(curvePixels(*view.chart()), 0);
    view.prepare(kToday);
    clickOk(view);

    view.prepare(kToday);
    view.ns1()->setEditText(QString::fromUtf8(c.day));
    view.ts1()->setEditText(QString::fromUtf8(c.month));
    view.nams1()->setEditText(QString::fromUtf8(c.year));
    const SeenBox seen = clickOk(view);

    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.title, "Khong hieu??");
    EXPECT_EQ(seen.text,
              telexText(QStringLiteral("Do trifnh ddooj taji haj cofn non kesm neen ddax xary ra looxi .Mong casc haj "
                                       "thoong carm\nCasc haj xem laji ddax nhaajp ddusng duwx lieeju chuwa?")));
    EXPECT_TRUE(seen.text.contains(QChar(10)));
    EXPECT_FALSE(view.inputPanel()->isVisible());
    EXPECT_EQ(curvePixels(*view.chart()), 0);
}

INSTANTIATE_TEST_SUITE_P(Dates, BioViewBadDate,
                         ::testing::Values(BadDate{"31", "2", "1987"}, BadDate{"1", "13", "1987"},
                                           BadDate{"a", "12", "1987"}, BadDate{"1", "12", "19x7"},
                                           BadDate{"", "12", "1987"}));
