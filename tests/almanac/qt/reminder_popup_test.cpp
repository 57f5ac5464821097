/*
 * Exercises ReminderPopup, built from the ReminderTexts that reminderTexts makes from a day card
 * and a day's activities. Tests check the lines shown, placement at the right edge of the
 * available screen area, and window flags that leave the focus where it was. They also check that
 * the mask and painting drop the magenta key, that the page grows for today's and tomorrow's
 * family lines, the single accessibility alert, and that the timer closes it. Popups that close
 * themselves are held in QPointer, so a deleted one reads as null.
 */
#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include <vector>

#include "almanac/qt/reminder_accessible.h"
#include "almanac/qt/reminder_popup.h"
#include "shell/qt/uni_label.h"
#include "support/modal.h"
#include "support/qstring_print.h"

using namespace lumo;

namespace {

ReminderTexts sampleTexts()
{
    // The day card for 17 February 2007, which the expected texts below show as lunar day 1 of
    // month 1.
    const DayCardTexts card = hienthilich(DateValue::fromYmd(2007, 2, 17), 2, 2007, 21);
    return reminderTexts(card, Activities{"Tie65c Tu2ng", "Chu74a be65nh"});
}

TEST(ReminderPopup, ShowsTheDayAndItsActivities)
{
    // Built but not popped up, the timer holds its 8000 interval yet is not running.
    ReminderPopup popup(sampleTexts());
    EXPECT_EQ(popup.objectName(), "Form1");
    EXPECT_EQ(popup.thongbao1a()->text(), QStringLiteral("Thứ Bảy  ngày 17 Tháng Hai- 2007"));
    EXPECT_EQ(popup.thongbao1b()->text(), QStringLiteral("Ngày 1 Tháng 1 Âm Lịch Năm  2007-ĐinhHợi"));
    EXPECT_EQ(popup.nelam()->text(), QStringLiteral("Nên: Tiệc Tùng"));
    EXPECT_EQ(popup.kylam()->text(), QStringLiteral("Kỵ: Chữa bệnh"));
    EXPECT_EQ(popup.timer().interval(), 8000);
    EXPECT_FALSE(popup.timer().isActive());
}

TEST(ReminderPopup, SitsAtTheRightEdgeOnTopWithoutTakingTheFocus)
{
    // Another window holds the focus first, so the test can tell that popUp leaves it there.
    QLineEdit work;
    work.show();
    work.activateWindow();
    work.setFocus();
    ASSERT_TRUE(waitUntil([&] { return work.hasFocus(); }));

    // Held in a QPointer because the popup can delete itself when its timer ends.
    QPointer<ReminderPopup> popup = new ReminderPopup(sampleTexts());
    popup->popUp();
    // The popup's right and bottom edges are measured against the available area of its own
    // screen.
    const QRect area = popup->screen()->availableGeometry();
    EXPECT_EQ(popup->geometry().right(), area.right());
    EXPECT_EQ(popup->geometry().bottom(), area.bottom() - 36); // a quarter of 143, rounded
    EXPECT_EQ(popup->size(), QSize(318, 143));
    const Qt::WindowFlags flags = popup->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(flags & Qt::FramelessWindowHint);
    EXPECT_TRUE(flags & Qt::X11BypassWindowManagerHint) << "placed and shaped by itself under any window manager";
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(popup->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(work.hasFocus());
    EXPECT_FALSE(popup->isActiveWindow());
    delete popup;
}

TEST(ReminderPopup, MagentaIsCutAwayFromItsShape)
{
    ReminderPopup popup(sampleTexts());
    popup.popUp();
    // Both far corners and the point beside the tail are cut from the shape; points in the middle
    // of the page stay in it.
    const QRegion shape = popup.mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(317, 142)));
    EXPECT_FALSE(shape.contains(QPoint(5, 135))); // beside the tail
    EXPECT_TRUE(shape.contains(QPoint(159, 20)));
    EXPECT_TRUE(shape.contains(QPoint(159, 80)));
}

// Where windows have no shape (Wayland) the magenta must not show: the
// page, children included, paints none of it, transparent around it.
TEST(ReminderPopup, PaintsNoMagentaOnlyTransparency)
{
    ReminderTexts texts = sampleTexts();
    // A second pass with a today line checks the grown page as well.
    texts.today = "Hôm nay: Giỗ ông";
    for (const ReminderTexts& shown : {sampleTexts(), texts}) {
        ReminderPopup popup(shown);
        popup.popUp();
        QImage painted(popup.size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        // Renders the popup and its children into a fully transparent image, as a window without a
        // shape would show it.
        popup.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        int opaqueKey = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x) {
                const QRgb pixel = painted.pixel(x, y);
                // qRgb has alpha 255, so only fully opaque magenta pixels are counted.
                opaqueKey += pixel == qRgb(255, 0, 255);
            }
        EXPECT_EQ(opaqueKey, 0) << popup.height();
        // The points the mask cuts away must paint nothing at all, alpha 0.
        for (const QPoint key : {QPoint(0, 0), QPoint(317, 142), QPoint(5, 135)})
            EXPECT_EQ(qAlpha(painted.pixel(key)), 0) << key.x() << "," << key.y();
        EXPECT_EQ(qAlpha(painted.pixel(159, 80)), 255) << "the page";
    }
}

TEST(ReminderPopup, WithoutFamilyDaysKeepsItsPage)
{
    // With no family days no extra lines are created and the page keeps its 318 by 143 size.
    ReminderPopup popup(sampleTexts());
    EXPECT_EQ(popup.size(), QSize(318, 143));
    EXPECT_EQ(popup.todayLine(), nullptr);
    EXPECT_EQ(popup.tomorrowLine(), nullptr);
}

// Two long names of today and one of tomorrow: the page grows and every
// line, wrapped, stays whole inside it, under the activities.
TEST(ReminderPopup, FamilyDaysGoUnderTheActivitiesUncut)
{
    ReminderTexts texts = sampleTexts();
    texts.today = "Hôm nay: Giỗ cụ ông Nguyễn Văn Thành ở quê nội Nam Định, Sinh nhật cháu ngoại Trần Thị Minh Khuê";
    texts.tomorrow = "Ngày mai: Sinh nhật mẹ";
    ReminderPopup popup(texts, 8000);
    popup.popUp();
    QLabel* today = popup.todayLine();
    QLabel* tomorrow = popup.tomorrowLine();
    ASSERT_NE(today, nullptr);
    ASSERT_NE(tomorrow, nullptr);
    EXPECT_EQ(today->text().toStdString(), texts.today);
    EXPECT_EQ(tomorrow->text().toStdString(), texts.tomorrow);
    EXPECT_GT(popup.height(), 143);
    EXPECT_EQ(popup.width(), 318);
    // Today's line starts below the avoid line, and tomorrow's below today's.
    EXPECT_GE(today->geometry().top(), popup.kylam()->geometry().bottom());
    EXPECT_GE(tomorrow->geometry().top(), today->geometry().bottom());
    const QRegion shape = popup.mask();
    for (const QLabel* line : {today, tomorrow}) {
        EXPECT_GE(line->height(), line->heightForWidth(line->width())) << line->text().toStdString();
        // Both bottom corners of each line lie inside the mask, so the shape cuts no text.
        EXPECT_TRUE(shape.contains(line->geometry().bottomLeft())) << line->text().toStdString();
        EXPECT_TRUE(shape.contains(line->geometry().bottomRight())) << line->text().toStdString();
    }
    EXPECT_GT(today->height(), QFontMetrics(today->font()).height()) << "wrapped, not cut";
    // The accessible description ends with the two family lines, each after a newline.
    EXPECT_TRUE(
        popup.accessibleDescription().endsWith(QString::fromStdString("\n" + texts.today + "\n" + texts.tomorrow)));
    const QRect area = popup.screen()->availableGeometry();
    // The offset is recomputed from the grown height, so the popup still rises by a quarter of it.
    EXPECT_EQ(popup.geometry().bottom(), area.bottom() - qRound(popup.height() / 4.0))
        << "still a quarter of its height up";
}

// What a screen reader would hear of each alert, read as it is sent.
struct HeardAlert {
    // The object the event names, kept as a plain pointer only for comparison.
    QObject* object;
    QAccessible::Role role;
    // Name and description are read while the event is handled, since the interface is not kept.
    QString name;
    QString description;
};

// A function-local static lets a plain function listener record alerts without captures; each test
// that uses it clears it first.
std::vector<HeardAlert>& heardAlerts()
{
    static std::vector<HeardAlert> alerts;
    return alerts;
}

// Events other than alerts are ignored; without an interface the role is NoRole and both texts are
// empty.
void hearAlerts(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Alert)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    heardAlerts().push_back({event->object(), iface ? iface->role() : QAccessible::NoRole,
                             iface ? iface->text(QAccessible::Name) : QString(),
                             iface ? iface->text(QAccessible::Description) : QString()});
}

// It never takes the focus, so it is announced: an alert as it shows, from
// a notification named by its first line and described by the others.
TEST(ReminderPopup, ScreenReadersHearItAsItShows)
{
    heardAlerts().clear();
    // setListener returns the listener it replaces, restored right after popUp so a failing
    // assertion below cannot leave this one installed.
    const ReminderAccessible::Listener previous = ReminderAccessible::setListener(hearAlerts);
    ReminderTexts texts = sampleTexts();
    texts.tomorrow = "Ngày mai: Sinh nhật mẹ";
    QPointer<ReminderPopup> popup = new ReminderPopup(texts);
    EXPECT_TRUE(heardAlerts().empty()) << "nothing is said before it shows";
    popup->popUp();
    ReminderAccessible::setListener(previous);

    // Exactly one alert: showing announces once, and building announced nothing.
    ASSERT_EQ(heardAlerts().size(), 1U);
    const HeardAlert& alert = heardAlerts().front();
    EXPECT_EQ(alert.object, popup.data());
    EXPECT_EQ(alert.role, QAccessible::Notification);
    EXPECT_EQ(alert.name, QStringLiteral("Thứ Bảy  ngày 17 Tháng Hai- 2007"));
    const QStringList lines{QStringLiteral("Ngày 1 Tháng 1 Âm Lịch Năm  2007-ĐinhHợi"),
                            QStringLiteral("Nên: Tiệc Tùng"), QStringLiteral("Kỵ: Chữa bệnh"),
                            QStringLiteral("Ngày mai: Sinh nhật mẹ")};
    EXPECT_EQ(alert.description, lines.join(QLatin1Char('\n')));
    delete popup;
}

TEST(ReminderPopup, ClosesItselfWhenItsTimeIsUp)
{
    // A 60 interval makes the close quick; popUp starts the timer.
    QPointer<ReminderPopup> popup = new ReminderPopup(sampleTexts(), 60);
    popup->popUp();
    EXPECT_TRUE(popup->timer().isActive());
    // The QPointer turns null once the popup has deleted itself, which must happen within 3000.
    EXPECT_TRUE(waitUntil([&] { return popup.isNull(); }, 3000));
}

} // namespace
