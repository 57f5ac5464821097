/*
 * Drives a whole Application through a fake service set and checks its behaviour end to end. This
 * covers the numbered start-up steps, the single-instance notice, tray and no-tray modes, signal
 * handling, the tray menu, the events window, reminders, day marks, the midnight and time-jump
 * updates of today, and quitting. Each test gets the App fixture's fresh lock folder and fakes, so
 * guards and fake state never leak between tests. Modal boxes are answered through whenModal or
 * answerBox watchers that must be in place before the action that opens them. Tests that seed the
 * events file wrap the user folders in UserFolder so the program reads a temporary copy.
 */
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "almanac/qt/almanac_view.h"
#include "app/application.h"
#include "app/calendar_views.h"
#include "app/event_queue.h"
#include "app/fake_app_services.h"
#include "events/event_store.h"
#include "events/qt/event_editor.h"
#include "events/qt/events_window.h"
#include "platform/posix_file_system.h"
#include "shell/qt/sys_tray.h"
#include "shell/qt/uni_button.h"
#include "shell/qt/uni_hook_menu.h"
#include "support/modal.h"
#include "support/temp_folder.h"
#include "views/qt/calendar_view.h"
#include "views/qt/day_card_view.h"
#include "views/qt/day_cell.h"
#include "views/qt/main_window.h"
#include "views/qt/splash.h"
#include "widgets/tab_strip.h"

using namespace lumo;

namespace {

// Fixture shared by most tests: a private lock folder for the single-instance guard, the fake
// services, the application under test and the start-up steps it reported, in the order reported.
struct App : ::testing::Test {
    QTemporaryDir lockFolder;
    FakeAppServices fakes;
    std::unique_ptr<Application> app;
    std::vector<int> steps;

    // The application is built but not started, so a test can install step hooks or replace it
    // through makeApp before calling start.
    App() { makeApp(testSettings(lockFolder.path())); }
    // Replaces any earlier application; the trace must be set again on each new one, otherwise
    // steps would stay empty for it.
    void makeApp(AppSettings settings)
    {
        app = std::make_unique<Application>(fakes.services(), std::move(settings));
        app->startup().setTrace([this](int step) { steps.push_back(step); });
    }
    // Counts tab presses that leave the given tab selected while act runs; presses of other tabs
    // are not counted.
    int tabPresses(int tab, std::function<void()> act)
    {
        int presses = 0;
        // The lambda captures presses by reference, so the connection is removed before returning;
        // left connected, a later press would write to a dead local.
        auto c = QObject::connect(app->mainWindow()->tabMain(), &TabStrip::tabPressed,
                                  [&] { presses += app->mainWindow()->tabMain()->selectedTab() == tab; });
        act();
        QObject::disconnect(c);
        return presses;
    }
};

// Looks through all top-level widgets, since the splash is its own window and not a child of the
// main window.
bool anySplashVisible()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Splash*>(w) && w->isVisible())
            return true;
    return false;
}

TEST_F(App, StartsInOrderAndShowsTheCalendarTab)
{
    std::vector<int> order;
    // Hooks on steps 15 and 16 record their order; step 16 stores its number negated if no splash
    // is visible at that moment, so a missing splash shows up as -16.
    app->startup().setStep(15, [&] { order.push_back(15); });
    app->startup().setStep(16, [&] { order.push_back(anySplashVisible() ? 16 : -16); });
    ASSERT_TRUE(app->start());
    // Every one of the 18 steps must be traced once and in sequence; the hooks above do not change
    // the trace.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(order, (std::vector<int>{15, 16})) << "the splash is up while the views load";
    EXPECT_FALSE(anySplashVisible());
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Lich lumo phien ban 1.0"));

    MainWindow* window = app->mainWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->tabMain()->selectedTab(), 1);
    EXPECT_TRUE(window->lich()->isVisibleTo(window));
    EXPECT_FALSE(window->list1()->isVisibleTo(window));
    EXPECT_EQ(window->state.lunar, (LunarDate{2024, 2, 6, false})) << "today by the clock: 15 March 2024";
    EXPECT_TRUE(app->tray()->isIconShown());
}

TEST_F(App, FailingStepApologisesAndEnds)
{
    // A step that throws must stop the start: the trace ends at the failing step and the apology
    // box is answered with Yes.
    app->startup().setStep(12, [] { throw std::runtime_error("broken"); });
    bool started = true;
    const SeenBox seen = answerBox([&] { started = app->start(); }, kYes);
    const QStringList lines = seen.text.split(QLatin1Char('\n'));
    EXPECT_FALSE(started);
    EXPECT_EQ(steps.back(), 12);
    EXPECT_EQ(seen.title, QString::fromUtf16(u"Xin lỗi huynh đệ"));
    // The apology has exactly four lines; only the first is compared in full and the last is
    // checked by what it contains and how it ends.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString::fromUtf16(u"Do trình độ tại hạ còn non kém nên đã xảy ra lỗi"));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("https://lichlumo.example/"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(QString::fromUtf16(u" để tải về máy")));
    EXPECT_TRUE(app->hasEnded());
    // After the failed start the tray object is gone, not just hidden.
    EXPECT_EQ(app->tray(), nullptr);
}

TEST_F(App, SecondStartShowsTheNoticeAndAddsNoIcon)
{
    // The first application holds the guard in the shared lock folder, so the second one, built on
    // the same folder, is refused.
    ASSERT_TRUE(app->start());
    app->mainWindow()->hide();

    Application second(fakes.services(), testSettings(lockFolder.path()));
    bool started = true;
    const SeenBox seen = answerBox([&] { started = second.start(); }, kYes);
    EXPECT_FALSE(started);
    EXPECT_EQ(second.tray(), nullptr);
    EXPECT_EQ(second.mainWindow(), nullptr);
    EXPECT_EQ(seen.title, QString::fromUtf16(u"Thông báo"));
    EXPECT_EQ(seen.text, QString::fromUtf16(u"Chương trình đã được kích hoạt rồi!\n"
                                            u"Nó đang thường trú dưới khay hệ thống!"));
}

// Builds settings with no tray panel and the given wait before the program decides that no tray
// will come.
AppSettings noTraySettings(const QString& lockFolder, std::chrono::milliseconds grace)
{
    AppSettings settings = testSettings(lockFolder, TrayPanel::None);
    settings.noTrayGrace = grace;
    return settings;
}

TEST_F(App, WithoutATraySaysSoOnceAndHidesToTheTaskBar)
{
    // With a 50 ms grace the notice comes only after the event loop has run that long, hence the
    // wait for it below.
    makeApp(noTraySettings(lockFolder.path(), std::chrono::milliseconds(50)));
    int notices = 0;
    QString title;
    QString text;
    {
        // The watcher answers the notice with Yes and records its title and text; it stays active
        // only inside this block.
        const auto watch = whenModal<QMessageBox>([&](QMessageBox* box) {
            ++notices;
            title = box->windowTitle();
            text = box->text();
            buttonWithText(box, kYes)->click();
        });
        ASSERT_TRUE(app->start());
        ASSERT_TRUE(waitUntil([&] { return notices == 1; }));
    }
    EXPECT_EQ(title, QString::fromUtf16(u"Thông báo"));
    EXPECT_EQ(text, QString::fromUtf16(u"Không tìm thấy khay hệ thống trên màn hình này.\n"
                                       u"Nút \"Thu Nhỏ\" sẽ thu chương trình xuống thanh tác vụ."));
    {
        // A second watcher rejects any further box; draining the pending events gives a late
        // repeat of the notice its chance to appear.
        const auto again = whenModal<QMessageBox>([&](QMessageBox* box) {
            ++notices;
            box->reject();
        });
        ASSERT_TRUE(drainEvents());
        EXPECT_EQ(notices, 1) << "said once";
    }

    MainWindow* window = app->mainWindow();
    EXPECT_FALSE(app->tray()->isIconShown());
    EXPECT_EQ(window->windowType(), Qt::Window) << "an ordinary window, listed in the task bar";
    // Without a tray the hide button minimises the window instead of hiding it, so it stays
    // visible.
    window->name1()->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMinimized());

    // A second start brings the minimised window back.
    Application second(fakes.services(), testSettings(lockFolder.path(), TrayPanel::None));
    bool started = true;
    // Here the second start's notice says the window will come back, and the minimised window must
    // be restored afterwards.
    const SeenBox seen = answerBox([&] { started = second.start(); }, kYes);
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.text, QString::fromUtf16(u"Chương trình đã được kích hoạt rồi!\n"
                                            u"Cửa sổ của nó sẽ hiện lại trên màn hình!"))
        << "no tray to name";
    EXPECT_FALSE(started);
    EXPECT_TRUE(waitUntil([&] { return !window->isMinimized(); }));
}

// At login the program often starts before the panel: one that comes
// within the grace period gets the icon, the window hides to it, and no
// notice is given.
TEST_F(App, ATrayThatComesWithinTheGraceGetsTheIconAndNoNotice)
{
    // A grace of none: the check is due at the first turn of the event loop,
    // and the panel comes before it.
    makeApp(noTraySettings(lockFolder.path(), std::chrono::milliseconds(0)));
    // The grace of zero still lets the tray panel arrive before the check runs, because the check
    // waits for the event loop and trayPanelChanged is called directly before it turns.
    ASSERT_TRUE(app->start());
    MainWindow* window = app->mainWindow();
    EXPECT_FALSE(app->tray()->isIconShown());
    EXPECT_EQ(window->windowType(), Qt::Window);

    // A tray that appears turns the icon on and changes the window type to Qt::Tool while it is
    // still shown.
    app->trayPanelChanged(TrayPanel::XEmbed);
    EXPECT_TRUE(app->tray()->isIconShown());
    EXPECT_EQ(window->windowType(), Qt::Tool) << "kept out of the task bar now";
    EXPECT_TRUE(window->isVisible()) << "the new window type did not hide it";
    {
        int notices = 0;
        const auto watch = whenModal<QMessageBox>([&](QMessageBox* box) {
            ++notices;
            box->reject();
        });
        // No notice may come once the event loop runs, since the tray arrived in time.
        ASSERT_TRUE(drainEvents());
        EXPECT_EQ(notices, 0);
    }
    window->name1()->click();
    EXPECT_FALSE(window->isVisible()) << "hidden to the tray";

    // The panel goes: a hide goes to the task bar again, and a second start
    // brings the window back.
    app->trayPanelChanged(TrayPanel::None);
    // Losing the panel turns the window back into Qt::Window but does not show it; the second
    // start is then the way to bring it back.
    EXPECT_EQ(window->windowType(), Qt::Window);
    EXPECT_FALSE(window->isVisible()) << "a hidden window stays hidden";
    Application second(fakes.services(), testSettings(lockFolder.path(), TrayPanel::None));
    EXPECT_EQ(answerBox([&] { EXPECT_FALSE(second.start()); }, kYes).count, 1);
    EXPECT_TRUE(waitUntil([&] { return window->isVisible(); }));
}

TEST_F(App, WithATrayTheHideButtonHidesTheWindow)
{
    ASSERT_TRUE(app->start());
    MainWindow* window = app->mainWindow();
    // With a tray the main window starts as Qt::Tool, and the hide button hides it fully while the
    // icon stays.
    EXPECT_EQ(window->windowType(), Qt::Tool) << "kept out of the task bar";
    window->name1()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(app->tray()->isIconShown());
}

// The session's end (SIGTERM), a lost terminal (SIGHUP) and Ctrl+C run the
// end sequence and give the single-instance guard back.
TEST(AppSignals, EndTheProgramCleanly)
{
    // Each signal gets its own lock folder and fakes, so a guard left by one round cannot make the
    // next start fail.
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        QTemporaryDir lockFolder;
        FakeAppServices fakes;
        {
            Application app(fakes.services(), testSettings(lockFolder.path()));
            ASSERT_TRUE(app.start());
            ASSERT_TRUE(app.tray()->isIconShown());
            // The handler only starts the ending, so the test waits for the event loop to finish
            // it.
            std::raise(number);
            ASSERT_TRUE(waitUntil([&] { return app.hasEnded(); }));
            EXPECT_FALSE(app.mainWindow()->isVisible());
            EXPECT_EQ(app.tray(), nullptr);
            // A new guard on the same folder must be acquired while the ended application object
            // still exists.
            SingleInstance next(lockFolder.path());
            EXPECT_TRUE(next.tryAcquire()) << "the guard is given back at once";
        }
        // Checked after the application is destroyed: its handler must be removed and the default
        // disposition restored.
        struct sigaction after = {};
        sigaction(number, nullptr, &after);
        EXPECT_EQ(after.sa_handler, SIG_DFL) << "the default handler is back";
    }
}

TEST(AppSignals, AnIgnoredHangUpStaysIgnored)
{
    // SIGHUP is set to ignored before the start; the application must keep that disposition, so a
    // raised SIGHUP does not end it.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before = {};
    sigaction(SIGHUP, &ignore, &before);
    QTemporaryDir lockFolder;
    FakeAppServices fakes;
    {
        Application app(fakes.services(), testSettings(lockFolder.path()));
        ASSERT_TRUE(app.start());
        std::raise(SIGHUP);
        ASSERT_TRUE(drainEvents());
        EXPECT_FALSE(app.hasEnded());
        // The sequence is ended by hand, because the signal did not end it.
        app.endSequence();
    }
    // Restores the disposition found before the test so later tests see the usual one.
    sigaction(SIGHUP, &before, nullptr);
}

TEST_F(App, TrayMenuItemsInOrder)
{
    ASSERT_TRUE(app->start());
    struct Item {
        const char* name;
        // An empty text marks an entry that must be a separator; its text is not compared.
        const char16_t* shown; // empty: separator
    };
    const Item top[] = {
        {"mnuhien", u"Hiện chương trình"},
        {"chach2", u""},
        {"mnutimngay", u"Tìm ngà&y"},
        {"nmuhengio", u"Hẹn &giờ"},
        {"mnunhipsh", u"Nhịp &sinh học"},
        {"mnulumo", u"Lịch &Lumo"},
        {"mnulichthuong", u"Lịch thườn&g"},
        {"cach", u""},
        {"mnucaocap", u"Tính năng ca&o cấp"},
        {"mSep1", u""},
        {"mnutailieu", u"Tài liệ&u"},
        {"aa", u"&Tác giả"},
        {"mnusukien", u"Ngày giỗ và Sự &kiện"}, // after the view items, before quitting
        {"mSep2", u""},
        {"mExit", u"&Thoát"}, // one access key: panels show a second "&" as text
    };
    const Item sub[] = {
        {"nmutatmh", u"Tắt màn hìn&h"},
        {"mnushut", u"Tắt má&y nhanh"},
        {"nmuresetnhanh", u"Khởi động lạ&i nhanh"},
        {"nmuram", u"Giải &phóng bộ nhớ RAM...."},
    };
    // Generic so it takes both tables; a failed size check returns from the lambda only, and the
    // caller goes on to the next check.
    const auto check = [](const QList<QAction*>& actions, const auto& expected) {
        ASSERT_EQ(actions.size(), qsizetype(std::size(expected)));
        for (qsizetype i = 0; i < actions.size(); ++i) {
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(expected[i].name));
            const QString shown = QString::fromUtf16(expected[i].shown);
            EXPECT_EQ(actions[i]->isSeparator(), shown.isEmpty());
            if (!shown.isEmpty()) {
                EXPECT_EQ(actions[i]->text(), shown);
            }
        }
    };
    UniHookMenu* menu = app->tray()->menu();
    check(menu->actions(), top);
    // The advanced item must carry a submenu, and its four entries are checked the same way.
    QMenu* advanced = app->tray()->item(QStringLiteral("mnucaocap"))->menu();
    ASSERT_NE(advanced, nullptr);
    check(advanced->actions(), sub);
    // The exit item's caption as seen through UniHookMenu differs from its action text and is
    // compared as it stands.
    EXPECT_EQ(UniHookMenu::captionOf(app->tray()->item(QStringLiteral("mExit"))), QStringLiteral("&Th&oa1t"));
}

TEST_F(App, MenuItemsShowTheWindowOnTheirTabEvenWhenAlreadyThere)
{
    ASSERT_TRUE(app->start());
    struct MenuTab {
        const char* name;
        int tab;
    };
    // Menu item names paired with the tab each must select; several items can lead to the same
    // tab, as tab 5 does here.
    constexpr MenuTab items[] = {{"mnutimngay", 4},    {"nmuhengio", 5},  {"mnunhipsh", 3}, {"mnulumo", 2},
                                 {"mnulichthuong", 1}, {"mnutailieu", 6}, {"aa", 7},        {"nmuram", 5}};
    for (const MenuTab& item : items) {
        // Two rounds per item: in the second the tab is already selected, yet the press must still
        // happen exactly once and the window must be shown again.
        for (int round = 0; round < 2; ++round) {
            // Hidden before each trigger so the check also proves the item shows the window.
            app->mainWindow()->hide();
            const int presses =
                tabPresses(item.tab, [&] { app->tray()->item(QString::fromLatin1(item.name))->trigger(); });
            EXPECT_EQ(presses, 1) << item.name << " round " << round;
            EXPECT_TRUE(app->mainWindow()->isVisible()) << item.name;
            EXPECT_EQ(app->mainWindow()->tabMain()->selectedTab(), item.tab);
        }
    }
}

TEST_F(App, ShowItemMakesTheWindowTopmostAndAPressOnTheSkinUndoesIt)
{
    ASSERT_TRUE(app->start());
    app->mainWindow()->hide();
    // The show item brings the window back with the stay-on-top flag set.
    app->tray()->item(QStringLiteral("mnuhien"))->trigger();
    MainWindow* window = app->mainWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // A right press at a point inside the window's skin clears the flag but leaves the window
    // shown.
    QTest::mousePress(window, Qt::RightButton, {}, QPoint(257, 365));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->isVisible());
}

// A temporary folder in place of the user's, named by the environment
// variable (XDG_DATA_HOME, XDG_STATE_HOME), as long as the object lives.
class UserFolder {
public:
    // Saves the variable's old value and whether it was set at all, so the destructor can tell an
    // empty value from an absent one.
    explicit UserFolder(const char* variable = "XDG_DATA_HOME")
        : m_variable(variable), m_before(qgetenv(variable)), m_wasSet(qEnvironmentVariableIsSet(variable))
    {
        // Runs after all members are built, so the temporary folder already exists when its path
        // is put in the environment.
        qputenv(m_variable, QByteArray::fromStdString(m_folder.path()));
    }
    // Restores the environment before the members are destroyed, so the variable never names a
    // removed folder.
    ~UserFolder()
    {
        if (m_wasSet)
            qputenv(m_variable, m_before);
        else
            qunsetenv(m_variable);
    }
    // The program's own subfolder inside the temporary folder; test code seeds event files there.
    std::string lichlumoFolder() const { return m_folder.path() + "/lichlumo"; }

private:
    // Declared first, so it is built before the members that follow and destroyed after them.
    lumo::test::TempFolder m_folder;
    const char* m_variable;
    QByteArray m_before;
    bool m_wasSet;
};

TEST_F(App, EventsItemOpensOneWindowOnTheUsersEventsFile)
{
    UserFolder home;
    PosixFileSystem files;
    // Seeds one lunar death anniversary before the start, so the events window has exactly one row
    // to show.
    EventStore(files, home.lichlumoFolder()).update([](EventsFile& file) {
        file.events.push_back(
            {"0000000a", "Giỗ ông nội", EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, {}}, 0, ""});
        return true;
    });
    ASSERT_TRUE(app->start());
    // The main window is hidden first, so the check below can prove that opening the events window
    // leaves it hidden.
    app->mainWindow()->hide();
    EXPECT_EQ(app->eventsWindow(), nullptr); // made when first asked for

    QAction* item = app->tray()->item(QStringLiteral("mnusukien"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EventsWindow* events = app->eventsWindow();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->isVisible());
    EXPECT_TRUE(events->isWindow());
    EXPECT_EQ(events->windowTitle(), QStringLiteral("Ngày giỗ & Sự kiện — Lịch Lumo"));
    ASSERT_EQ(events->list()->topLevelItemCount(), 1);
    EXPECT_EQ(events->list()->topLevelItem(0)->text(0), QStringLiteral("Giỗ ông nội"));
    EXPECT_FALSE(app->mainWindow()->isVisible()) << "the main window stays as it was";

    // Closing and triggering again must show the same window object, not build a second one.
    events->close();
    item->trigger();
    EXPECT_EQ(app->eventsWindow(), events) << "one window, shown again";
    EXPECT_TRUE(events->isVisible());

    // Ending the program hides the events window too.
    app->endSequence();
    EXPECT_FALSE(events->isVisible());
}

// Every window and box opens above the window that asks for it, even over a
// main window kept on top: that window owns it (its transient parent) and
// the new one takes the keys.
TEST_F(App, WindowsAndBoxesAreOwnedByTheWindowThatAsks)
{
    UserFolder home;
    PosixFileSystem files;
    EventStore(files, home.lichlumoFolder()).update([](EventsFile& file) {
        file.events.push_back(
            {"0000000a", "Giỗ ông nội", EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, {}}, 0, ""});
        return true;
    });
    ASSERT_TRUE(app->start());
    MainWindow* main = app->mainWindow();
    main->hide();
    app->tray()->item(QStringLiteral("mnuhien"))->trigger();
    // The main window is on top at this point, so the checks below show that owned windows still
    // come above it.
    ASSERT_TRUE(main->windowFlags() & Qt::WindowStaysOnTopHint);

    struct Seen {
        const QWindow* owner = nullptr;
        bool active = false;
        int count = 0;
    };
    // Answers the next message box with No, noting its owner.
    auto answerNo = [](const std::function<void()>& action) {
        Seen seen;
        const auto watch = whenModal<QMessageBox>([&](QMessageBox* box) {
            ++seen.count;
            seen.owner = box->windowHandle()->transientParent();
            // The box is modal before the window system activates it.
            seen.active = waitUntil([&] { return QApplication::activeWindow() == box; });
            buttonWithText(box, kNo)->click();
        });
        action();
        return seen;
    };

    // The quit question, answered No, leaves the program running for the rest of the test.
    const Seen quit = answerNo([&] { main->cmdquit()->click(); });
    ASSERT_EQ(quit.count, 1);
    EXPECT_EQ(quit.owner, main->windowHandle()) << "the quit question";
    EXPECT_TRUE(quit.active) << "the quit question";

    app->tray()->item(QStringLiteral("mnusukien"))->trigger();
    EventsWindow* events = app->eventsWindow();
    ASSERT_NE(events, nullptr);
    ASSERT_NE(events->windowHandle(), nullptr);
    EXPECT_EQ(events->windowHandle()->transientParent(), main->windowHandle());
    // The events window must be a dialog for its owner to be set on X11.
    EXPECT_EQ(events->windowType(), Qt::Dialog) << "X11 names the owner of dialogs only";
    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == events; }));

    // The add button opens an editor owned by the events window, which must become active.
    events->addButton()->click();
    ASSERT_NE(events->editor(), nullptr);
    EXPECT_EQ(events->editor()->windowHandle()->transientParent(), events->windowHandle());
    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == events->editor(); }));
    // Rejecting the editor removes it later, not at once, so the test waits until editor() returns
    // null.
    events->editor()->reject();
    ASSERT_TRUE(waitUntil([&] { return events->editor() == nullptr; }));

    // A row must be selected before the remove button asks its question.
    events->list()->setCurrentItem(events->list()->topLevelItem(0));
    const Seen removal = answerNo([&] { events->removeButton()->click(); });
    ASSERT_EQ(removal.count, 1);
    EXPECT_EQ(removal.owner, events->windowHandle()) << "the question \"Xóa …?\"";
    EXPECT_TRUE(removal.active) << "the question \"Xóa …?\"";
    // Answering No keeps the row.
    EXPECT_EQ(events->list()->topLevelItemCount(), 1) << "answered No";
    app->endSequence();
}

// Without a notification area the menu is out of reach: the calendar tab
// has its own way to the same window.
TEST_F(App, CalendarTabLinkOpensTheEventsWindowToo)
{
    UserFolder home;
    // No tray panel here, so the calendar tab's link is the only route to the events window.
    makeApp(testSettings(lockFolder.path(), TrayPanel::None));
    ASSERT_TRUE(app->start());
    QPushButton* link = app->calendarViews()->calendar()->eventsLink();
    EXPECT_TRUE(link->isVisible());
    link->click();
    ASSERT_NE(app->eventsWindow(), nullptr);
    EXPECT_TRUE(app->eventsWindow()->isVisible());

    // Tab 4 shows the search panel in the link's place; going back to tab 1 shows the link again.
    app->mainWindow()->tabMain()->setSelectedTab(4);
    EXPECT_FALSE(link->isVisible()) << "the search panel takes its place";
    app->mainWindow()->tabMain()->setSelectedTab(1);
    EXPECT_TRUE(link->isVisible());
    app->endSequence();
}

// Today's event is reminded a moment after the window, not during the
// start-up, by the program's clock; a click on the notice opens the events
// window.
TEST_F(App, RemindersComeAfterTheStartAndOpenTheEventsWindow)
{
    UserFolder home;
    // Both the data and the state folders are temporary here: events are read from one and the
    // record of shown reminders is written to the other.
    UserFolder state("XDG_STATE_HOME");
    PosixFileSystem files;
    EventStore(files, home.lichlumoFolder()).update([&](EventsFile& file) {
        file.events.push_back(
            {"0000000a", "Sinh nhật Lan", EventKind::Birthday, {CalendarKind::Solar, 5, 4, false, {}}, 0, ""});
        return true;
    });
    // The fake clock is set to the day before the seeded solar event's day of the month, so the
    // event is reminded for today.
    fakes.tools.clock.current = QDateTime(QDate(2025, 4, 5), QTime(9, 0));
    AppSettings settings = testSettings(lockFolder.path());
    settings.reminders = true;
    settings.dayMarks = true;
    makeApp(settings);
    FakeNotifier& notifier = fakes.notifier;
    ASSERT_TRUE(app->start());
    // No reminder object exists right after start and nothing has been shown; the notice comes
    // only once the event loop runs.
    EXPECT_EQ(app->reminders(), nullptr);
    EXPECT_TRUE(notifier.shown.empty());
    ASSERT_TRUE(waitUntil([&] { return !notifier.shown.empty(); }));
    // By the time the notice appears the program is also watching for clock jumps.
    EXPECT_TRUE(fakes.timeJumps.watched());
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].notice.summary, "Hôm nay: Sinh nhật Lan");
    EXPECT_TRUE(std::filesystem::exists(state.lichlumoFolder() + "/reminders-shown.txt"));

    EXPECT_EQ(app->eventsWindow(), nullptr);
    // Clicking the notice builds and shows the events window, which did not exist until then.
    notifier.click(1);
    ASSERT_NE(app->eventsWindow(), nullptr);
    EXPECT_TRUE(app->eventsWindow()->isVisible());

    // Another program adds a day: the grid marks it without being asked.
    EventStore(files, home.lichlumoFolder()).update([&](EventsFile& file) {
        file.events.push_back(
            {"0000000b", "Giỗ bà", EventKind::DeathAnniversary, {CalendarKind::Lunar, 15, 3, false, {}}, 0, ""});
        return true;
    });
    CalendarView* calendar = app->calendarViews()->calendar();
    // With the month's day 1 in cell 2, the event's day 12 sits in cell 2 + 11 = 13.
    EXPECT_TRUE(waitUntil([&] { return calendar->cell(13)->toolTip() == QStringLiteral("Giỗ bà"); }))
        << "15/3 lunar: 12 April 2025";
    app->endSequence();
}

// The grid marks the user's days from the events file, and follows a
// change told by the events window or found when the window comes back
// from the tray; the reminder names tomorrow's.
TEST_F(App, GridMarksTheUsersDaysAndFollowsTheirChanges)
{
    UserFolder home;
    PosixFileSystem files;
    // One store is kept, so the test can change the file while the application runs.
    EventStore store(files, home.lichlumoFolder());
    store.update([&](EventsFile& file) {
        file.events.push_back(
            {"0000000a", "Sinh nhật Lan", EventKind::Birthday, {CalendarKind::Solar, 10, 4, false, {}}, 0, ""});
        file.events.push_back(
            {"0000000c", "Ngày cưới", EventKind::Other, {CalendarKind::Solar, 6, 4, false, {}}, 0, ""});
        return true;
    });
    // The clock's day is the one before the event seeded in that month for day 6, so that event is
    // named as tomorrow's.
    fakes.tools.clock.current = QDateTime(QDate(2025, 4, 5), QTime(9, 0));
    AppSettings settings = testSettings(lockFolder.path());
    settings.dayMarks = true;
    makeApp(settings);
    ASSERT_TRUE(app->start());
    CalendarView* calendar = app->calendarViews()->calendar();
    // April 2025: day 1 in cell 2; Giỗ Tổ Hùng Vương on the 7th.
    EXPECT_EQ(calendar->cell(8)->toolTip(), QStringLiteral("Giỗ Tổ Hùng Vương"));
    // Day 10 lies in cell 2 + 9 = 11.
    EXPECT_EQ(calendar->cell(11)->toolTip(), QStringLiteral("Sinh nhật Lan"));
    ReminderPopup* reminder = app->calendarViews()->reminder();
    ASSERT_NE(reminder, nullptr);
    // Nothing falls on today, so there is only a tomorrow line.
    EXPECT_EQ(reminder->todayLine(), nullptr);
    ASSERT_NE(reminder->tomorrowLine(), nullptr);
    EXPECT_EQ(reminder->tomorrowLine()->text(), QStringLiteral("Ngày mai: Ngày cưới"));

    app->tray()->item(QStringLiteral("mnusukien"))->trigger();
    ASSERT_NE(app->eventsWindow(), nullptr);
    store.update([&](EventsFile& file) {
        file.events.push_back(
            {"0000000b", "Giỗ bà", EventKind::DeathAnniversary, {CalendarKind::Lunar, 15, 3, false, {}}, 0, ""});
        // Turns off the built-in day shown on cell 8; the emitted signal below must clear that
        // mark and add the new one.
        file.switches.set("gio-to-hung-vuong", false);
        return true;
    });
    // The signal is emitted by hand, as if the events window had saved a change.
    emit app->eventsWindow()->eventsChanged();
    EXPECT_EQ(calendar->cell(8)->toolTip(), "");
    EXPECT_EQ(calendar->cell(13)->toolTip(), QStringLiteral("Giỗ bà")) << "15/3 lunar: 12 April 2025";

    // The file is emptied while the window is hidden; showing it from the tray must re-read the
    // file and clear both marks.
    app->mainWindow()->hide();
    store.update([&](EventsFile& file) {
        file.events.clear();
        return true;
    });
    app->tray()->item(QStringLiteral("mnuhien"))->trigger();
    EXPECT_EQ(calendar->cell(11)->toolTip(), "");
    EXPECT_EQ(calendar->cell(13)->toolTip(), "");
    app->endSequence();
}

// Indexes of all grid cells that mark today; a correct grid gives exactly one.
std::vector<int> todayCells(const CalendarView& calendar)
{
    std::vector<int> cells;
    for (int i = 0; i < MonthGrid::kCells; ++i)
        if (calendar.cell(i)->isToday())
            cells.push_back(i);
    return cells;
}

// At midnight of the month's last day the calendar, which shows today,
// follows it into the next month, and so does the almanac on screen. A date
// chosen then stays through a wake from suspend in another time zone, two
// days on: only the grid's mark of today moves. January 2025 has day 1 in
// cell 3, February in cell 6.
TEST_F(App, TodayMovesAtMidnightAndAfterATimeJump)
{
    FakeClock& clock = fakes.tools.clock;
    // Half a second before midnight on the month's last day; day 31 lies in cell 3 + 30 = 33.
    clock.current = QDateTime(QDate(2025, 1, 31), QTime(23, 59, 59).addMSecs(500));
    ASSERT_TRUE(app->start());
    CalendarView* calendar = app->calendarViews()->calendar();
    EXPECT_EQ(todayCells(*calendar), std::vector<int>{33});
    // The timer is expected to wait the 500 ms left before midnight plus 1000 ms more.
    EXPECT_EQ(app->todayWatch().midnightTimer().interval(), 500 + 1000);
    // Opens tab 2 so the almanac is on screen and the test can check that it follows the new day.
    app->selectTab(2);
    AlmanacView* almanac = app->calendarViews()->almanac();
    ASSERT_TRUE(almanac->isVisible());
    EXPECT_EQ(almanac->shownDate(), (CivilDate{2025, 1, 31}));

    // Moving the fake clock past midnight lets the timer's next run advance today; waitUntil turns
    // the event loop until it does.
    clock.current = QDateTime(QDate(2025, 2, 1), QTime(0, 0, 1));
    ASSERT_TRUE(waitUntil([&] { return calendar->cardDate() == DateValue::fromYmd(2025, 2, 1); }));
    EXPECT_EQ(calendar->card()->ngaylich()->text(), "1");
    EXPECT_EQ(calendar->monthList()->currentText(), "Hai");
    EXPECT_EQ(calendar->cell(6)->text(), "1");
    EXPECT_EQ(todayCells(*calendar), std::vector<int>{6});
    EXPECT_EQ(almanac->shownDate(), (CivilDate{2025, 2, 1}));
    // After the change the timer waits a whole day: 24 × 3600 × 1000 = 86,400,000 ms.
    EXPECT_EQ(app->todayWatch().midnightTimer().interval(), 24 * 3600 * 1000);

    app->selectTab(1);
    // Day 14 lies in cell 6 + 13 = 19; clicking it moves the card away from today.
    QTest::mouseClick(calendar->cell(19), Qt::LeftButton); // 14 February
    // The clock jumps two days on and into another time zone, as after a wake from suspend; the
    // jump is reported by hand.
    clock.current = QDateTime(QDate(2025, 2, 3), QTime(7, 30), QTimeZone("Asia/Tokyo"));
    fakes.timeJumps.jump();
    // The date picked by the click stays on the card and stays highlighted; only today's mark
    // moves, to day 3 in cell 6 + 2 = 8.
    EXPECT_EQ(calendar->cardDate(), DateValue::fromYmd(2025, 2, 14));
    EXPECT_EQ(calendar->card()->ngaylich()->text(), "14");
    EXPECT_TRUE(calendar->cell(19)->isHighlighted());
    EXPECT_EQ(todayCells(*calendar), std::vector<int>{8});
    app->endSequence();
}

// Midnight passes while the views load: the window comes up on the new day.
TEST_F(App, MidnightDuringTheStartUpIsFollowed)
{
    FakeClock& clock = fakes.tools.clock;
    clock.current = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59));
    // The step 17 hook moves the clock past midnight while the start is still running.
    app->startup().setStep(17, [&] { clock.current = QDateTime(QDate(2026, 1, 1), QTime(0, 0, 2)); });
    ASSERT_TRUE(app->start());
    CalendarView* calendar = app->calendarViews()->calendar();
    EXPECT_EQ(calendar->cardDate(), DateValue::fromYmd(2026, 1, 1));
    EXPECT_EQ(calendar->yearList()->currentText(), "2026");
    EXPECT_EQ(todayCells(*calendar), std::vector<int>{4}) << "1 January 2026 is a Thursday";
    // The today watch must also hold the new day, not the one read before the hook ran.
    EXPECT_EQ(app->todayWatch().today(), QDate(2026, 1, 1));
    app->endSequence();
}

TEST_F(App, QuitItemEndsAtOnceAndLeavesNoIcon)
{
    ASSERT_TRUE(app->start());
    // A QPointer turns null when the icon object is deleted, so the test can see the icon
    // destroyed and not merely hidden.
    QPointer<QSystemTrayIcon> icon = app->tray()->findChild<QSystemTrayIcon*>();
    ASSERT_TRUE(icon);
    app->tray()->item(QStringLiteral("mExit"))->trigger();
    EXPECT_TRUE(app->hasEnded());
    EXPECT_FALSE(app->mainWindow()->isVisible());
    EXPECT_FALSE(icon->isVisible());
    // Runs the pending deferred deletions, so an icon removed with deleteLater is really gone
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(icon.isNull()) << "the icon is gone for good";
    app->endSequence(); // again: harmless
}

TEST_F(App, ClosingTheWindowByTheSystemEndsTheProgram)
{
    ASSERT_TRUE(app->start());
    // A close from outside, not the quit item, must also end the program.
    app->mainWindow()->close();
    EXPECT_TRUE(app->hasEnded());
}

} // namespace
