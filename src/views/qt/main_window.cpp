/*
 * Builds the program's main board: a frameless, skinned tool window holding the tab strip, two
 * buttons, a status label and thirteen frame slots for the views. The start-up sequence calls the
 * public start-up pieces in order; after that, each tab press runs switchView, which shows and
 * hides frames as viewSwitchOf says, builds the about panel the first time its tab is chosen, runs
 * the tab's registered preparation and moves the two buttons to the end of the Tab order. "Thu
 * Nhỏ" either hides the window or minimises it, as setHideToTaskBar chose, and unminimise undoes
 * that. Closing emits unloaded; a confirmed quit emits quitConfirmed.
 */
#include "views/qt/main_window.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <utility>

#include "art.h"
#include "calendar/date_value.h"
#include "calendar/lunar.h"
#include "platform/qt/url_opener.h"
#include "shell/qt/display_text.h"
#include "shell/qt/ui_fonts.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_label.h"
#include "shell/qt/uni_msg_box.h"
#include "shell/qt/view_layout.h"
#include "shell/qt/win_colour.h"
#include "shell/qt/window_placement.h"
#include "views/qt/link_label.h"
#include "views/web_address.h"
#include "widgets/gradient_panel.h"
#include "widgets/tab_strip.h"

namespace lumo {

namespace {

// The colour the keyed skin treats as transparent; the window background is painted with it too.
constexpr QRgb kColourKey = qRgb(255, 0, 0);
const QColor kStripGreen(199, 255, 199);
const QColor kPanelText(0, 128, 0);
// The strip's rect in the window; kFrameRect is each frame's rect inside the strip, since the
// frames are the strip's children.
const QRect kTabMainRect(52, 96, 419, 233);
const QRect kFrameRect(2, 24, 413, 205);

struct TabSpec {
    const char16_t* caption; // null: the Telex text below
    int width;
};

// Tab 4's caption is stored Telex-typed.
constexpr const char* kFindDayTelex = "Tifm ngafy";
// Widths and captions in strip order; kTabs[0] refits the strip's existing tab 1 and the rest are
// appended as tabs 2 to 7.
constexpr TabSpec kTabs[MainWindow::kTabCount] = {
    {u"L\u1ECBch", 40},
    {u"Lumo", 50},
    {u"Nh\u1ECBp Sinh H\u1ECDc", 85},
    {nullptr, 60},
    {u"H\u1EB9n Gi\u1EDD", 50},
    {u"T\u00E0i Li\u1EC7u", 60},
    {u"T\u00E1c Gi\u1EA3", 50},
};

QString tabCaption(const TabSpec& tab)
{
    // Only the entry with a null caption takes the Telex-typed text, passed through telexText.
    return tab.caption ? QString::fromUtf16(tab.caption) : telexText(QString::fromLatin1(kFindDayTelex));
}

QWidget* makeFrame(QWidget* parent, const QString& tooltip)
{
    // A plain frame filled with the board green at kFrameRect.
    auto* frame = new QFrame(parent);
    frame->setGeometry(kFrameRect);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, winColour(kBoardGreen));
    frame->setPalette(pal);
    frame->setToolTip(tooltip);
    return frame;
}

GradientPanel* makePanel(QWidget* parent, const QString& tooltip)
{
    // A gradient panel ending in the board green at the bottom, with its own green bold Arial
    // text.
    auto* panel = new GradientPanel(parent);
    panel->setGeometry(kFrameRect);
    panel->setColorBottom(winColour(kBoardGreen));
    panel->setForeColor(kPanelText);
    panel->setFont(uiFont(QStringLiteral("Arial"), 8.25, true));
    panel->setToolTip(tooltip);
    return panel;
}

// A plain widget reads as a client area; the window is a frame to screen
// readers, as windows with a title bar are.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object)
{
    // Other classes get null so Qt's own factories handle them.
    if (className == QLatin1String(MainWindow::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// Containers that the later views fill; they start empty.
QWidget* makeSlot(QWidget* parent)
{
    auto* slot = new QWidget(parent);
    // A slot covers its whole parent frame, so positions inside a slot match the frame's.
    slot->setGeometry(parent->rect());
    return slot;
}

} // namespace

// m_skinEdge is declared before m_skin, so it is set first and can choose the skin: a blended edge
// takes the alpha skin, any other edge the colour-keyed picture.
MainWindow::MainWindow(UrlOpener& urlOpener, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_urlOpener(urlOpener),
      m_skinEdge(desktopSkinEdge(art::artScale(qApp->devicePixelRatio()))),
      m_skin(m_skinEdge == SkinEdge::Blended ? art::alphaSkin() : skinPicture(art::skin(), kColourKey))
{
    // The function-local static installs the factory once, however many windows are made.
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleWindow);
        return true;
    }();
    Q_UNUSED(accessible);
    prepareSkinnedWindow(this, m_skinEdge);
    setFixedSize(kSize);
    setFont(tahomaFont());
    setWindowTitle(QStringLiteral("Lich lumo phien ban 1.0"));
    setAccessibleName(QStringLiteral("Lịch Lumo"));
    setWindowIcon(art::windowIcon());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(kColourKey));
    // The background carries the colour key, the same colour the keyed skin is built with.
    setPalette(pal);
    // Controls must come before frames: createFrames parents every frame to m_tabMain, which
    // createControls makes.
    createControls();
    createFrames();
}

GradientPanel* MainWindow::tailieu() const
{
    // The cast holds because createFrames stores a GradientPanel from makePanel in this slot.
    return static_cast<GradientPanel*>(frame(Frame::Tailieu));
}

GradientPanel* MainWindow::gthieu1() const
{
    return static_cast<GradientPanel*>(frame(Frame::Gthieu1));
}

void MainWindow::createControls()
{
    m_tabMain = new TabStrip(this);
    m_tabMain->setGeometry(kTabMainRect);
    m_tabMain->setTabHeight(22);
    m_tabMain->setForeColor(palette().color(QPalette::ButtonText));
    m_tabMain->setForeColorActive(QColor(56, 80, 152));
    m_tabMain->setForeColorHot(QColor(0, 0, 255));
    m_tabMain->setFrameColor(QColor(152, 160, 160));
    m_tabMain->setMaskColor(QColor(255, 0, 255));
    m_tabMain->setFont(uiFont(QStringLiteral("Arial")));
    m_tabMain->setToolTip(QStringLiteral("Lich lumo phien ban 1.0.Mong nhan duoc moi y kien dong gop cua tat ca "
                                         "cac ban de chuong trinh them hoant thien"));
    m_tabMain->setAccessibleName(QStringLiteral("Các thẻ"));
    // Each tab press re-reads the selected tab in switchView.
    connect(m_tabMain, &TabStrip::tabPressed, this, &MainWindow::switchView);

    m_name1 = new UniButton(QStringLiteral("Thu N&ho3"), this);
    m_name1->setGeometry(312, 332, 69, 25);
    m_name1->setToolTip(QStringLiteral("Thuong tru vao khay he thong"));
    connect(m_name1, &QPushButton::clicked, this, &MainWindow::putAway);

    m_cmdquit = new UniButton(QStringLiteral("Thoa1&t"), this);
    m_cmdquit->setGeometry(390, 332, 65, 25);
    m_cmdquit->setToolTip(QStringLiteral("Thoat khoi chuong trinh"));
    connect(m_cmdquit, &QPushButton::clicked, this, &MainWindow::askToQuit);

    m_lblStatus = new UniLabel(QStringLiteral("Chu1c ba5n mo65t nga2y an la2nh!"), this);
    m_lblStatus->setFont(uiFont(QStringLiteral("Verdana"), 8.25, true));
    m_lblStatus->setForeColor(QColor(0, 0, 255));
    m_lblStatus->setAlignment(Qt::AlignCenter);
    m_lblStatus->adjustSize();
    // The label is sized to its text first, then placed by its top-left corner.
    m_lblStatus->move(158, 80);
}

void MainWindow::createFrames()
{
    auto set = [this](Frame which, QWidget* widget) { m_frames[static_cast<size_t>(which)] = widget; };
    // Frames are children of the strip and slots children of their frame, so hiding a frame hides
    // its slots as well.
    QWidget* lich = makeFrame(m_tabMain, QStringLiteral("Tim ngay theo am duong va khoang cach ngay"));
    set(Frame::Lich, lich);
    set(Frame::Lichto0, makeSlot(lich));
    set(Frame::Lichto1, makeSlot(lich));
    set(Frame::List1, makeSlot(lich));
    set(Frame::Lumo, makeFrame(m_tabMain, QStringLiteral("Xem lich lumo cua ngay")));
    QWidget* sinhhoc = makeFrame(m_tabMain, QString());
    set(Frame::Sinhhoc, sinhhoc);
    set(Frame::Frame2, makeSlot(sinhhoc));
    set(Frame::Hengioxnhi, makeFrame(m_tabMain, QStringLiteral("Tinh nang hen gio cao cap")));
    GradientPanel* tailieu = makePanel(m_tabMain, QStringLiteral("Mot so bai viet ve ngay gio tot xau va phong thuy"));
    set(Frame::Tailieu, tailieu);
    set(Frame::Tinhlich, makeSlot(tailieu));
    set(Frame::Cachchon, makeSlot(tailieu));
    set(Frame::Huongnha, makeSlot(tailieu));
    set(Frame::Gthieu1, makePanel(m_tabMain, QStringLiteral("Vai net ve chuong trinh nay")));
}

void MainWindow::createAboutPanel()
{
    // The panel is filled only once; switchView calls this while m_links[0] is still null.
    GradientPanel* about = gthieu1();
    auto* heading = new UniLabel(QStringLiteral("Va2i ne1t ve62 chu7o7ng tri2nh"), about);
    heading->setFont(tahomaFont(9.75, true));
    heading->setForeColor(QColor(150, 24, 18));
    heading->setBullet(QChar(0x25C6), QColor(214, 150, 30));
    heading->adjustSize();
    heading->move(14, 26);

    auto* text = new UniLabel(
        QStringLiteral("Li5ch Lumo la2 cuo61n li5ch a6m du7o7ng tre6n ma1y ti1nh: xem nga2y a6m li5ch, nga2y to61t "
                       "xa61u, gio72 hoa2ng d9a5o, hu7o71ng xua61t ha2nh, nhi5p sinh ho5c va2 he5n gio72 ta81t ma1y. "
                       "Mo5i y1 kie61n d9o1ng go1p xin gu73i ve62 trang nha2 cu3a chu7o7ng tri2nh."),
        about);
    text->setWordWrap(true);
    text->setForeColor(QColor(40, 40, 40));
    text->setGeometry(20, 50, 375, 64);

    const QString home = QString::fromLatin1(kWebAddress);
    // The home address and two pages under it, shown in this order from y = 120 in steps of 18.
    const QString addresses[] = {home, home + QStringLiteral("tai-ve/"), home + QStringLiteral("gop-y/")};
    for (int i = 0; i < 3; ++i) {
        auto* link = new LinkLabel(QUrl(addresses[i]), about);
        QPalette pal = link->palette();
        pal.setColor(QPalette::Link, QColor(0, 0, 255));
        link->setPalette(pal);
        link->adjustSize();
        link->move(20, 120 + 18 * i);
        // LinkLabel only signals; opening the address is left to the UrlOpener.
        connect(link, &LinkLabel::opened, this, [this](const QUrl& url) { m_urlOpener.openUrl(url); });
        // Storing m_links[0] marks the panel as built for switchView's check.
        m_links[i] = link;
    }

    auto* contact = new UniLabel(QStringLiteral("Mo5i tha81c ma81c xin gu73i ve62: lienhe@lichlumo.example"), about);
    contact->setForeColor(QColor(90, 60, 40));
    contact->adjustSize();
    contact->move(20, 180);
    showReadableFocus(about);
}

void MainWindow::hideSearchPanel()
{
    // The search panel is hidden along with the window.
    list1()->hide();
    hide();
}

void MainWindow::showCalendarFrameOnly()
{
    lich()->show();
    for (const Frame f : {Frame::Lumo, Frame::Sinhhoc, Frame::Hengioxnhi, Frame::Tailieu, Frame::Gthieu1})
        frame(f)->hide();
}

void MainWindow::convertToday(const DateValue& today)
{
    // Only the lunar part of the shared state changes; the views read it from state.
    state.lunar = lunar(today);
}

void MainWindow::setUpTabs()
{
    // The strip's tabs are numbered from 1, so kTabs[i] becomes tab i + 1.
    m_tabMain->setTabWidth(1, kTabs[0].width);
    m_tabMain->setTabCaption(1, tabCaption(kTabs[0]));
    for (int i = 1; i < kTabCount; ++i)
        m_tabMain->addTab(kTabs[i].width, tabCaption(kTabs[i]));
    m_tabMain->setBackColor(kStripGreen);
    // The window opens with the keyboard on the selected tab: the arrows
    // switch views, Tab enters the view, and a screen reader names the tab.
    m_tabMain->setFocus();
}

void MainWindow::applyColourKey()
{
    SetLayeredColorKey(this, art::skinShape(), m_skinEdge);
    lower();
}

void MainWindow::setHideToTaskBar(bool toTaskBar)
{
    m_hideToTaskBar = toTaskBar;
    // Only the window-type bits change, so FramelessWindowHint stays; Window shows in the task bar
    // and Tool does not. Qt hides a widget whose flags are set, hence the header's rule to call
    // this before the first show.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | (toTaskBar ? Qt::Window : Qt::Tool));
}

void MainWindow::putAway()
{
    if (m_hideToTaskBar) {
        // On Wayland the minimised state cannot be read back later, so it is recorded here for
        // unminimise.
        showMinimized();
        m_minimisedOnWayland = onWayland();
    } else {
        hide();
    }
}

void MainWindow::unminimise()
{
    // std::exchange reads and clears the flag in one step; hiding first makes the caller's next
    // show map a new window.
    if (std::exchange(m_minimisedOnWayland, false))
        hide();
    // Elsewhere, clearing the minimised bit restores the window.
    setWindowState(windowState() & ~Qt::WindowMinimized);
}

void MainWindow::setViewPreparation(int tab, std::function<void()> prepare)
{
    // The array has kTabCount + 1 entries so tabs index it from 1; at() throws std::out_of_range
    // for any tab outside 0..kTabCount.
    m_preparations.at(tab) = std::move(prepare);
}

void MainWindow::switchView()
{
    // A tab number from 1 to kTabCount.
    const int tab = m_tabMain->selectedTab();
    const ViewSwitch change = viewSwitchOf(tab);
    // The about panel is made when first shown: the start-up never shows it.
    if (tab == 7 && !m_links[0])
        createAboutPanel();
    // Shown frames are shown before hidden ones are hidden.
    for (const Frame f : change.shown)
        frame(f)->show();
    for (const Frame f : change.hidden)
        frame(f)->hide();
    // The check skips tabs without a preparation; calling an empty std::function would throw
    // std::bad_function_call.
    if (tab >= 1 && tab <= kTabCount && m_preparations[tab])
        m_preparations[tab]();
    // Views made just now by the switch or the preparation would otherwise follow the buttons in
    // the Tab order.
    keepButtonsLast();
}

void MainWindow::keepButtonsLast()
{
    // The views are made after the buttons, some only when first shown.
    QWidget* last = previousInFocusChain();
    // The window's previous widget in its circular focus chain is the chain's last; walking back
    // past the two buttons and widgets Tab cannot stop on finds the views' last tab stop.
    while (last != this && (last == m_name1 || last == m_cmdquit || !(last->focusPolicy() & Qt::TabFocus)))
        last = last->previousInFocusChain();
    // The chain holds no other tab stop, so there is nothing to order.
    if (last == this)
        return;
    // Each setTabOrder puts its second widget straight after its first: last stop, then "Thu Nhỏ",
    // then "Thoát".
    setTabOrder(last, m_name1);
    setTabOrder(m_name1, m_cmdquit);
}

void MainWindow::askToQuit()
{
    const QString question = QString::fromUtf16(u"Thoát khỏi chương trình không ?");
    // Only an Ok answer emits quitConfirmed; the window stays until a receiver of that signal
    // acts.
    if (UniMsgBox(this, question, QString::fromUtf16(u"Hỏi"), MsgBox::Question) == MsgResult::Ok)
        emit quitConfirmed();
}

void MainWindow::showEvent(QShowEvent* event)
{
    // Views may have added tab stops since the last switch, so the order is fixed again before
    // each show.
    keepButtonsLast();
    QWidget::showEvent(event);
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The skin image is drawn at the origin over the whole window.
    painter.drawImage(0, 0, m_skin);
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    SetTopMost(this, false);
    // With no title bar to drag, a left press hands the move to the window system; windowHandle()
    // is null until a native window exists.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close is always accepted, so closing by any means emits unloaded.
    event->accept();
    emit unloaded();
}

} // namespace lumo
