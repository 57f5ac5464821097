#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "app/application.h"
#include "app/fake_app_services.h"
#include "platform/qt/fakes/fake_clock.h"
#include "shell/qt/uni_label.h"
#include "support/modal.h"
#include "sync/qt/fakes/fake_sync_backend.h"
#include "sync/qt/sync_dialog.h"
#include "sync/qt/sync_service.h"
#include "views/qt/day_card_view.h"
#include "views/qt/main_window.h"
#include "widgets/tab_strip.h"
#include "widgets/tab_strip_geometry.h"

using namespace lumo;

// Every label, button and tab caption of every page of the main window has
// its ink (the marks above and below the letters included) inside the area
// its control draws it in. The test runs once per screen scale (ctest sets
// QT_SCALE_FACTOR): scaled text is laid out unhinted, so it is wider or
// narrower than at 1x.
namespace {

// QPainter::drawText(rect, flags, text), unclipped, on a screen of `ratio`
// device pixels to a logical one, in an image reaching 24 pixels around.
QImage drawn(const QRectF& rect, int flags, const QFont& font, const QString& text, qreal ratio)
{
    const QRectF around = rect.adjusted(-24, -24, 24, 24);
    QImage image((around.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.translate(-around.topLeft());
    p.drawText(rect, flags | Qt::TextDontClip | Qt::TextSingleLine, text);
    return image;
}

// The logical box of the device pixels `inked` accepts, in drawn()'s image.
template <typename Inked>
QRectF inkBox(const QImage& image, const QRectF& rect, Inked inked)
{
    QRect covered;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (inked(x, y))
                covered |= QRect(x, y, 1, 1);
        }
    }
    const qreal ratio = image.devicePixelRatio();
    return QRectF(QPointF(covered.topLeft()) / ratio, QSizeF(covered.size()) / ratio)
        .translated(rect.topLeft() - QPointF(24, 24));
}

// Where the text's ink lies: the device pixels it covers at least a quarter
// (fainter edge pixels of the smoothing are not missed when cut).
QRectF inkIn(const QRectF& rect, int flags, const QFont& font, const QString& text, qreal ratio)
{
    const QImage image = drawn(rect, flags, font, text, ratio);
    return inkBox(image, rect, [&](int x, int y) { return qAlpha(image.pixel(x, y)) >= 64; });
}

// Where the dots below the letters lie ("ự", "ệ"): the ink that goes when
// they are taken off (they add no advance). Empty when there is none.
QRectF dotsBelow(const QRectF& rect, int flags, const QFont& font, const QString& text, qreal ratio)
{
    constexpr QChar kDotBelow(0x0323);
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    if (!decomposed.contains(kDotBelow))
        return {};
    const QString undotted = QString(decomposed).remove(kDotBelow).normalized(QString::NormalizationForm_C);
    const QImage with = drawn(rect, flags, font, text, ratio);
    const QImage without = drawn(rect, flags, font, undotted, ratio);
    return inkBox(with, rect,
                  [&](int x, int y) { return qAlpha(with.pixel(x, y)) >= 64 && qAlpha(without.pixel(x, y)) < 64; });
}

bool inside(const QRectF& ink, const QRectF& area)
{
    return area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(ink);
}

std::string describe(const QWidget& control, const QString& text, const QRectF& ink, const QRectF& area)
{
    const auto rect = [](const QRectF& r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1 %2 \"%3\": ink %4 outside %5 at scale %6")
        .arg(QString::fromLatin1(control.metaObject()->className()), control.objectName(), text, rect(ink), rect(area))
        .arg(control.devicePixelRatioF())
        .toStdString();
}

// An underline runs below the dots under the letters (of "ự", "ệ").
void expectUnderlineClear(const QWidget& control, const QRectF& rect, int flags, const QFont& font, const QString& text)
{
    if (!font.underline())
        return;
    QFont plain = font;
    plain.setUnderline(false);
    const QRectF dots = dotsBelow(rect, flags, plain, text, control.devicePixelRatioF());
    if (dots.isEmpty())
        return;
    const QFontMetricsF metrics(plain);
    qreal top = rect.top();
    if (flags & Qt::AlignVCenter)
        top += (rect.height() - metrics.height()) / 2;
    else if (flags & Qt::AlignBottom)
        top += rect.height() - metrics.height();
    const qreal underline = top + metrics.ascent() + metrics.underlinePos();
    EXPECT_LE(dots.bottom(), underline) << describe(control, text, dots, rect) << ": the underline crosses its dots";
}

void expectLabelFits(const QLabel& label)
{
    const QString text = label.text();
    if (text.trimmed().isEmpty() || Qt::mightBeRichText(text))
        return;
    // Laid out inside the margin and the indent; drawn anywhere inside.
    const QRectF area = label.contentsRect();
    const int margin = label.margin();
    QRectF laidIn = area.adjusted(margin, margin, -margin, -margin);
    const int indent = qMax(0, label.indent());
    const Qt::Alignment align = label.alignment();
    laidIn.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                  align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    const QString shown = label.buddy() ? captionWithoutMarkers(text) : text;
    if (label.wordWrap() || shown.contains(QLatin1Char('\n'))) {
        // Several lines: each line's box, as laid out, lies inside.
        const QRectF laidOut = QFontMetricsF(label.font()).boundingRect(laidIn, int(align) | Qt::TextWordWrap, shown);
        EXPECT_TRUE(inside(laidOut, area)) << describe(label, shown, laidOut, area);
        return;
    }
    const QRectF ink = inkIn(laidIn, int(align), label.font(), shown, label.devicePixelRatioF());
    EXPECT_TRUE(inside(ink, area)) << describe(label, shown, ink, area);
    expectUnderlineClear(label, laidIn, int(align), label.font(), shown);
}

void expectButtonFits(const QAbstractButton& button)
{
    if (button.text().isEmpty() || !button.icon().isNull())
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int flags = Qt::AlignCenter;
    if (qobject_cast<const QRadioButton*>(&button)) {
        contents = QStyle::SE_RadioButtonContents;
        flags = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QCheckBox*>(&button)) {
        contents = QStyle::SE_CheckBoxContents;
        flags = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->isFlat()) {
        option.features |= QStyleOptionButton::Flat;
    }
    const QRectF area = button.style()->subElementRect(contents, &option, &button);
    const QString shown = captionWithoutMarkers(button.text());
    const QRectF ink = inkIn(area, flags, button.font(), shown, button.devicePixelRatioF());
    EXPECT_TRUE(inside(ink, area)) << describe(button, shown, ink, area);
    expectUnderlineClear(button, area, flags, button.font(), shown);
}

void expectCaptionsFit(const TabStrip& strip)
{
    for (int n = 1; n <= strip.numberOfTabs(); ++n) {
        const TabEdges t = strip.tabEdges(n);
        // Inside the outline, below its top line.
        const QRectF tab(t.left + 1, t.top + 1, t.right - t.left - 1, strip.tabHeight() - t.top - 1);
        const QRect box = strip.captionBox(n);
        const QString shown = captionWithoutMarkers(strip.tabCaption(n));
        const QRectF ink = inkIn(box, Qt::AlignCenter, strip.font(), shown, strip.devicePixelRatioF());
        EXPECT_TRUE(inside(ink, box)) << describe(strip, shown, ink, box) << " (its box)";
        EXPECT_TRUE(inside(box, tab)) << describe(strip, shown, box, tab) << " (its tab)";
    }
}

// Every letter of the control's text is in the face it is drawn in.
void expectOwnLetters(const QWidget& control, const QString& text)
{
    const QRawFont face = QRawFont::fromFont(control.font());
    ASSERT_TRUE(face.isValid()) << control.objectName().toStdString();
    for (const QChar letter : text) {
        if (letter.isLetter()) {
            EXPECT_TRUE(face.supportsCharacter(letter))
                << text.toStdString() << " lacks " << QString(letter).toStdString() << " in "
                << face.familyName().toStdString();
        }
    }
}

} // namespace

TEST(TextsFit, EveryLabelButtonAndTabCaptionOfEveryPage)
{
    QTemporaryDir lockFolder;
    FakeAppServices fakes;
    Application app(fakes.services(), testSettings(lockFolder.path()));
    ASSERT_TRUE(app.start());
    MainWindow* window = app.mainWindow();
    ASSERT_NE(window, nullptr);
    TabStrip* tabs = window->tabMain();
    int checked = 0;
    for (int page = 1; page <= tabs->numberOfTabs(); ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        tabs->setSelectedTab(page);
        expectCaptionsFit(*tabs);
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window))
                continue;
            expectLabelFits(*label);
            expectOwnLetters(*label, label->text());
            ++checked;
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window))
                continue;
            expectButtonFits(*button);
            expectOwnLetters(*button, button->text());
            ++checked;
        }
        // For a person to look at: build/screenshots/page<n>_x<scale>.png.
        QDir().mkpath(QStringLiteral(LICHLUMO_SHOT_DIR));
        EXPECT_TRUE(window->grab().save(
            QStringLiteral(LICHLUMO_SHOT_DIR "/page%1_x%2.png").arg(page).arg(window->devicePixelRatioF())));
    }
    EXPECT_GT(checked, 50); // the pages were really there
}

// The sync's set-up dialog with the calendars found and its message shown:
// its labels, buttons and the check box's long caption.
TEST(TextsFit, TheSyncDialog)
{
    auto fake = std::make_shared<FakeSyncState>();
    CalendarHome home;
    home.homeUrl = "https://cloud.example.org/dav/calendars/lan/";
    home.calendars = {{home.homeUrl + "lichlumo/", "Lịch Lumo – Gia đình", true, true}};
    fake->found.push_back({home, {}});
    FakeClock clock;
    SyncService service(fakeBackend(fake), clock);
    SyncDialog dialog(service);
    dialog.show();
    dialog.serverEdit()->setText(QStringLiteral("https://cloud.example.org"));
    dialog.userEdit()->setText(QStringLiteral("lan"));
    dialog.findButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !dialog.isBusy(); }));
    int checked = 0;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&dialog))
            continue;
        expectLabelFits(*label);
        expectOwnLetters(*label, label->text());
        ++checked;
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&dialog))
            continue;
        expectButtonFits(*button);
        expectOwnLetters(*button, button->text());
        ++checked;
    }
    EXPECT_GE(checked, 10);
    // For a person to look at: build/screenshots/sync_dialog_x<scale>.png.
    QDir().mkpath(QStringLiteral(LICHLUMO_SHOT_DIR));
    EXPECT_TRUE(
        dialog.grab().save(QStringLiteral(LICHLUMO_SHOT_DIR "/sync_dialog_x%1.png").arg(dialog.devicePixelRatioF())));
}
