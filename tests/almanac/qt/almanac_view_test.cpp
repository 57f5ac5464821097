#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "almanac/qt/almanac_view.h"
#include "shell/qt/uni_label.h"
#include "support/qstring_print.h"
#include "support/view_frames.h"

using namespace lumo;

namespace {

constexpr const char* kValueNames[] = {"mn", "tcngay", "gt", "gx", "ht", "hx", "nenlam1", "kylam1", "tk"};

class AlmanacViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = makeViewFrame();
        view = new AlmanacView(frame, state);
        state.selYear = 2007;
        state.selMonth = 2;
        state.selDay = 18;
        state.shownYearKey = "2007";
        state.shownMonthKey = "February";
    }
    void TearDown() override { delete frame; }

    // The nine values as the labels hold them.
    std::vector<std::string> shownValues() const
    {
        std::vector<std::string> values;
        for (const char* name : kValueNames)
            values.push_back(view->value(name)->caption().toStdString());
        return values;
    }
    static std::vector<std::string> modelValues(DateValue date)
    {
        const AlmanacTexts t = hienthi(date);
        return {t.mn, t.tcngay, t.gt, t.gx, t.ht, t.hx, t.nenlam1, t.kylam1, t.tk};
    }

    CalendarState state;
    QWidget* frame = nullptr;
    AlmanacView* view = nullptr;
};

TEST_F(AlmanacViewTest, OpeningFillsEachListOnceAndShowsTheShownDate)
{
    for (int opening = 0; opening < 3; ++opening) {
        view->prepare();
        EXPECT_EQ(view->thanglm()->count(), 12);
        EXPECT_EQ(view->Namlm()->count(), 151);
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
    EXPECT_EQ(state.lunarDay, 2);
}

struct ListCase {
    const char* name;
    int list; // 0 year, 1 month, 2 day
    int index;
    int year, month, day; // the date then shown
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class AlmanacListClick : public AlmanacViewTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(AlmanacListClick, RefreshesForTheDateOfTheThreeLists)
{
    const ListCase c = GetParam();
    view->prepare();
    QComboBox* lists[] = {view->Namlm(), view->thanglm(), view->Ngaylm()};
    choose(lists[c.list], c.index);
    EXPECT_EQ(shownValues(), modelValues(DateValue::fromYmd(c.year, c.month, c.day)));
}

INSTANTIATE_TEST_SUITE_P(Lists, AlmanacListClick,
                         ::testing::Values(ListCase{"Year", 0, 2008 - 1900, 2008, 2, 18},
                                           ListCase{"Month", 1, 5, 2007, 6, 18}, ListCase{"Day", 2, 0, 2007, 2, 1},
                                           ListCase{"January1900", 0, 0, 1900, 2, 18}));

TEST_F(AlmanacViewTest, TheDayListKeepsTheMonthItWasFilledFor)
{
    state.selMonth = 1;
    state.selDay = 5;
    view->prepare();
    ASSERT_EQ(view->Ngaylm()->count(), 31);
    choose(view->Ngaylm(), 30);
    choose(view->thanglm(), 1); // February of a common year: the 31st runs to 3 March
    EXPECT_EQ(shownValues(), modelValues(DateValue::fromYmd(2007, 3, 3)));
}

TEST_F(AlmanacViewTest, TextThatNamesNoDateShowsNothingNew)
{
    view->prepare();
    const std::vector<std::string> before = shownValues();
    for (const char* typed : {"abc", "2007.5", ""}) {
        view->Namlm()->setEditText(QString::fromLatin1(typed));
        choose(view->Ngaylm(), 3);
        EXPECT_EQ(shownValues(), before) << typed;
    }
    view->Namlm()->setEditText("2007");
    view->thanglm()->setEditText("hai");
    choose(view->Ngaylm(), 3);
    EXPECT_EQ(shownValues(), before);
}

TEST_F(AlmanacViewTest, January1900LeavesTheLunarValuesEmpty)
{
    state.selYear = 1900;
    state.selMonth = 1;
    state.selDay = 12;
    state.shownYearKey = "1900";
    view->prepare();
    EXPECT_EQ(view->value("tcngay")->text(), "");
    EXPECT_EQ(view->value("gt")->text(), "");
    EXPECT_EQ(view->value("gx")->text(), "");
    EXPECT_FALSE(view->value("mn")->text().isEmpty());
    EXPECT_FALSE(view->value("nenlam1")->text().isEmpty());
}

TEST_F(AlmanacViewTest, ValuesAndListsAreReachableAndNamed)
{
    view->prepare();
    for (const char* name : kValueNames) {
        EXPECT_NE(view->value(name)->focusPolicy() & Qt::TabFocus, 0) << name;
        EXPECT_FALSE(view->value(name)->accessibleDescription().isEmpty()) << name;
    }
    EXPECT_EQ(view->value("gt")->accessibleDescription(), QStringLiteral("Giờ tốt:"));
    EXPECT_EQ(view->Namlm()->accessibleName(), QStringLiteral("Năm:"));
    EXPECT_EQ(view->Ngaylm()->accessibleName(), QStringLiteral("Ngày:"));
}

} // namespace
