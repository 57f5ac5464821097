#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

#include "platform/qt/tray_panel.h"

class QAction;

namespace lumo {

class UniHookMenu;

// The notification-area icon and its popup menu. A double click or the
// first menu item asks for the main window; the other items ask for a tab
// or a tool, or to quit. On an XEmbed tray a single click does nothing; a
// StatusNotifierItem panel has no double click, so its activation (a plain
// click there) asks for the window. Without a panel no icon is shown; the
// icon is made when one comes, since Qt picks the icon's protocol as it
// makes the icon. A StatusNotifierItem panel draws the icon by its name in
// the desktop's icon theme when the theme has it; an XEmbed tray draws the
// picture given.
class SysTray : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kTip = "Lich Lumo Ver 1.0";

    // `themeName`: the icon's name in the icon theme; empty: none.
    SysTray(const QIcon& icon, TrayPanel panel, const QString& themeName = {}, QObject* parent = nullptr);
    ~SysTray() override;

    void addIcon();
    // Safe to call again once the icon is gone.
    void removeIcon();
    bool isIconShown() const;
    TrayPanel panel() const { return m_panel; }
    // The panel came, changed or went. A wanted icon is shown when the
    // first panel comes; once made, it keeps its protocol, and Qt itself
    // brings it back to a restarted panel.
    void setPanel(TrayPanel panel);

    UniHookMenu* menu() const { return m_menu; }
    // The menu item named as in the menu table (e.g. "mnuhien"), or null.
    QAction* item(const QString& name) const;

signals:
    void showRequested();
    void tabRequested(int tab);
    void monitorOffRequested();
    void fastShutdownRequested();
    void fastRestartRequested();
    void releaseMemoryRequested();
    void eventsRequested();
    void quitRequested();

private:
    void createMenu();
    void onActivated(QSystemTrayIcon::ActivationReason reason);
    void showIcon();

    TrayPanel m_panel;
    TrayPanel m_iconPanel = TrayPanel::None; // the protocol the icon was made for
    QIcon m_image;
    QString m_themeName;
    UniHookMenu* m_menu;
    QSystemTrayIcon* m_icon = nullptr; // made when wanted and a panel is there
    bool m_wanted = false;
};

} // namespace lumo
