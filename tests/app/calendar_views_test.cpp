/*
 * Starts a full Application on faked services with the program's clock fixed at 23:59:59 on 31
 * October 2027. It then checks how start-up and tab changes place and fill the calendar grid, day
 * card, reminder popup, almanac, search and articles panels in the main window. Each test calls
 * start() itself: the fixture sets the fake clock in its constructor before that, and ends the
 * application's sequence in its destructor.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "almanac/qt/almanac_view.h"
#include "almanac/qt/articles_panel.h"
#include "app/application.h"
#include "app/calendar_views.h"
#include "app/fake_app_services.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/uni_option.h"
#include "support/qstring_print.h"
#include "views/qt/calendar_view.h"
#include "views/qt/day_card_view.h"
#include "views/qt/day_cell.h"
#include "views/qt/main_window.h"
#include "views/qt/search_panel.h"
#include "widgets/tab_strip.h"

using namespace lumo;

namespace {

struct CalendarWiring : ::testing::Test {
    QTemporaryDir lockFolder;
    FakeAppServices fakes;
    // Declared after lockFolder and fakes, so both are already built when this initializer reads
    // them; moving it above them would hand the application unbuilt members.
    Application app{fakes.services(), testSettings(lockFolder.path())};
    // The program's today, whatever the date of the run: a Sunday, day 31.
    QDate today{2027, 10, 31};

    CalendarWiring() { fakes.tools.clock.current = QDateTime(today, QTime(23, 59, 59)); }
    // Runs before any member is destroyed, so the application ends while the fakes and the lock
    // folder it was given still exist.
    ~CalendarWiring() override { app.endSequence(); }

    MainWindow& window() { return *app.mainWindow(); }
    CalendarViews& views() { return *app.calendarViews(); }
    // The tab numbers the tests use: 1 shows the calendar and its card, 2 the almanac, 4 search
    // and 6 articles.
    void selectTab(int tab) { window().tabMain()->setSelectedTab(tab); }
};

TEST_F(CalendarWiring, StartUpShowsTodayInTheGridOnTheCardAndInTheReminder)
{
    ASSERT_TRUE(app.start());
    const CalendarState& state = window().state;
    EXPECT_EQ(state.selDate, (CivilDate{2027, 10, 31}));
    EXPECT_EQ(state.selCentury, 21);

    CalendarView* calendar = views().calendar();
    EXPECT_EQ(calendar->parentWidget(), window().lich());
    EXPECT_EQ(calendar->card()->parentWidget(), window().lichto(1));
    EXPECT_EQ(calendar->card()->ngaylich()->text(), QString::number(today.day()));
    // The grid cell at index first holds day 1 of the month, and a highlighted value of -1 means
    // no cell is highlighted after start-up.
    EXPECT_EQ(calendar->grid().cells[static_cast<std::size_t>(calendar->grid().first)], 1);
    EXPECT_EQ(calendar->grid().highlighted, -1);

    ReminderPopup* reminder = views().reminder();
    ASSERT_NE(reminder, nullptr);
    EXPECT_TRUE(reminder->isVisible());
    EXPECT_TRUE(reminder->timer().isActive());
    EXPECT_TRUE(reminder->thongbao1a()->text().contains(calendar->card()->thulich1()->text()));
    EXPECT_EQ(reminder->nelam()->caption().toStdString(), "Ne6n: " + state.adviceText);
    EXPECT_EQ(reminder->kylam()->caption().toStdString(), "Ky5: " + state.avoidText);
}

TEST_F(CalendarWiring, AlmanacTabFillsItsListsOnceAndShowsTheShownDay)
{
    ASSERT_TRUE(app.start());
    AlmanacView* almanac = views().almanac();
    EXPECT_EQ(almanac->parentWidget(), window().lumo());
    // A cell click does not change selDay: the tab still opens on it.
    views().calendar()->lblDateClick(views().calendar()->grid().first);
    // The tab is opened three times, so the month and year lists keep 12 and 151 entries only if
    // they are filled once rather than added to on each opening.
    for (int opening = 0; opening < 3; ++opening)
        selectTab(2);
    EXPECT_EQ(almanac->thanglm()->count(), 12);
    EXPECT_EQ(almanac->Namlm()->count(), 151);
    EXPECT_EQ(almanac->Ngaylm()->count(), today.daysInMonth());
    EXPECT_EQ(almanac->Ngaylm()->currentText(), QString::number(today.day()));
    // The expected captions come from hienthi for the same date, so this checks the wiring and not
    // the almanac's texts themselves.
    const AlmanacTexts expected = hienthi(DateValue::fromYmd(today.year(), today.month(), today.day()));
    EXPECT_EQ(almanac->value("gt")->caption().toStdString(), expected.gt);
    EXPECT_EQ(almanac->value("nenlam1")->caption().toStdString(), expected.nenlam1);
}

TEST_F(CalendarWiring, SearchTabTakesTheCardsPlaceAndAJumpReturnsToTheCalendar)
{
    ASSERT_TRUE(app.start());
    selectTab(4);
    SearchPanel* search = views().search();
    EXPECT_TRUE(search->isVisibleTo(&window()));
    EXPECT_FALSE(window().lichto(1)->isVisibleTo(&window()));
    EXPECT_FALSE(views().calendar()->yearList()->isVisibleTo(&window()));

    search->box("timnd")->setText("17");
    search->box("timtd")->setText("2");
    search->box("timnad")->setText("2007");
    // Jumping to 17 February 2007 switches back to tab 1, shows again the card and year list that
    // the search panel hid, and highlights the cell at index 20.
    search->cmdnhayden()->click();
    EXPECT_EQ(window().tabMain()->selectedTab(), 1);
    EXPECT_FALSE(search->isVisibleTo(&window()));
    EXPECT_TRUE(window().lichto(1)->isVisibleTo(&window()));
    EXPECT_TRUE(views().calendar()->yearList()->isVisibleTo(&window()));
    EXPECT_EQ(views().calendar()->card()->namlich1()->text(), QStringLiteral("Năm  2007-ĐinhHợi"));
    EXPECT_TRUE(views().calendar()->cell(20)->isHighlighted());
}

TEST_F(CalendarWiring, TheSpanModeStartsFromTheProgramsToday)
{
    ASSERT_TRUE(app.start());
    selectTab(4);
    SearchPanel* search = views().search();
    // The span fields start from the fake clock's 31 October 2027, not from the machine's date.
    QTest::mouseClick(search->timtheoviec(), Qt::LeftButton);
    EXPECT_EQ(search->box("ngayvl")->text(), "31");
    EXPECT_EQ(search->box("thangvl1")->text(), "10");
    EXPECT_EQ(search->box("namvl1")->text(), "2027");
}

TEST_F(CalendarWiring, ArticlesTabOpensOnTheYearArticle)
{
    ASSERT_TRUE(app.start());
    ArticlesPanel* articles = views().articles();
    selectTab(6);
    articles->Option4()->click();
    ASSERT_TRUE(articles->huongnha()->isVisibleTo(&window()));
    // Leaving for the calendar and coming back resets the panel to tinhlich, hiding huongnha,
    // which Option4 had shown.
    selectTab(1);
    selectTab(6);
    EXPECT_TRUE(articles->tinhlich()->isVisibleTo(&window()));
    EXPECT_FALSE(articles->huongnha()->isVisibleTo(&window()));
}

} // namespace
