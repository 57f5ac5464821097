/*
 * Builds the articles panel over the given widget, where three checkable picture buttons in one
 * exclusive group each show one of three articles, and only the chosen article's box stays
 * visible. The year article and the day-choosing article sit in scroll areas. The building article
 * is a label inside the plain widget m_huongnha, moved by the up and down buttons. Its top is kept
 * in m_xuatxuTop in twips and stepped by articleScrollUp and articleScrollDown. The constructor
 * ends by showing the year article, so the panel always opens on it.
 */
#include "almanac/qt/articles_panel.h"

#include <algorithm>

#include <QButtonGroup>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

#include "almanac/articles.h"
#include "almanac/qt/almanac_pictures.h"
#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/view_layout.h"
#include "shell/qt/win_colour.h"
#include "views/article_scroll.h"

namespace lumo {

namespace {

// The palette's Window colour is painted behind the widget only once auto-fill is switched on, so
// both steps are needed.
void fillBack(QWidget* w, const QColor& color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

// m_xuatxuTop starts at kArticleTopStart; the building label is first placed there and the scroll
// buttons step from that value.
ArticlesPanel::ArticlesPanel(QWidget* panel) : QWidget(panel), m_xuatxuTop(kArticleTopStart)
{
    setGeometry(panel->rect());

    auto* heading = new UniLabel(QStringLiteral("Mo65t so61 ba2i vie61t lie6n quan"), this);
    heading->setObjectName(QStringLiteral("UniLabel23"));
    heading->setGeometry(twipsRect(2100, 30, 2400, 255));
    heading->setBullet(QChar(0x25C6), QColor(192, 192, 0));

    auto* column = new QLabel(this);
    column->setObjectName(QStringLiteral("Label23"));
    column->setGeometry(twipsRect(60, 330, 885, 2655));
    column->setFrameShape(QFrame::Box);
    fillBack(column, winColour(kBoardGreen));

    m_option3 = addOption(180, 390, 675, 585, 0, "Xem cac thong tin co ban ve nam nay(se duoc cap nhat thuong xuyen)",
                          QStringLiteral("Na8m nay"), twipsRect(90, 1050, 810, 195));
    m_option4 = addOption(150, 1260, 705, 615, 1, "Xay dung nha theo thuyet phong thuy", QStringLiteral("Xa6y Du75ng"),
                          twipsRect(60, 1920, 885, 195));
    m_option5 = addOption(180, 2130, 675, 585, 2, "Cach chon ngay tot", QStringLiteral("Cho5n nga2y"),
                          twipsRect(60, 2730, 885, 195));
    auto* group = new QButtonGroup(this);
    // A QButtonGroup is exclusive by default: checking one option unchecks the other two.
    for (QAbstractButton* option : {m_option3, m_option4, m_option5})
        group->addButton(option);

    // The option's accessible name is its caption text, set in addOption, so the scroll area is
    // announced by the same words as its button.
    m_tinhlich = addScrolledArticle(twipsRect(990, 300, 5115, 2745), kYearArticle, m_option3->accessibleName());
    m_tinhlich->setObjectName(QStringLiteral("tinhlich"));

    m_huongnha = new QWidget(this);
    m_huongnha->setObjectName(QStringLiteral("huongnha"));
    m_huongnha->setGeometry(twipsRect(990, 330, 5175, 2685));
    fillBack(m_huongnha, winColour(kBoardGreen));
    // The label's top comes from m_xuatxuTop, so its first position agrees with the scroll state
    // that scrollBy steps from.
    m_xuatxu = addArticle(m_huongnha, twipsRect(0, m_xuatxuTop, 4845, 5685), kBuildingArticle);
    m_xuatxu->setObjectName(QStringLiteral("xuatxu"));
    // The label grows to the height its wrapped text needs at its width, and never below the given
    // box, so moving it up uncovers the rest of the text instead of empty space.
    m_xuatxu->resize(m_xuatxu->width(), std::max(m_xuatxu->height(), m_xuatxu->heightForWidth(m_xuatxu->width())));
    m_up = new UniButton(m_huongnha);
    m_up->setGeometry(twipsRect(4830, 0, 285, 405));
    m_down = new UniButton(m_huongnha);
    m_down->setGeometry(twipsRect(4830, 2190, 285, 405));
    for (UniButton* button : {m_up, m_down}) {
        // scrollArrow(true) gives the up arrow only to m_up; both icons are drawn at 16 by 16
        // pixels.
        button->setIcon(scrollArrow(button == m_up));
        button->setIconSize(QSize(16, 16));
    }
    m_up->setAccessibleName(vniText(QStringLiteral("Cuo65n le6n")));
    m_down->setAccessibleName(vniText(QStringLiteral("Cuo65n xuo61ng")));
    m_up->setObjectName(QStringLiteral("UniButton1"));
    m_down->setObjectName(QStringLiteral("UniButton2"));

    m_cachchon = addScrolledArticle(twipsRect(930, 300, 5235, 2745), kChoosingDayArticle, m_option5->accessibleName());
    m_cachchon->setObjectName(QStringLiteral("cachchon"));
    showReadableFocus(this);

    connect(m_option3, &QAbstractButton::clicked, this, [this] { showArticle(m_tinhlich); });
    connect(m_option4, &QAbstractButton::clicked, this, [this] { showArticle(m_huongnha); });
    connect(m_option5, &QAbstractButton::clicked, this, [this] { showArticle(m_cachchon); });
    connect(m_up, &QAbstractButton::clicked, this, [this] { scrollBy(true); });
    connect(m_down, &QAbstractButton::clicked, this, [this] { scrollBy(false); });
    showYearArticle();
}

// Places a checkable, auto-raised tool button and its caption as a separate label at captionPlace.
// The icon fills the button less 6 pixels each way. `picture` is cast to ArticlePicture (0, 1 and
// 2 here). The button's accessible name is the caption's text, so it is named by the words under
// it.
QAbstractButton* ArticlesPanel::addOption(int x, int y, int width, int height, int picture, const char* tip,
                                          const QString& caption, const QRect& captionPlace)
{
    auto* option = new QToolButton(this);
    option->setCheckable(true);
    option->setAutoRaise(true);
    option->setGeometry(twipsRect(x, y, width, height));
    option->setIconSize(option->size() - QSize(6, 6));
    option->setIcon(articlePicture(static_cast<ArticlePicture>(picture), option->iconSize()));
    option->setToolTip(QString::fromLatin1(tip));
    option->setFocusPolicy(Qt::StrongFocus);
    auto* label = new UniLabel(caption, this);
    label->setGeometry(captionPlace);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    option->setAccessibleName(label->text());
    return option;
}

// An 8.25 point Arial label, word-wrapped and aligned top-left, made from Latin-1 text; a null
// parent leaves it for a scroll area to adopt.
UniLabel* ArticlesPanel::addArticle(QWidget* parent, const QRect& place, const char* vni)
{
    auto* article = new UniLabel(QString::fromLatin1(vni), parent);
    article->setFont(uiFont(QStringLiteral("Arial"), 8.25));
    article->setGeometry(place);
    article->setWordWrap(true);
    article->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makeReadable(article);
    return article;
}

// Because widgetResizable is on and the horizontal bar is off, the area keeps the label at its
// viewport's width, so the text wraps and only a vertical bar can appear.
UniLabel* ArticlesPanel::addScrolledArticle(const QRect& place, const char* vni, const QString& name)
{
    // Longer than its box in our fonts: a scroll bar comes when needed.
    auto* area = new QScrollArea(this);
    area->setGeometry(place);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    // A stop of its own: the arrows scroll the article there.
    area->setAccessibleName(name);
    // The second selector matches the widget inside the viewport, the article itself, so the
    // panel's background shows through both the area and the label.
    area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    UniLabel* article = addArticle(nullptr, QRect(QPoint(), place.size()), vni);
    area->setWidget(article);
    return article;
}

// setChecked does not emit clicked, so the article is shown directly rather than through the
// option's connection.
void ArticlesPanel::showYearArticle()
{
    m_option3->setChecked(true);
    showArticle(m_tinhlich);
}

void ArticlesPanel::showArticle(QWidget* article)
{
    // A scrolled label's parent is the viewport and its grandparent the QScrollArea, so that area
    // is what gets hidden. m_huongnha has no such grandparent and is hidden itself.
    const auto boxOf = [](QWidget* w) {
        auto* area = qobject_cast<QScrollArea*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        return area ? static_cast<QWidget*>(area) : w;
    };
    for (QWidget* each : {static_cast<QWidget*>(m_tinhlich), m_huongnha, static_cast<QWidget*>(m_cachchon)})
        boxOf(each)->setVisible(each == article);
}

// A negative top is converted by its magnitude and then negated, so -3570 gives -twips(3570),
// mirroring the conversion of 3570.
void ArticlesPanel::scrollBy(bool up)
{
    m_xuatxuTop = up ? articleScrollUp(m_xuatxuTop) : articleScrollDown(m_xuatxuTop);
    m_xuatxu->move(0, m_xuatxuTop >= 0 ? twips(m_xuatxuTop) : -twips(-m_xuatxuTop));
}

} // namespace lumo
