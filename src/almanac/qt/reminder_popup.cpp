#include "almanac/qt/reminder_popup.h"

#include <QBitmap>
#include <QPainter>
#include <QScreen>

#include "almanac/qt/almanac_pictures.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/view_layout.h"

namespace lumo {

namespace {

const QRgb kKeyColor = qRgb(255, 0, 255);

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
                           Qt::X11BypassWindowManagerHint),
      m_picture(reminderPicture(QSize(kWidth, kHeight)))
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kWidth, kHeight);

    m_thongbao1a = addLine(twipsRect(420, 210, 3585, 195), QColor(128, 128, 255), false, false);
    m_thongbao1b = addLine(twipsRect(330, 390, 3825, 255), QColor(255, 0, 0), false, false);
    m_nelam = addLine(twipsRect(120, 660, 4530, 435), QColor(0, 160, 0), true, true);
    m_kylam = addLine(twipsRect(360, 1110, 4050, 435), QColor(255, 0, 0), true, true);
    m_thongbao1a->setCaption(fromStd(texts.thongbao1a));
    m_thongbao1b->setCaption(fromStd(texts.thongbao1b));
    m_nelam->setCaption(fromStd(texts.nelam));
    m_kylam->setCaption(fromStd(texts.kylam));
    setAccessibleName(m_thongbao1a->text());
    setAccessibleDescription(
        QStringList{m_thongbao1b->text(), m_nelam->text(), m_kylam->text()}.join(QLatin1Char('\n')));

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

void ReminderPopup::popUp()
{
    m_timer.start();
    const QRect area = screen()->availableGeometry();
    const ScreenRect place = popupGeometry({area.x(), area.y(), area.width(), area.height()}, kWidth, kHeight);
    move(place.x, place.y);
    setMask(QBitmap::fromImage(m_picture.createMaskFromColor(kKeyColor, Qt::MaskInColor)));
    show();
    raise();
}

void ReminderPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    painter.setPen(QColor(128, 0, 0));
    painter.drawLine(twips(720), twips(630), twips(3240), twips(630)); // Line1
}

} // namespace lumo
