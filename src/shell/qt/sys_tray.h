#pragma once

#include <QObject>

class QAction;
class QIcon;
class QSystemTrayIcon;

namespace lumo {

class UniHookMenu;

// The notification-area icon and its popup menu. A double click or the
// first menu item asks for the main window; the other items ask for a tab
// or a tool, or to quit. A single click does nothing.
class SysTray : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kTip = "Lich Lumo Ver 1.0";

    explicit SysTray(const QIcon& icon, QObject* parent = nullptr);
    ~SysTray() override;

    void addIcon();
    // Safe to call again once the icon is gone.
    void removeIcon();
    bool isIconShown() const;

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
    void quitRequested();

private:
    void createMenu();

    UniHookMenu* m_menu;
    QSystemTrayIcon* m_icon;
};

} // namespace lumo
