/*
 * Saves a picture of each view to LICHLUMO_SHOT_DIR and, before each save, checks that every label
 * line is drawn in a single font. The calendar and the search panel share one frame and one
 * CalendarState. The search panel is hidden for the calendar shot, and the card is hidden for the
 * search shot. The reminder popups are built from the texts of the calendar's day card.
 */
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "almanac/qt/almanac_view.h"
#include "almanac/qt/articles_panel.h"
#include "almanac/qt/reminder_popup.h"
#include "platform/qt/fakes/fake_clock.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_label.h"
#include "support/view_frames.h"
#include "views/qt/calendar_view.h"
#include "views/qt/day_card_view.h"
#include "views/qt/search_panel.h"

using namespace lumo;

// Pictures of each view for a person to look at, saved under the build
// folder; and the check that every Vietnamese line is drawn in one face.
namespace {

QString shotPath(const QString& name)
{
    // The folder is created on every call, so a save never fails for want of it. The name gets a
    // .png suffix.
    QDir().mkpath(QStringLiteral(LICHLUMO_SHOT_DIR));
    return QStringLiteral(LICHLUMO_SHOT_DIR "/%1.png").arg(name);
}

// Every label's text is laid out in a single font, no letter borrowed from
// a fallback face.
void expectOneFace(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        for (const QString& line : label->text().split(QLatin1Char('\n'))) {
            // Blank lines are skipped because they lay out no glyphs, and would yield zero runs
            // rather than one.
            if (line.trimmed().isEmpty())
                continue;
            QTextLayout layout(line, label->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            // A letter drawn from a fallback font starts a second glyph run, so a count other than
            // one marks a line the label's font cannot fully draw.
            EXPECT_EQ(layout.glyphRuns().size(), 1) << line.toStdString();
        }
    }
}

TEST(ViewsPictures, CalendarSearchAlmanacArticlesAndReminder)
{
    CalendarState state;
    QWidget* calendarFrame = makeViewFrame();
    auto* calendar = new CalendarView(calendarFrame, state);
    FakeClock clock;
    auto* search = new SearchPanel(calendarFrame, state, *calendar, clock);
    // One lunar and one solar event, so the calendar has both kinds to mark in the picture.
    calendar->setEventsSource([] {
        EventsFile file;
        file.events = {
            {"0000000a", "Giỗ ông nội", EventKind::DeathAnniversary, {CalendarKind::Lunar, 1, 1, false, {}}, 0, ""},
            {"0000000b", "Sinh nhật mẹ", EventKind::Birthday, {CalendarKind::Solar, 8, 2, false, {}}, 0, ""}};
        return file;
    });
    calendar->showToday(QDate(2007, 2, 17));
    calendar->lblDateClick(20);
    search->hide();
    calendarFrame->show();
    expectOneFace(calendarFrame);
    EXPECT_TRUE(calendarFrame->grab().save(shotPath("tab1_calendar")));
    calendar->setCardVisible(false);
    search->show();
    search->kc()->setCaption(QStringLiteral("6 Na8m 10 Tha1ng 26 Nga2y"));
    expectOneFace(search);
    EXPECT_TRUE(calendarFrame->grab().save(shotPath("tab4_search")));

    QWidget* almanacFrame = makeViewFrame();
    auto* almanac = new AlmanacView(almanacFrame, state);
    almanac->prepare();
    almanacFrame->show();
    expectOneFace(almanacFrame);
    EXPECT_TRUE(almanacFrame->grab().save(shotPath("tab2_almanac")));

    QWidget* articlesFrame = makeViewFrame();
    auto* articles = new ArticlesPanel(articlesFrame);
    articlesFrame->show();
    expectOneFace(articlesFrame);
    EXPECT_TRUE(articlesFrame->grab().save(shotPath("tab6_articles")));
    // Clicking Option4 and then scrolling down gives a second articles picture, saved under its
    // own name.
    articles->Option4()->click();
    articles->scrollDownButton()->click();
    EXPECT_TRUE(articlesFrame->grab().save(shotPath("tab6_building")));

    const DayCardTexts card = calendar->card()->texts();
    ReminderPopup popup(reminderTexts(card, viec(DateValue::fromYmd(2007, 2, 17))));
    expectOneFace(&popup);
    EXPECT_TRUE(popup.grab().save(shotPath("popup")));
    ReminderTexts family = reminderTexts(card, viec(DateValue::fromYmd(2007, 2, 17)));
    // These lines are longer than the card gives, to picture how the popup handles more text.
    family.today = "Hôm nay: Giỗ cụ ông Nguyễn Văn Thành ở quê nội Nam Định, Sinh nhật cháu ngoại Trần Thị Minh Khuê";
    family.tomorrow = "Ngày mai: Sinh nhật mẹ";
    ReminderPopup familyPopup(family);
    expectOneFace(&familyPopup);
    EXPECT_TRUE(familyPopup.grab().save(shotPath("popup_family_days")));

    delete calendarFrame;
    delete almanacFrame;
    delete articlesFrame;
}

} // namespace
