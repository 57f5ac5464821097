#include <QDir>
#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include "shell/qt/sys_tray.h"
#include "shell/qt/uni_hook_menu.h"

using namespace lumo;

// What a click on the icon does depends on the panel that reports it: an
// XEmbed tray sends a single click (Trigger) before every double click, a
// StatusNotifierItem panel sends only Trigger (its Activate).
TEST(SysTrayClicks, ShowTheWindowAsThePanelMeansIt)
{
    const struct {
        TrayPanel panel;
        QSystemTrayIcon::ActivationReason reason;
        int shows;
    } cases[] = {
        {TrayPanel::XEmbed, QSystemTrayIcon::Trigger, 0},
        {TrayPanel::XEmbed, QSystemTrayIcon::DoubleClick, 1},
        {TrayPanel::XEmbed, QSystemTrayIcon::Context, 0},
        {TrayPanel::XEmbed, QSystemTrayIcon::MiddleClick, 0},
        {TrayPanel::StatusNotifier, QSystemTrayIcon::Trigger, 1},
        {TrayPanel::StatusNotifier, QSystemTrayIcon::Context, 0},
        {TrayPanel::StatusNotifier, QSystemTrayIcon::MiddleClick, 0},
    };
    for (const auto& c : cases) {
        SysTray tray(QIcon(), c.panel);
        tray.addIcon();
        QSignalSpy shows(&tray, &SysTray::showRequested);
        emit tray.findChild<QSystemTrayIcon*>()->activated(c.reason);
        EXPECT_EQ(shows.count(), c.shows) << "panel " << int(c.panel) << ", reason " << int(c.reason);
    }
}

TEST(SysTrayClicks, NoIconWithoutAPanel)
{
    SysTray tray(QIcon(), TrayPanel::None);
    tray.addIcon();
    EXPECT_FALSE(tray.isIconShown());
    SysTray shown(QIcon(), TrayPanel::XEmbed);
    shown.addIcon();
    EXPECT_TRUE(shown.isIconShown());
}

// At login the panel often comes after the program: the icon is made only
// then (Qt picks its protocol as it makes it), and speaks the protocol of
// the first panel.
TEST(SysTrayClicks, TheIconComesWithTheFirstPanel)
{
    SysTray tray(QIcon(), TrayPanel::None);
    tray.addIcon();
    EXPECT_EQ(tray.findChild<QSystemTrayIcon*>(), nullptr) << "no icon made before a panel";
    tray.setPanel(TrayPanel::StatusNotifier);
    EXPECT_TRUE(tray.isIconShown());
    QSystemTrayIcon* icon = tray.findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);

    // The panel restarts, or another takes over: the same icon stays.
    tray.setPanel(TrayPanel::None);
    tray.setPanel(TrayPanel::XEmbed);
    EXPECT_EQ(tray.findChildren<QSystemTrayIcon*>().size(), 1);
    QSignalSpy shows(&tray, &SysTray::showRequested);
    emit icon->activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(shows.count(), 1) << "the icon still speaks to a StatusNotifierItem panel";

    SysTray removed(QIcon(), TrayPanel::None);
    removed.addIcon();
    removed.removeIcon();
    removed.setPanel(TrayPanel::XEmbed);
    EXPECT_FALSE(removed.isIconShown()) << "a removed icon does not come back with a panel";
}

// The icon carries its theme name only to a StatusNotifierItem panel and
// only when the theme has it; an XEmbed tray gets the picture as given.
TEST(SysTrayIcon, NamedFromTheThemeOnlyForAStatusNotifierPanel)
{
    QTemporaryDir themes;
    ASSERT_TRUE(themes.isValid());
    const QString folder = themes.path() + QStringLiteral("/lumotest/16x16/apps");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile index(themes.path() + QStringLiteral("/lumotest/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=lumotest\nDirectories=16x16/apps\n\n[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    QPixmap picture(16, 16);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/lichlumo.png")));
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("lumotest"));

    QPixmap own(16, 16);
    own.fill(Qt::red);
    struct Case {
        TrayPanel panel;
        const char* themeName;
        const char* shownName; // empty: the picture given
    };
    const Case cases[] = {
        {TrayPanel::StatusNotifier, "lichlumo", "lichlumo"},
        {TrayPanel::StatusNotifier, "not-in-theme", ""},
        {TrayPanel::StatusNotifier, "", ""},
        {TrayPanel::XEmbed, "lichlumo", ""},
    };
    for (const Case& c : cases) {
        SysTray tray(QIcon(own), c.panel, QString::fromLatin1(c.themeName));
        tray.addIcon();
        const QSystemTrayIcon* icon = tray.findChild<QSystemTrayIcon*>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->icon().name(), QString::fromLatin1(c.shownName)) << c.themeName;
        EXPECT_FALSE(icon->icon().isNull()) << c.themeName;
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(theme);
}

namespace {

// The access key of a menu text: the letter after the one "&" (Qt's
// mnemonic), lower-cased; empty without one.
QString accessKey(const QString& text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : QKeySequence(key[0].key()).toString().toLower();
}

// Object names by access key in one menu level, separators and submenus'
// own items left out.
std::map<QString, QStringList> itemsByKey(const QMenu& menu)
{
    std::map<QString, QStringList> byKey;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            byKey[accessKey(action->text())] << action->objectName();
    return byKey;
}

} // namespace

// Each item's key picks it out: a key shared by two items only moves
// between them. The menu keeps the original's item without a key and its
// two shared keys; "Ngày giỗ và Sự kiện" has a key no other item has, and
// no text holds "&&", which a StatusNotifierItem panel shows as "_&".
TEST(SysTrayMenu, AccessKeysAreTheirItemsOwn)
{
    SysTray tray(QIcon(), TrayPanel::None);
    const std::map<QString, QStringList> top = itemsByKey(*tray.menu());
    const std::map<QString, QStringList> original = {
        {QString(), {QStringLiteral("mnuhien")}},
        {QStringLiteral("g"), {QStringLiteral("nmuhengio"), QStringLiteral("mnulichthuong")}},
        {QStringLiteral("t"), {QStringLiteral("aa"), QStringLiteral("mExit")}},
    };
    for (const auto& [key, names] : top) {
        if (original.contains(key))
            EXPECT_EQ(names, original.at(key)) << "key \"" << key.toStdString() << "\"";
        else
            EXPECT_EQ(names.size(), 1) << "key " << key.toStdString() << ": " << names.join(u',').toStdString();
    }
    ASSERT_TRUE(top.contains(QStringLiteral("k")));
    EXPECT_EQ(top.at(QStringLiteral("k")), QStringList{QStringLiteral("mnusukien")});

    const QMenu* advanced = tray.item(QStringLiteral("mnucaocap"))->menu();
    ASSERT_NE(advanced, nullptr);
    const std::map<QString, QStringList> sub = itemsByKey(*advanced);
    EXPECT_FALSE(sub.contains(QString())) << "every item of the submenu has a key";
    for (const auto& [key, names] : sub)
        EXPECT_EQ(names.size(), 1) << "key " << key.toStdString() << ": " << names.join(u',').toStdString();
    EXPECT_FALSE(sub.contains(QStringLiteral("k")));

    for (const QAction* action : tray.menu()->findChildren<QAction*>())
        EXPECT_FALSE(action->text().contains(QStringLiteral("&&"))) << action->objectName().toStdString();
}
