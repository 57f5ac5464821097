#include "shell/qt/view_layout.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <QWidget>
#include <qdrawutil.h>

#include "shell/qt/ui_fonts.h"

namespace lumo {

namespace {

const QColor kReadableFocus(0x30, 0x30, 0x80);
constexpr int kArrowWidth = 12;
// Room inside a compact list's frame: left, top, right, bottom.
const QMargins kCompactPadding(3, 1, 1, 1);

// Paints the dotted frame over a focused label once the label has painted.
class ReadableFocusFrame : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || !label->hasFocus())
            return false;
        watched->event(event);
        QPainter painter(label);
        painter.setPen(QPen(kReadableFocus, 1, Qt::DotLine));
        painter.drawRect(label->rect().adjusted(0, 0, -1, -1));
        return true;
    }
};

// The compact lists' slim arrow and tight text room; the application's
// style draws the rest.
class CompactListStyle : public QProxyStyle {
public:
    CompactListStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control != CC_ComboBox || (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField))
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect box = option->rect;
        const QRect arrow(box.right() + 1 - kArrowWidth, box.top(), kArrowWidth, box.height());
        QRect field = box.marginsRemoved(kCompactPadding);
        field.setRight(arrow.left() - 1);
        return visualRect(option->direction, box, part == SC_ComboBoxArrow ? arrow : field);
    }

    // The frame and text by the application's style; the arrow on a raised
    // little button of its own, as the slim arrow has always been drawn.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* list = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || !list || !(list->subControls & SC_ComboBoxArrow)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionComboBox field(*list);
        field.subControls &= ~SC_ComboBoxArrow;
        QProxyStyle::drawComplexControl(control, &field, painter, widget);
        const QRect area = subControlRect(control, list, SC_ComboBoxArrow, widget);
        const bool sunken = (list->state & State_Sunken) && (list->activeSubControls & SC_ComboBoxArrow);
        const QBrush face = list->palette.brush(QPalette::Button);
        qDrawWinButton(painter, area, list->palette, sunken, &face);
        QStyleOption arrow(*list);
        arrow.rect = area.translated(sunken ? 1 : 0, sunken ? 1 : 0);
        QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
};

QStyle* compactListStyle()
{
    static CompactListStyle* style = new CompactListStyle;
    return style;
}

} // namespace

void makeReadable(QWidget* widget)
{
    widget->setFocusPolicy(Qt::TabFocus);
}

void showReadableFocus(QWidget* root)
{
    auto* frame = new ReadableFocusFrame(root);
    for (QLabel* label : root->findChildren<QLabel*>())
        label->installEventFilter(frame);
}

void makeCompact(QComboBox* list)
{
    list->setFont(uiFont(QStringLiteral("Arial"), 7.5));
    list->setStyle(compactListStyle());
    // The style shades the frame and arrow from the window colour, which the
    // board around the list must not tint.
    QPalette pal = list->palette();
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    list->setPalette(pal);
}

void showTextStart(QComboBox* list)
{
    if (list->lineEdit())
        list->lineEdit()->setCursorPosition(0);
}

} // namespace lumo
