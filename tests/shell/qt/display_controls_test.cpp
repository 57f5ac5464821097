/*
 * Tests the Uni widgets, which store a VNI caption but show and announce its Vietnamese form. It
 * also covers telexText, the Vietnamese coverage of the UI fonts, UniOption's value and picked
 * signal, a painted label bullet, and the focus frame of readable labels. The helpers compare a
 * case's expected text with what a widget shows or with the name its accessibility interface
 * gives.
 */
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_frame.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/uni_option.h"
#include "shell/qt/view_layout.h"

using namespace lumo;

namespace {

struct CaptionCase {
    const char* vni;
    const char16_t* shown;
};

// Each pair is a VNI caption and the text shown for it. The '&' access key stays in place, and
// dots and a digit that follows a space pass through unchanged.
constexpr CaptionCase kCaptions[] = {
    {"Thu N&ho3", u"Thu N&hỏ"},
    {"Thoa1&t", u"Thoá&t"},
    {"Hie65n chu7o7ng tri2nh", u"Hiện chương trình"},
    {"Gia3i &pho1ng bo65 nho71 RAM....", u"Giải &phóng bộ nhớ RAM...."},
    {"D9ang Na5p.Ca1c ba5n ha4y d9o75i......", u"Đang Nạp.Các bạn hãy đợi......"},
    {"Tha1ng 3nga2y", u"Tháng 3ngày"},
    {"", u""},
};

QString shownOf(const CaptionCase& c)
{
    return QString::fromUtf16(c.shown);
}

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString withoutAccessKey(QString text)
{
    return text.remove(QLatin1Char('&'));
}

TEST(DisplayControls, KeepVniCaptionAndShowVietnamese)
{
    UniLabel label;
    UniButton button;
    UniOption option;
    UniFrame frame;
    // The same four widgets take each caption in turn, so a later caption must fully replace the
    // earlier one's text.
    for (const CaptionCase& c : kCaptions) {
        SCOPED_TRACE(c.vni);
        const QString vni = QString::fromLatin1(c.vni);
        label.setCaption(vni);
        button.setCaption(vni);
        option.setCaption(vni);
        frame.setCaption(vni);

        // caption() hands back the VNI as it was set, while text() and title() hold the converted
        // form.
        EXPECT_EQ(label.caption(), vni);
        EXPECT_EQ(button.caption(), vni);
        EXPECT_EQ(option.caption(), vni);
        EXPECT_EQ(frame.caption(), vni);

        EXPECT_EQ(label.text(), shownOf(c));
        EXPECT_EQ(button.text(), shownOf(c));
        EXPECT_EQ(option.text(), shownOf(c));
        EXPECT_EQ(frame.title(), shownOf(c));
    }
}

TEST(DisplayControls, ScreenReadersGetTheShownText)
{
    for (const CaptionCase& c : kCaptions) {
        SCOPED_TRACE(c.vni);
        const QString vni = QString::fromLatin1(c.vni);
        UniLabel label(vni);
        UniButton button(vni);
        UniOption option(vni);
        // A label's accessible name keeps the '&', while a button's and an option's drop it.
        EXPECT_EQ(accessibleName(&label), shownOf(c));
        EXPECT_EQ(accessibleName(&button), withoutAccessKey(shownOf(c)));
        EXPECT_EQ(accessibleName(&option), withoutAccessKey(shownOf(c)));
    }
}

TEST(DisplayControls, UnicodeInACaptionPassesThrough)
{
    // Letters already in Unicode are kept, while the VNI 'a1' beside them still converts.
    UniLabel label(QStringLiteral("L\u1ECBch a1"));
    EXPECT_EQ(label.text(), QStringLiteral("L\u1ECBch \u00E1"));
}

TEST(DisplayControls, TelexMessagesConvert)
{
    // Telex keys: 'f' adds a grave accent, 'oo' gives ô and 'x' a tilde, 'dd' gives đ, and 'ee'
    // gives ê with 'j' as the dot below.
    EXPECT_EQ(telexText(QStringLiteral("Tifm ngafy")), QStringLiteral("T\u00ECm ng\u00E0y"));
    EXPECT_EQ(telexText(QStringLiteral("Xin looxi huynh ddeej")), QStringLiteral("Xin l\u1ED7i huynh \u0111\u1EC7"));
}

// Every Vietnamese letter must come from the one face a name resolves to,
// or a word is drawn in two fonts.
TEST(DisplayControls, EachRequestedFaceHasEveryVietnameseLetter)
{
    // Every lowercase toned or shaped vowel plus đ; the uppercase forms are appended next.
    QString letters = QString::fromUtf16(u"àáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵđ");
    letters += letters.toUpper();
    for (const char* family : {"Tahoma", "Arial", "Verdana"}) {
        for (const bool bold : {false, true}) {
            // A QRawFont is one resolved face, so supportsCharacter checks that face alone, with
            // no fallback to other fonts.
            const QRawFont raw = QRawFont::fromFont(uiFont(QString::fromLatin1(family), 8.25, bold));
            SCOPED_TRACE(::testing::Message() << family << " -> " << raw.familyName().toStdString());
            for (const QChar letter : std::as_const(letters))
                EXPECT_TRUE(raw.supportsCharacter(letter)) << QString(letter).toStdString();
        }
    }
}

TEST(DisplayControls, OptionValueChoosesAndClears)
{
    QWidget group;
    UniOption first(QStringLiteral("Ba1o thu71c"), &group);
    UniOption second(QStringLiteral("Cha5y chu7o7ng tri2nh"), &group);
    QSignalSpy picked(&second, &UniOption::picked);

    // Options under one parent behave as a group: choosing the second clears the first.
    first.setValue(true);
    second.setValue(true);
    EXPECT_FALSE(first.value());
    EXPECT_TRUE(second.value());

    second.setValue(false);
    EXPECT_FALSE(second.value());
    EXPECT_FALSE(first.value());
    // setValue never emits picked; only click does, even on the option that is already chosen.
    EXPECT_EQ(picked.count(), 0) << "only a user's choice is reported";

    second.click();
    EXPECT_TRUE(second.value());
    EXPECT_EQ(picked.count(), 1);
    second.click();
    EXPECT_EQ(picked.count(), 2) << "choosing the chosen one again is still a choice";
}

TEST(DisplayControls, LabelBulletIsPaintedNotSpoken)
{
    UniLabel label(QStringLiteral("Va2i ne1t ve62 chu7o7ng tri2nh"));
    // The bullet is drawn in the left contents margin and kept out of the text.
    label.setBullet(QChar(0x25CF), QColor(192, 0, 0));
    label.resize(label.sizeHint());
    EXPECT_EQ(label.text(), QString::fromUtf16(u"Vài nét về chương trình"));
    EXPECT_EQ(accessibleName(&label), label.text());

    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image);
    int bulletPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < label.contentsMargins().left(); ++x)
            bulletPixels += image.pixel(x, y) == qRgb(192, 0, 0);
    EXPECT_GT(bulletPixels, 4);
}

// The dotted frame marks the readable label that has the keys, and only it.
TEST(DisplayControls, ReadableLabelIsFramedOnlyWhileFocused)
{
    QWidget root;
    root.resize(160, 60);
    auto* label = new QLabel(QStringLiteral("Ngày"), &root);
    label->setGeometry(10, 10, 80, 20);
    makeReadable(label);
    auto* field = new QLineEdit(&root);
    field->setGeometry(10, 34, 80, 20);
    showReadableFocus(&root);
    root.show();
    QApplication::setActiveWindow(&root);
    // Qt gives focus only to widgets in the active window, so the test waits for activation before
    // setting focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&root));

    const auto framePixels = [label] {
        const QImage image = label->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += image.pixel(0, y) == qRgb(0x30, 0x30, 0x80);
        return count;
    };
    label->setFocus();
    ASSERT_TRUE(label->hasFocus());
    EXPECT_GT(framePixels(), 4);
    field->setFocus();
    // Once focus moves to the field, no frame pixel may remain on the label.
    EXPECT_EQ(framePixels(), 0);
}

} // namespace
