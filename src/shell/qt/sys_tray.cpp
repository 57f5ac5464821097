/*
 * Builds the tray popup menu from a fixed table and wires each entry's trigger to one of the
 * class's request signals. It also manages a tray icon that is made late. addIcon records that an
 * icon is wanted and setPanel records which panel is there; both go through showIcon, which makes
 * the QSystemTrayIcon once both hold and after that only shows it again. The panel the icon was
 * made for is kept in m_iconPanel, and it decides how a click is read. The menu has no parent and
 * is deleted by the destructor, while the icon is a child of the tray object.
 */
#include "shell/qt/sys_tray.h"

#include "shell/qt/uni_hook_menu.h"

namespace lumo {

namespace {

// What an entry does when triggered; None entries, the separators and the submenu's own entry, get
// no connection.
enum class Item { Show, Tab, MonitorOff, FastShutdown, FastRestart, ReleaseMemory, Events, Quit, None };

// One row of the menu table, read in order by createMenu.
struct MenuEntry {
    const char* name;
    const char* caption; // VNI-typed, or UTF-8 for an item of our own; "-" is a separator
    Item item;
    // Tab number sent by tabRequested; read only for Item::Tab.
    int tab;
    // Added to the latest submenu made before it rather than to the top menu, so such rows must
    // follow the submenu's row.
    bool inSubmenu;
};

// clang-format off
constexpr MenuEntry kMenu[] = {
    {"mnuhien",       "Hie65n chu7o7ng tri2nh",          Item::Show,          0, false},
    {"chach2",        "-",                               Item::None,          0, false},
    {"mnutimngay",    "Ti2m nga2&y",                     Item::Tab,           4, false},
    {"nmuhengio",     "He5n &gio72",                     Item::Tab,           5, false},
    {"mnunhipsh",     "Nhi5p &sinh ho5c",                Item::Tab,           3, false},
    {"mnulumo",       "Li5ch &Lumo",                     Item::Tab,           2, false},
    {"mnulichthuong", "Li5ch thu7o72n&g",                Item::Tab,           1, false},
    {"cach",          "-",                               Item::None,          0, false},
    {"mnucaocap",     "Ti1nh na8ng ca&o ca61p",          Item::None,          0, false},
    {"nmutatmh",      "Ta81t ma2n hi2n&h",               Item::MonitorOff,    0, true},
    {"mnushut",       "Ta81t ma1&y nhanh",               Item::FastShutdown,  0, true},
    {"nmuresetnhanh", "Kho73i d9o65ng la5&i nhanh",      Item::FastRestart,   0, true},
    {"nmuram",        "Gia3i &pho1ng bo65 nho71 RAM....", Item::ReleaseMemory, 0, true},
    {"mSep1",         "-",                               Item::None,          0, false},
    {"mnutailieu",    "Ta2i lie65&u",                    Item::Tab,           6, false},
    {"aa",            "&Ta1c gia3",                      Item::Tab,           7, false},
    // "và", not "&&": a panel reading the menu over D-Bus gets only the
    // first "&" turned into its mark, and "&&" would show as "_&". K is the
    // one letter no other item of the menu or its submenu uses.
    {"mnusukien",     "Ngày giỗ và Sự &kiện",            Item::Events,        0, false},
    {"mSep2",         "-",                               Item::None,          0, false},
    {"mExit",         "&Th&oa1t",                        Item::Quit,          0, false},
};
// clang-format on

} // namespace

// The menu is built at once, but the tray icon waits until addIcon is called and a panel is there.
SysTray::SysTray(const QIcon& icon, TrayPanel panel, const QString& themeName, QObject* parent)
    : QObject(parent), m_panel(panel), m_image(icon), m_themeName(themeName), m_menu(new UniHookMenu)
{
    m_menu->setTitle(QStringLiteral("&PopupMenu"));
    createMenu();
}

SysTray::~SysTray()
{
    removeIcon();
    // The menu was made without a parent, so it is deleted here, after the icon that shows it has
    // been hidden.
    delete m_menu;
}

void SysTray::createMenu()
{
    UniHookMenu* submenu = nullptr;
    for (const MenuEntry& entry : kMenu) {
        const QString caption = QString::fromUtf8(entry.caption);
        QAction* action = nullptr;
        // The submenu is recognised by its row name; its own action takes the row's object name
        // like any other item.
        if (entry.name == std::string_view("mnucaocap")) {
            submenu = m_menu->addSubMenu(caption);
            action = submenu->menuAction();
        } else {
            action = (entry.inSubmenu ? submenu : m_menu)->addCaption(caption);
        }
        action->setObjectName(QString::fromLatin1(entry.name));
        const int tab = entry.tab;
        switch (entry.item) {
        case Item::Show: connect(action, &QAction::triggered, this, &SysTray::showRequested); break;
        // The tab is captured by value, so each action emits its own number: the "Ti2m nga2&y" row
        // emits 4.
        case Item::Tab: connect(action, &QAction::triggered, this, [this, tab] { emit tabRequested(tab); }); break;
        case Item::MonitorOff: connect(action, &QAction::triggered, this, &SysTray::monitorOffRequested); break;
        case Item::FastShutdown: connect(action, &QAction::triggered, this, &SysTray::fastShutdownRequested); break;
        case Item::FastRestart: connect(action, &QAction::triggered, this, &SysTray::fastRestartRequested); break;
        case Item::ReleaseMemory: connect(action, &QAction::triggered, this, &SysTray::releaseMemoryRequested); break;
        case Item::Events: connect(action, &QAction::triggered, this, &SysTray::eventsRequested); break;
        case Item::Quit: connect(action, &QAction::triggered, this, &SysTray::quitRequested); break;
        case Item::None: break;
        }
    }
}

void SysTray::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // The panel the icon was made for is used, not the current one, because the icon keeps the
    // protocol it was made with even after setPanel changes m_panel.
    const bool panelActivation = reason == QSystemTrayIcon::Trigger && m_iconPanel == TrayPanel::StatusNotifier;
    if (reason == QSystemTrayIcon::DoubleClick || panelActivation)
        emit showRequested();
}

void SysTray::addIcon()
{
    // The wish is kept, so a panel that comes later through setPanel still gets the icon.
    m_wanted = true;
    showIcon();
}

void SysTray::setPanel(TrayPanel panel)
{
    m_panel = panel;
    showIcon();
}

void SysTray::showIcon()
{
    // Where no panel exists Qt would only warn (on Wayland) and show
    // nothing, and would settle on a protocol before the panel comes.
    if (!m_wanted || m_panel == TrayPanel::None)
        return;
    // The icon is made only once; later calls only show it, so its protocol stays the one of the
    // panel present at that moment.
    if (!m_icon) {
        // Only a StatusNotifierItem panel reads the name, so only then is
        // the theme searched: the search took a fifth of the start-up.
        const bool byName = m_panel == TrayPanel::StatusNotifier && !m_themeName.isEmpty();
        m_icon = new QSystemTrayIcon(byName ? QIcon::fromTheme(m_themeName, m_image) : m_image, this);
        // Recorded apart from m_panel so onActivated can read clicks by the icon's own protocol.
        m_iconPanel = m_panel;
        m_icon->setToolTip(QString::fromLatin1(kTip));
        m_icon->setContextMenu(m_menu);
        connect(m_icon, &QSystemTrayIcon::activated, this, &SysTray::onActivated);
    }
    m_icon->show();
}

void SysTray::removeIcon()
{
    m_wanted = false;
    // The icon object is kept and only hidden, so a later addIcon shows the same icon with its
    // original protocol.
    if (m_icon)
        m_icon->hide();
}

bool SysTray::isIconShown() const
{
    // False before the icon is first made.
    return m_icon && m_icon->isVisible();
}

QAction* SysTray::item(const QString& name) const
{
    // findChildren searches recursively, so the submenu's items are found too; the row names in
    // the table are distinct.
    for (QAction* action : m_menu->findChildren<QAction*>())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

} // namespace lumo
