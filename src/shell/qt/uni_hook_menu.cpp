/*
 * Builds popup menus whose actions keep the typed caption in a "caption" property and show it with
 * one access-key marker, converted from VNI. All such menus share one proxy style over Fusion. The
 * style paints the panel white with a coloured border and draws each item itself: a gradient side
 * column, separators as thin lines, a framed highlight on the enabled selected item, text set past
 * the column, and an arrow for submenus. The same style widens and heightens items so the column
 * and the text fit.
 */
#include "shell/qt/uni_hook_menu.h"

#include <QLinearGradient>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "shell/mnemonic.h"
#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"

namespace lumo {

namespace {

// Width of the gradient strip on the left of every item; the text and separators start past it.
constexpr int kSideColumn = 26; // pixels
// Minimum height of a non-separator item.
constexpr int kItemHeight = 22;
const QColor kGradientOne(0, 192, 0);        // 49152
const QColor kSelectedBack(128, 255, 128);   // 8454016
const QColor kSelectedBorder(128, 128, 255); // 16744576
const QColor kSelectedText(0, 0, 255);       // 16711680
const QColor kSideBar(128, 128, 255);        // 16744576
const QColor kText(32, 24, 24);
const QColor kDisabledText(150, 150, 150);
// Name of the dynamic property on each action that holds the unconverted caption.
const char* const kCaptionProperty = "caption";

// What the item shows: one access-key marker, in Vietnamese.
QString shownText(const QString& caption)
{
    // The caption passes through std::string as UTF-8 so singleMnemonic can drop extra markers;
    // vniText then converts only the ASCII runs.
    return vniText(QString::fromStdString(singleMnemonic(caption.toStdString())));
}

class HookMenuStyle : public QProxyStyle {
public:
    // Elements not overridden below are drawn by Fusion, so the menus look alike whatever the
    // application's style is.
    HookMenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelMenu || element == PE_FrameMenu) {
            p->fillRect(option->rect, Qt::white);
            p->setPen(kSideBar);
            // A rectangle drawn with a pen covers one extra pixel right and below, so the
            // rectangle is shrunk by one to keep the border inside.
            p->drawRect(option->rect.adjusted(0, 0, -1, -1));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, p, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Anything other than a menu item with its matching option goes to the base style.
        if (element != CE_MenuItem || !item) {
            QProxyStyle::drawControl(element, option, p, widget);
            return;
        }
        const QRect r = item->rect;
        // Horizontal gradient across the side column only, from the green to a lighter shade of
        // it.
        QLinearGradient side(r.left(), 0, r.left() + kSideColumn, 0);
        side.setColorAt(0, kGradientOne);
        side.setColorAt(1, kGradientOne.lighter(180));
        p->fillRect(QRect(r.left(), r.top(), kSideColumn, r.height()), side);
        p->fillRect(QRect(r.left() + kSideColumn, r.top(), r.width() - kSideColumn, r.height()), Qt::white);

        // Separators get only a one-pixel line, inset 4 px from the column and from the right
        // edge, with no text or highlight.
        if (item->menuItemType == QStyleOptionMenuItem::Separator) {
            const int y = r.center().y();
            p->fillRect(r.left() + kSideColumn + 4, y, r.width() - kSideColumn - 8, 1, kSideBar);
            return;
        }
        // A disabled item never shows the highlight, even when the keyboard rests on it.
        const bool selected = (item->state & State_Selected) && (item->state & State_Enabled);
        if (selected) {
            const QRect box = r.adjusted(1, 0, -2, -1);
            p->fillRect(box, kSelectedBack);
            p->setPen(kSelectedBorder);
            p->drawRect(box);
        }
        p->setPen(!(item->state & State_Enabled) ? kDisabledText : selected ? kSelectedText : kText);
        p->setFont(item->font);
        // The text starts 8 px past the side column and stops 18 px before the right edge, which
        // leaves room for the submenu arrow.
        const QRect text = r.adjusted(kSideColumn + 8, 0, -18, 0);
        p->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic | Qt::TextSingleLine,
                    item->text.section(QLatin1Char('\t'), 0, 0));
        if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
            QStyleOption arrow = *option;
            // A 9-pixel square, 14 px from the right edge and centred vertically: in a 22-pixel
            // item it starts 6 px below the top.
            arrow.rect = QRect(r.right() - 14, r.top() + (r.height() - 9) / 2, 9, 9);
            arrow.palette.setColor(QPalette::ButtonText, selected ? kSelectedText : kText);
            proxy()->drawPrimitive(PE_IndicatorArrowRight, &arrow, p, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type != CT_MenuItem)
            return s;
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Separators are 7 px tall, whatever the base style asks for.
        if (item && item->menuItemType == QStyleOptionMenuItem::Separator)
            return QSize(s.width(), 7);
        // Widened by the side column plus 12 px of padding; raised to at least kItemHeight.
        return QSize(s.width() + kSideColumn + 12, qMax(s.height(), kItemHeight));
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // A one-pixel panel frame and margins, to match the one-pixel border drawn in
        // drawPrimitive.
        if (metric == PM_MenuPanelWidth)
            return 1;
        if (metric == PM_MenuHMargin || metric == PM_MenuVMargin)
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* hookMenuStyle()
{
    // Made once and shared by every UniHookMenu, submenus included.
    static HookMenuStyle* style = new HookMenuStyle;
    return style;
}

} // namespace

UniHookMenu::UniHookMenu(QWidget* parent) : QMenu(parent)
{
    setStyle(hookMenuStyle());
    setFont(tahomaFont());
}

QAction* UniHookMenu::addCaption(const QString& caption)
{
    // A separator also keeps "-" as its caption, so captionOf gives back what was passed in.
    QAction* action = caption == QLatin1String("-") ? addSeparator() : addAction(shownText(caption));
    action->setProperty(kCaptionProperty, caption);
    return action;
}

UniHookMenu* UniHookMenu::addSubMenu(const QString& caption)
{
    // Parented to this menu, so it is deleted with it and found by findChildren; its constructor
    // gives it the shared style and font.
    auto* sub = new UniHookMenu(this);
    sub->setTitle(shownText(caption));
    sub->menuAction()->setProperty(kCaptionProperty, caption);
    addMenu(sub);
    return sub;
}

QString UniHookMenu::captionOf(const QAction* action)
{
    // Gives an empty string for an action that was not added through addCaption or addSubMenu,
    // since the property is then unset.
    return action->property(kCaptionProperty).toString();
}

} // namespace lumo
