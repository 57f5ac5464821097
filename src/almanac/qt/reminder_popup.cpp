#include "almanac/qt/reminder_popup.h"

#include <QBitmap>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "almanac/qt/almanac_pictures.h"
#include "almanac/qt/reminder_accessible.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/view_layout.h"
#include "shell/qt/window_placement.h"

namespace lumo {

namespace {

const QRgb kKeyColor = qRgb(255, 0, 255);
const QColor kFamilyColor{128, 0, 0};

// The family's days start under the activities (the "Ky5" line ends at
// 1545 twips), inside the page's gold frame; the page grows by their
// height and this gap.
constexpr int kFamilyTop = 104;
constexpr int kFamilyMargin = 14;
constexpr int kFamilyGap = 2;

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Unmanaged on X11 (the flag must be there from creation): a window manager
// may place managed windows where it likes and ignore their shape, as
// XWayland's often do; the reminder must sit at its corner, cut to shape.
ReminderPopup::ReminderPopup(const ReminderTexts& texts, int lifetimeMs)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::X11BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    ReminderAccessible::install();

    m_thongbao1a = addLine(twipsRect(420, 210, 3585, 195), QColor(128, 128, 255), false, false);
    m_thongbao1b = addLine(twipsRect(330, 390, 3825, 255), QColor(255, 0, 0), false, false);
    m_nelam = addLine(twipsRect(120, 660, 4530, 435), QColor(0, 160, 0), true, true);
    m_kylam = addLine(twipsRect(360, 1110, 4050, 435), QColor(255, 0, 0), true, true);
    m_thongbao1a->setCaption(fromStd(texts.thongbao1a));
    m_thongbao1b->setCaption(fromStd(texts.thongbao1b));
    m_nelam->setCaption(fromStd(texts.nelam));
    m_kylam->setCaption(fromStd(texts.kylam));
    int top = kFamilyTop;
    m_today = addFamilyLine(texts.today, top);
    m_tomorrow = addFamilyLine(texts.tomorrow, top);
    const int height = top == kFamilyTop ? kHeight : kHeight + top - kFamilyTop + kFamilyGap;
    setFixedSize(kWidth, height);
    const QImage picture = reminderPicture(QSize(kWidth, height));
    m_shape = QBitmap::fromImage(picture.createMaskFromColor(kKeyColor, Qt::MaskInColor));
    m_picture = skinPicture(picture, kKeyColor);
    // Its picture is keyed in logical pixels at any scale: cut unless the
    // desktop cannot cut.
    prepareSkinnedWindow(this, desktopSkinEdge(1));

    setAccessibleName(m_thongbao1a->text());
    QStringList description{m_thongbao1b->text(), m_nelam->text(), m_kylam->text()};
    for (const QLabel* line : {m_today, m_tomorrow})
        if (line)
            description << line->text();
    setAccessibleDescription(description.join(QLatin1Char('\n')));

    m_timer.setSingleShot(true);
    m_timer.setInterval(lifetimeMs);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::close);
}

UniLabel* ReminderPopup::addLine(const QRect& place, const QColor& color, bool bold, bool wrap)
{
    auto* line = new UniLabel(this);
    line->setGeometry(place);
    line->setFont(tahomaFont(8.25, bold));
    line->setForeColor(color);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    line->setWordWrap(wrap);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

QLabel* ReminderPopup::addFamilyLine(const std::string& text, int& top)
{
    if (text.empty())
        return nullptr;
    auto* line = new QLabel(QString::fromStdString(text), this);
    line->setFont(tahomaFont(8.25, true));
    QPalette pal = line->palette();
    pal.setColor(QPalette::WindowText, kFamilyColor);
    line->setPalette(pal);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    line->setWordWrap(true);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int width = kWidth - 2 * kFamilyMargin;
    const int height = line->heightForWidth(width);
    line->setGeometry(kFamilyMargin, top, width, height);
    top += height;
    return line;
}

void ReminderPopup::popUp()
{
    m_timer.start();
    const QRect area = screen()->availableGeometry();
    const ScreenRect place = popupGeometry({area.x(), area.y(), area.width(), area.height()}, kWidth, height());
    move(place.x, place.y);
    setMask(m_shape);
    show();
    raise();
    ReminderAccessible::announce(this);
}

void ReminderPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    painter.setPen(QColor(128, 0, 0));
    painter.drawLine(twips(720), twips(630), twips(3240), twips(630)); // Line1
}

} // namespace lumo
