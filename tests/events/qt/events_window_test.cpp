/*
 * Exercises EventsWindow over a real EventStore in a temporary XDG data folder with a fake clock.
 * The tests cover adding, editing and deleting events through the editor and message boxes, the
 * order and text of list rows, and following changes that other programs make to the file, also
 * through a symlink. They also cover failed saves, unreadable entries, .ics export, and keyboard,
 * accessibility and layout. The Window fixture points XDG_DATA_HOME at its own folder before
 * building the store and puts the variable back after destroying the window. SyncedWindow adds a
 * SyncService over a fake backend to check the sync controls and when a sync is asked for.
 */
#include "events/qt/events_window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "events/calendar_entries.h"
#include "events/icalendar.h"
#include "events/qt/event_editor.h"
#include "platform/fakes/faulty_file_system.h"
#include "platform/posix_file_system.h"
#include "platform/qt/fakes/fake_clock.h"
#include "shell/qt/toolkit_translator.h"
#include "support/modal.h"
#include "support/qstring_print.h"
#include "support/temp_folder.h"
#include "sync/qt/fakes/fake_sync_backend.h"
#include "sync/qt/sync_dialog.h"
#include "sync/qt/sync_service.h"

using namespace lumo;
using lumo::test::slurp;
using lumo::test::TempFolder;

namespace {

// The user's data folder is a temporary one; today is Friday 15 March 2024,
// 6/2 lunar of Giáp Thìn.
struct Window : ::testing::Test {
    TempFolder data;
    // The old value and whether the variable existed are kept apart, because unset and
    // set-to-empty are restored differently in the destructor.
    QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
    bool dataHomeSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    PosixFileSystem files;
    // Store and window are optional so the constructor can build them only after XDG_DATA_HOME is
    // set; plain members would be built before the body runs.
    std::optional<EventStore> store;
    FakeClock clock;
    std::optional<EventsWindow> window;

    Window()
    {
        // Must come before the store: eventsFolder reads the variable back through getenv to place
        // the events folder inside the temporary data folder.
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path()));
        store.emplace(files, eventsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
        window.emplace(*store, files, clock);
    }
    ~Window() override
    {
        // The window is destroyed here, before XDG_DATA_HOME is restored, rather than in member
        // destruction after this body.
        window.reset();
        if (dataHomeSet)
            qputenv("XDG_DATA_HOME", dataHomeBefore);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    // An event written as the command-line tool would.
    void addToFile(const Event& event)
    {
        // Goes straight to the store, not through the window, so the window learns of the change
        // only by reloading or through its file watch.
        store->update([&](EventsFile& file) {
            file.events.push_back(event);
            return true;
        });
    }

    // Reads the file afresh, so checks see what reached the disk, not what the window holds.
    EventsFile onDisk() { return store->load().file; }

    // Returns the text of every column of one top-level row. For an index with no row the item is
    // null, the loop does not run and the list is empty.
    QStringList row(int index) const
    {
        QStringList texts;
        const QTreeWidgetItem* item = window->list()->topLevelItem(index);
        for (int c = 0; item && c < item->columnCount(); ++c)
            texts << item->text(c);
        return texts;
    }

    // Returns null when the click opened no editor; callers assert on that.
    EventEditor* openAdd()
    {
        window->addButton()->click();
        return window->editor();
    }

    // Indexes follow the list's sorted order, not the order of events in the file.
    void choose(int index) { window->list()->setCurrentItem(window->list()->topLevelItem(index)); }
};

// A lunar anniversary with a year, a three-day reminder and a note, beside kLan, a solar birthday
// with no year and no note. Both ids are fixed so tests can find them in the file.
const Event kGioOng{"0000000a", "Giỗ ông nội", EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, 1985},
                    3,          "Nhà bác cả"};
const Event kLan{"0000000b", "Sinh nhật Lan", EventKind::Birthday, {CalendarKind::Solar, 16, 3, false, {}}, 0, ""};

} // namespace

TEST_F(Window, AnEventAddedInTheEditorIsSavedAndListedWithItsNextDay)
{
    window->present();
    EXPECT_TRUE(window->emptyNotice()->isVisibleTo(&*window));
    EXPECT_FALSE(window->editButton()->isEnabled());
    QSignalSpy changed(&*window, &EventsWindow::eventsChanged);

    EventEditor* editor = openAdd();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    editor->nameEdit()->setText(QStringLiteral("Giỗ ông nội"));
    editor->daySpin()->setValue(10);
    editor->monthSpin()->setValue(3);
    editor->yearEdit()->setText(QStringLiteral("1985"));
    editor->remindSpin()->setValue(3);
    // No message box may appear while saving a valid event.
    EXPECT_EQ(answerBox([&] { editor->saveButton()->click(); }, {}, 500).count, 0);
    // A successful save closes the editor, so editor() goes back to null.
    EXPECT_EQ(window->editor(), nullptr);
    // One save raises eventsChanged once.
    EXPECT_EQ(changed.count(), 1);

    const EventsFile saved = onDisk();
    ASSERT_EQ(saved.events.size(), 1u);
    const Event& e = saved.events[0];
    // The id is generated, so only its length is fixed, eight like the constants' ids.
    EXPECT_EQ(e.id.size(), 8u);
    EXPECT_EQ(e.name, "Giỗ ông nội");
    EXPECT_EQ(e.kind, EventKind::DeathAnniversary);
    EXPECT_EQ(e.date, (YearlyDate{CalendarKind::Lunar, 10, 3, false, 1985}));
    EXPECT_EQ(e.remindDays, 3);

    // 10/3 of Giáp Thìn is Giỗ Tổ's day, Thursday 18 April 2024.
    EXPECT_EQ(row(0), (QStringList{u"Giỗ ông nội"_qs, u"Ngày giỗ"_qs, u"10/3 âm lịch, năm 1985"_qs,
                                   u"Thứ Năm 18/4/2024"_qs, u"10/3 Giáp Thìn"_qs, u"còn 34 ngày"_qs}));
    // Once an event exists the empty notice is hidden.
    EXPECT_FALSE(window->emptyNotice()->isVisibleTo(&*window));
    EXPECT_TRUE(window->editButton()->isEnabled()); // the new event is the chosen one
}

TEST_F(Window, SoonestFirstAndTodayAndTomorrowByName)
{
    addToFile(kGioOng);
    addToFile(kLan);
    addToFile({"0000000c", "Giỗ bà", EventKind::DeathAnniversary, {CalendarKind::Lunar, 6, 2, false, {}}, 0, ""});
    // The three were written behind the window's back, so reload is needed to list them.
    window->reload();
    // Giỗ bà on 6/2 lunar falls on the fixture's day and sorts first as "hôm nay". Lan on 16/3
    // solar is the next day, "ngày mai". Giỗ ông nội comes last.
    ASSERT_EQ(window->list()->topLevelItemCount(), 3);
    EXPECT_EQ(row(0)[0], u"Giỗ bà"_qs);
    EXPECT_EQ(row(0)[5], u"hôm nay"_qs);
    EXPECT_EQ(row(1)[0], u"Sinh nhật Lan"_qs);
    EXPECT_EQ(row(1)[1], u"Sinh nhật"_qs);
    EXPECT_EQ(row(1)[3], u"Thứ Bảy 16/3/2024"_qs);
    EXPECT_EQ(row(1)[5], u"ngày mai"_qs);
    EXPECT_EQ(row(2)[0], u"Giỗ ông nội"_qs);
    // The tooltip is the name, with the note on a second line only when there is one, as row 0
    // without a note shows.
    EXPECT_EQ(window->list()->topLevelItem(2)->toolTip(0), u"Giỗ ông nội\nNhà bác cả"_qs);
    EXPECT_EQ(window->list()->topLevelItem(0)->toolTip(0), u"Giỗ bà"_qs);
}

// Another program writes the file while the window is open, the editor
// open in it: the list follows within a moment, the chosen event stays
// chosen, and the editor keeps what was typed.
TEST_F(Window, ChangesMadeElsewhereShowUnderAnOpenEditor)
{
    window->present(); // no folder yet
    // Polls for up to 2000 ms, because changes made through the store reach the window only
    // through its file watch.
    const auto listed = [&](int count) {
        return waitUntil([&] { return window->list()->topLevelItemCount() == count; }, 2000);
    };
    addToFile(kGioOng);
    // The folder is created by this first write, after present, and the watch still has to pick it
    // up.
    ASSERT_TRUE(listed(1));
    choose(0);
    window->editButton()->click();
    EventEditor* editor = window->editor();
    ASSERT_NE(editor, nullptr);
    editor->nameEdit()->setText(QStringLiteral("Giỗ cụ ông"));

    addToFile(kLan); // replaced by a rename, soonest: before the chosen one
    ASSERT_TRUE(listed(2));
    EXPECT_EQ(row(0)[0], u"Sinh nhật Lan"_qs);
    // Lan sorts ahead, so the chosen event moves to row 1 and the selection moves with it rather
    // than staying on row 0.
    EXPECT_EQ(window->list()->currentItem(), window->list()->topLevelItem(1));

    // Written in place, as an editor appending to the file.
    std::ofstream(store->filePath(), std::ios::app) << "\n[event 0000000c]\nname = Giỗ bà\nkind = gio\nlunar = 6/2\n";
    // The appended text is an entry in the file's own format, written directly and not through the
    // store.
    ASSERT_TRUE(listed(3));
    EXPECT_EQ(row(0)[0], u"Giỗ bà"_qs);
    EXPECT_EQ(row(2)[0], u"Giỗ ông nội"_qs);
    EXPECT_EQ(window->list()->currentItem(), window->list()->topLevelItem(2));

    // Reloading under an open editor neither closes nor replaces it, and keeps the typed name.
    ASSERT_EQ(window->editor(), editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->nameEdit()->text(), u"Giỗ cụ ông"_qs);
    // Saving after the list grew keeps the two events added meanwhile and renames only the edited
    // one, found by its id.
    editor->saveButton()->click();
    EXPECT_EQ(onDisk().events.size(), 3u);
    EXPECT_EQ(findEvent(onDisk(), kGioOng.id)->name, "Giỗ cụ ông");
}

// The file a symlink to one kept elsewhere (a synced folder), whose
// program replaces it by a rename beside it.
TEST_F(Window, ASymlinkedFileFollowsItsTarget)
{
    namespace fs = std::filesystem;
    // The real file lives under synced; the events path in the data folder becomes a symlink to
    // it.
    const fs::path synced = fs::path(data.path()) / "synced";
    fs::create_directories(synced);
    fs::create_directories(store->folder());
    // A second store over the synced folder writes the target file directly and never touches the
    // link.
    EventStore elsewhere(files, synced.string());
    elsewhere.update([](EventsFile& file) {
        file.events = {kGioOng};
        return true;
    });
    // The link is made after the target exists and before present, so the window's first read goes
    // through it.
    fs::create_symlink(synced / "events.txt", store->filePath());
    window->present();
    ASSERT_EQ(window->list()->topLevelItemCount(), 1);

    elsewhere.update([](EventsFile& file) {
        file.events.push_back(kLan);
        return true;
    });
    // Only the target changed, so the count reaches two only if the window follows the link to the
    // file it points at.
    EXPECT_TRUE(waitUntil([&] { return window->list()->topLevelItemCount() == 2; }, 2000));
}

TEST_F(Window, EditChangesTheEventKeepingItsIdAndPlace)
{
    addToFile(kLan);
    addToFile(kGioOng);
    window->present();
    // Row 1 is Giỗ ông nội, because Lan's next day comes sooner.
    choose(1);
    window->editButton()->click();
    EventEditor* editor = window->editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->nameEdit()->text(), u"Giỗ ông nội"_qs);
    EXPECT_EQ(editor->daySpin()->value(), 10);
    editor->nameEdit()->setText(QStringLiteral("Giỗ cụ ông"));
    editor->daySpin()->setValue(12);
    // Clearing the year field removes the year from the saved date.
    editor->yearEdit()->clear();
    editor->saveButton()->click();

    const EventsFile saved = onDisk();
    ASSERT_EQ(saved.events.size(), 2u);
    // The untouched event still equals the constant at index 0, and the edited one stays at index
    // 1: editing rewrites one entry in place.
    EXPECT_EQ(saved.events[0], kLan);
    Event expected = kGioOng;
    expected.name = "Giỗ cụ ông";
    expected.date.day = 12;
    expected.date.year.reset();
    EXPECT_EQ(saved.events[1], expected);
    EXPECT_EQ(row(1)[0], u"Giỗ cụ ông"_qs);
    // Without a year, the date column drops the ", năm …" part.
    EXPECT_EQ(row(1)[2], u"12/3 âm lịch"_qs);
}

TEST_F(Window, AnEventRemovedElsewhereWhileInTheEditorIsNotWrittenBack)
{
    addToFile(kGioOng);
    window->present();
    choose(0);
    QTest::keyClick(window->list(), Qt::Key_Return); // Enter opens the editor too
    EventEditor* editor = window->editor();
    ASSERT_NE(editor, nullptr);
    // The event is removed from the file while the editor holds it, so the save finds no entry
    // with its id.
    store->update([](EventsFile& file) {
        file.events.clear();
        return true;
    });
    const SeenBox seen = answerBox([&] { editor->saveButton()->click(); });
    // Exactly one box tells the user the event is gone, and nothing is written back: the file
    // stays empty.
    EXPECT_EQ(seen.count, 1);
    EXPECT_TRUE(seen.text.startsWith(u"“Giỗ ông nội” không còn trong danh sách"_qs)) << seen.text.toStdString();
    EXPECT_TRUE(onDisk().events.empty());
    // The list drops the removed event as well.
    EXPECT_EQ(window->list()->topLevelItemCount(), 0);
}

// Each call of a save failing in turn: either the event is in the file and
// the editor closed, or the editor is still open with what was typed, the
// message names the event and the user's folder (never the lock file), and
// "Lưu" again saves it.
TEST_F(Window, AFailedSaveKeepsTheEditorOpenWithWhatWasTyped)
{
    int failures = 0;
    // Each pass makes a later call fail (1, 2, 3 and so on) until a save needs fewer calls than
    // that number; the break then ends the loop.
    for (int call = 1;; ++call) {
        SCOPED_TRACE(call);
        const std::string folder = data.path() + "/run" + std::to_string(call);
        // Each pass gets a fresh faulty file system, store and window, and a folder of its own, so
        // no pass sees what another wrote.
        FaultyFileSystem faulty(call);
        EventStore faultyStore(faulty, folder);
        std::optional<EventsWindow> shown;
        shown.emplace(faultyStore, faulty, clock);
        EventEditor* editor = nullptr;
        // Any message box that opening the editor might raise is answered, so the test goes on.
        answerBox([&] {
            shown->addButton()->click(); // nothing read yet: only the save calls the file system
            editor = shown->editor();
        });
        ASSERT_NE(editor, nullptr);
        editor->nameEdit()->setText(QStringLiteral("Giỗ ông nội"));
        editor->noteEdit()->setPlainText(QStringLiteral("Nhà bác cả"));
        const SeenBox seen = answerBox([&] { editor->saveButton()->click(); });
        // The reader uses the plain PosixFileSystem, so it sees what actually reached the disk.
        EventStore reader(files, folder);
        // Fewer calls than the failing number means the save never met the failure, so larger
        // numbers would not either.
        if (faulty.calls() < call) { // the save never reached the failing call
            EXPECT_EQ(reader.load().file.events.size(), 1u);
            EXPECT_EQ(shown->editor(), nullptr);
            break;
        }
        // The event reached the file even though a later call failed; this pass is treated as a
        // success, not counted as a failure.
        if (!reader.load().file.events.empty()) { // saved; only the flush after it failed
            EXPECT_EQ(shown->editor(), nullptr);
            continue;
        }
        ++failures;
        ASSERT_EQ(shown->editor(), editor);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->nameEdit()->text(), u"Giỗ ông nội"_qs);
        EXPECT_EQ(editor->noteEdit()->toPlainText(), u"Nhà bác cả"_qs);
        EXPECT_EQ(seen.count, 1);
        // The message names the event, then the folder being written, then the error text after
        // the colon.
        EXPECT_TRUE(seen.text.startsWith(u"Chưa lưu được “Giỗ ông nội”.\nKhông đọc ghi được "_qs +
                                         QString::fromStdString(folder) + u": "_qs))
            << seen.text.toStdString();
        // No file name beginning with "events." may appear in it.
        EXPECT_FALSE(seen.text.contains(u"events."_qs)) << seen.text.toStdString();

        // The second save must succeed with no box, close the editor and write what was typed, the
        // note included.
        EXPECT_EQ(answerBox([&] { editor->saveButton()->click(); }, {}, 500).count, 0);
        EXPECT_EQ(shown->editor(), nullptr);
        ASSERT_EQ(reader.load().file.events.size(), 1u);
        EXPECT_EQ(reader.load().file.events[0].note, "Nhà bác cả");
    }
    EXPECT_GE(failures, 3); // the lock, the write and the rename at least
}

TEST_F(Window, DeleteAsksFirst)
{
    addToFile(kGioOng);
    addToFile(kLan);
    window->present();
    choose(1); // "Giỗ ông nội", after "Sinh nhật Lan"
    // Answering kNo to the question leaves both events in the file.
    SeenBox seen = answerBox([&] { window->removeButton()->click(); }, kNo);
    EXPECT_EQ(seen.title, u"Hỏi — Lịch Lumo"_qs);
    EXPECT_EQ(seen.text, u"Xóa “Giỗ ông nội” khỏi danh sách?"_qs);
    EXPECT_EQ(onDisk().events.size(), 2u);

    // The Delete key asks the same question; kYes removes only the chosen event.
    seen = answerBox([&] { QTest::keyClick(window->list(), Qt::Key_Delete); }, kYes);
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(onDisk().events, std::vector<Event>{kLan});
    EXPECT_EQ(window->list()->topLevelItemCount(), 1);
}

TEST_F(Window, HolidaySwitchesAreSavedAndFollowTheFile)
{
    window->present();
    QCheckBox* phatDan = window->holidaySwitch("phat-dan");
    QCheckBox* mungMot = window->holidaySwitch("mung-mot");
    ASSERT_TRUE(phatDan && mungMot);
    EXPECT_EQ(phatDan->text(), u"Phật Đản (15/4 âm lịch)"_qs);
    EXPECT_TRUE(phatDan->isChecked());
    EXPECT_FALSE(mungMot->isChecked()); // off until turned on
    EXPECT_EQ(window->holidaySwitch("tet-nguyen-dan")->text(), u"Tết Nguyên Đán (1/1 âm lịch, 3 ngày)"_qs);

    phatDan->click();
    mungMot->click();
    // Each click writes the file at once, with no separate save step.
    HolidaySwitches saved = onDisk().switches;
    EXPECT_FALSE(saved.isOn("phat-dan"));
    EXPECT_TRUE(saved.isOn("mung-mot"));
    // vu-lan, never clicked, reads as on in the saved file.
    EXPECT_TRUE(saved.isOn("vu-lan"));

    // Switched back from the command line: the window follows on its next read.
    store->update([](EventsFile& file) {
        file.switches.set("phat-dan", true);
        return true;
    });
    window->reload();
    // The same checkbox objects are updated on reload, so the pointers taken before stay valid.
    // mung-mot keeps the state saved from its click.
    EXPECT_TRUE(phatDan->isChecked());
    EXPECT_TRUE(mungMot->isChecked());
}

// A wrong entry hides nothing: the window shows the others and tells the
// line and what is wrong, once; the file is not touched by reading.
TEST_F(Window, AWrongEntryIsToldOnceAndTheOthersShown)
{
    std::filesystem::create_directories(store->folder());
    const std::string text = "lichlumo-events 1\n[event x]\nname = broken\n[event y]\nname = Giỗ\nkind = gio\n"
                             "lunar = 10/3\n";
    std::ofstream(store->filePath()) << text;
    // Reading happens in present, so the single notice is answered there.
    const SeenBox seen = answerBox([&] { window->present(); });
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.title, u"Thông báo — Lịch Lumo"_qs);
    EXPECT_EQ(seen.text.toStdString(), "Tệp sự kiện " + store->filePath() +
                                           ", dòng 2: [event x]: thiếu kind (gio, sinh-nhat hoặc khac). Mục này "
                                           "được giữ nguyên trong tệp, chưa dùng được; hãy sửa dòng ấy.");
    // Reading leaves the file byte for byte as it was.
    EXPECT_EQ(slurp(store->filePath()), text);
    ASSERT_EQ(window->list()->topLevelItemCount(), 2); // the good one, and the wrong one marked
    EXPECT_EQ(window->list()->topLevelItem(1)->text(0), u"Không đọc được"_qs);

    // Reloading and presenting again raise no box, so the same wrong entry is not told a second
    // time.
    EXPECT_EQ(answerBox([&] { window->reload(); }, {}, 300).count, 0);
    EXPECT_EQ(answerBox([&] { window->present(); }, {}, 300).count, 0);

    // Fixed in the window: its text is put back in its place and read as an
    // event.
    const UnreadEntry wrong = store->load().file.unread.at(0);
    EXPECT_EQ(
        answerBox([&] { window->fixEntry(wrong, "[event x]\nname = Đã sửa\nkind = khac\nsolar = 1/6\n"); }, {}, 300)
            .count,
        0);
    const EventsFile fixed = store->load().file;
    // After the fix no entry is left unread, and the fixed one now counts as an event beside y.
    EXPECT_TRUE(fixed.unread.empty());
    ASSERT_EQ(fixed.events.size(), 2u);
    EXPECT_EQ(fixed.events[0].name, "Đã sửa");
    EXPECT_EQ(window->list()->topLevelItemCount(), 2);

    // Deleted in the window, after a question.
    std::ofstream(store->filePath(), std::ios::app) << "[event z]\nremind = 99\n";
    // Entry z has neither name nor kind, so the reload tells exactly one new notice and lists it
    // as a third row.
    EXPECT_EQ(answerBox([&] { window->reload(); }).count, 1);
    ASSERT_EQ(window->list()->topLevelItemCount(), 3);
    window->list()->setCurrentItem(window->list()->topLevelItem(2));
    // Removing an unreadable row also asks first; kYes takes its text out of the file and leaves
    // the two events.
    EXPECT_EQ(answerBox([&] { window->removeButton()->click(); }, kYes).count, 1);
    EXPECT_TRUE(store->load().file.unread.empty());
    EXPECT_EQ(store->load().file.events.size(), 2u);
    EXPECT_EQ(window->list()->topLevelItemCount(), 2);
}

// A file that is no events list is told and left alone; the first change
// sets it aside whole and tells where.
TEST_F(Window, AFileThatIsNoListIsSetAsideByAChange)
{
    std::filesystem::create_directories(store->folder());
    std::ofstream(store->filePath()) << "not a list\n";
    // Opening tells once, leaves the text untouched and lists nothing.
    EXPECT_EQ(answerBox([&] { window->present(); }).count, 1);
    EXPECT_EQ(slurp(store->filePath()), "not a list\n");
    EXPECT_EQ(window->list()->topLevelItemCount(), 0);

    // Any change, here a holiday switch, writes a new file. The old text is kept whole in
    // events-unreadable-1.txt in the same folder, and the box says where.
    const SeenBox seen = answerBox([&] { window->holidaySwitch("mung-mot")->click(); });
    EXPECT_EQ(seen.count, 1);
    const std::string aside = store->folder() + "/events-unreadable-1.txt";
    EXPECT_NE(seen.text.toStdString().find("đã được cất nguyên vẹn sang " + aside), std::string::npos)
        << seen.text.toStdString();
    EXPECT_EQ(slurp(aside), "not a list\n");
    EXPECT_TRUE(store->load().file.switches.isOn("mung-mot"));
}

namespace {

// Types the path into the save dialog's file name box and presses "Lưu".
void saveAs(QFileDialog* dialog, const std::string& path)
{
    // The name box is found by the object name Qt's widget-based file dialog gives it; if it is
    // missing, the ASSERT ends only this helper.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(path));
    // The caption carries the & mnemonic, as the translated button text has it.
    QAbstractButton* save = buttonWithText(dialog, QStringLiteral("&Lưu"));
    ASSERT_NE(save, nullptr);
    save->click();
}

// Runs `action` and answers each message box it raises in turn, with the
// button captioned by the next of `answers` (the first button when none is
// left); returns the boxes' texts.
QStringList answerBoxes(const std::function<void()>& action, QStringList answers)
{
    QStringList texts;
    // Modal boxes run their own event loop, and this 10 ms timer fires inside it, so it answers
    // boxes while action is still blocked.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The "answered" property keeps one box from being answered and recorded twice while its
        // click is still being handled.
        if (!box || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        texts << box->text();
        // An empty answer, or running out of answers, falls back to the box's first button.
        const QString answer = answers.isEmpty() ? QString() : answers.takeFirst();
        QAbstractButton* button = answer.isEmpty() ? box->buttons().front() : buttonWithText(box, answer);
        (button ? button : box->buttons().front())->click();
    });
    poll.start(10);
    action();
    return texts;
}

// The checks the command line's .ics passes (tests/cli/ics_support.py and
// python3-icalendar), run on a file; the number of VEVENTs, or -1 when the
// checker is not installed.
int icsChecksAccept(const std::string& path)
{
    // The script gets the checks' folder and the file as arguments, runs check_lines on the raw
    // bytes, then prints how many VEVENTs icalendar parses.
    const QString script = QStringLiteral("import sys\n"
                                          "sys.path.insert(0, sys.argv[1])\n"
                                          "from ics_support import check_lines, require\n"
                                          "icalendar = require('icalendar')\n"
                                          "data = open(sys.argv[2], 'rb').read()\n"
                                          "check_lines(data)\n"
                                          "print(len(icalendar.Calendar.from_ical(data).walk('VEVENT')))\n");
    // Without python3 the check is reported as not run, not as failed.
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        return -1;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), script, QStringLiteral(LICHLUMO_ICS_CHECKS_DIR), QString::fromStdString(path)});
    python.waitForFinished(60000);
    // Exit code 77 is treated like a missing python3: the checker is counted as not installed.
    if (python.exitCode() == 77)
        return -1;
    // Any other nonzero exit fails the test and shows the script's error output.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    // Standard output is the VEVENT count; trimming removes the newline that print adds.
    return python.readAllStandardOutput().trimmed().toInt();
}

} // namespace

TEST_F(Window, ExportWritesTheChosenYearsToTheChosenFile)
{
    addToFile(kGioOng);
    addToFile(kLan);
    window->present();
    EXPECT_EQ(window->fromYear()->value(), 2024); // this year and the next four
    EXPECT_EQ(window->toYear()->value(), 2028);
    window->toYear()->setValue(2025);
    EXPECT_EQ(window->alarmHour()->value(), kDefaultAlarmHour);
    // The alarm hour set here must show up as a six-hour trigger in the file.
    window->alarmHour()->setValue(6);
    window->monthlyBox()->click(); // mùng một and rằm too
    const std::string path = data.path() + "/lịch gia đình.ics";

    QString dialogTitle;
    // Records the dialog's title and saves to path; the title is checked after the click returns.
    const auto dialog = whenModal<QFileDialog>([&](QFileDialog* d) {
        dialogTitle = d->windowTitle();
        saveAs(d, path);
    });
    const SeenBox seen = answerBox([&] { window->exportButton()->click(); });
    EXPECT_EQ(dialogTitle, u"Xuất lịch ra tệp .ics — Lịch Lumo"_qs);

    const EventsFile file = onDisk();
    // The expected entries are rebuilt from the saved file with its switches, all three flags
    // true, and the years 2024 to 2025 chosen above.
    const std::vector<CalendarEntry> entries =
        calendarEntries(file.events, file.switches, {true, true, true}, DateValue::fromYmd(2024, 1, 1),
                        DateValue::fromYmd(2025, 12, 31));
    const std::string written = slurp(path);
    // The written file must equal icsCalendar's output byte for byte, given the fake clock's time
    // and alarm hour 6.
    EXPECT_EQ(written, icsCalendar(entries, clock.now().toSecsSinceEpoch(), 6));
    EXPECT_NE(written.find("TRIGGER:PT6H"), std::string::npos);
    EXPECT_NE(written.find("SUMMARY:Giỗ ông nội"), std::string::npos);
    // A UID joins the event id and the year, so each year's occurrence has its own.
    EXPECT_NE(written.find("UID:event-0000000a-2025@lichlumo"), std::string::npos);
    EXPECT_NE(written.find("UID:holiday-ram-2025-7@lichlumo"), std::string::npos);
    EXPECT_EQ(seen.count, 1);
    // The notice's count is the number of entries rebuilt above.
    EXPECT_TRUE(
        seen.text.startsWith(QStringLiteral("Đã ghi %1 ngày của các năm 2024–2025 vào tệp ").arg(entries.size())))
        << seen.text.toStdString();

    const int checked = icsChecksAccept(path);
    // Skipped rather than passed when the checker cannot run; the byte comparison above has
    // already been made.
    if (checked < 0)
        GTEST_SKIP() << "python3-icalendar is not installed: the file was not read by it";
    EXPECT_EQ(checked, static_cast<int>(entries.size()));
}

TEST_F(Window, ExportAsksBeforeReplacingAFileAndRefusesYearsBackwards)
{
    const std::string path = data.path() + "/old.ics";
    std::ofstream(path) << "keep me";
    // Each export answers the save dialog with path, then answers the message boxes in order.
    const auto exportTo = [&](QStringList answers) {
        const auto dialog = whenModal<QFileDialog>([&](QFileDialog* d) { saveAs(d, path); });
        return answerBoxes([&] { window->exportButton()->click(); }, std::move(answers));
    };
    window->present();
    // kNo to the overwrite question leaves the old content in place.
    QStringList seen = exportTo({kNo});
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].endsWith(u"old.ics đã có. Ghi đè lên tệp ấy?"_qs)) << seen[0].toStdString();
    EXPECT_EQ(slurp(path), "keep me");
    // kYes to overwrite; the second box is the notice that the file was written.
    seen = exportTo({kYes, kYes});
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[1].startsWith(u"Đã ghi "_qs)) << seen[1].toStdString();
    // rfind from position 0 checks that the file now begins with the calendar header, CRLF
    // included.
    EXPECT_EQ(slurp(path).rfind("BEGIN:VCALENDAR\r\n", 0), 0u);

    // From 2030 to 2029 runs backward: export shows one notice and puts focus on the to-year box.
    window->fromYear()->setValue(2030);
    window->toYear()->setValue(2029);
    seen = answerBoxes([&] { window->exportButton()->click(); }, {});
    EXPECT_EQ(seen, QStringList{u"Đến năm: năm cuối phải từ năm 2030 trở đi."_qs});
    EXPECT_EQ(window->focusWidget(), window->toYear());
}

// The save dialog in Vietnamese, as the program shows it: no column of its
// file list cuts its header. Its columns as Qt sizes them at first: no
// widths kept from an earlier dialog in the user's settings.
TEST_F(Window, TheSaveDialogsHeadersAreWhole)
{
    // A file with a long name gives the dialog's list a row, so its columns are sized with
    // content.
    std::ofstream(data.path() + "/một tệp có tên khá dài để xem.ics") << "x";
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(data.path()));
    ToolkitTranslator translator;
    // The translator, the locale and the settings path are global to the process, so all three are
    // undone after the click.
    QCoreApplication::installTranslator(&translator);
    QLocale::setDefault(QLocale(QLocale::Vietnamese, QLocale::Vietnam));
    QStringList headers;
    const auto dialog = whenModal<QFileDialog>([&](QFileDialog* d) {
        d->setDirectory(QString::fromStdString(data.path()));
        auto* files = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        d->setViewMode(QFileDialog::Detail);
        if (files) {
            QHeaderView* header = files->header();
            // The dialog's file model fills in the background, so rows are waited for before
            // measuring.
            waitUntil([&] { return files->model()->rowCount(files->rootIndex()) > 0; }, 2000);
            QApplication::processEvents();
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c))
                    continue;
                const QString text = files->model()->headerData(c, Qt::Horizontal).toString();
                headers << text;
                // The text with the header's margins, and room for the sort mark.
                EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << text.toStdString();
                EXPECT_GT(header->sectionSizeHint(c), header->fontMetrics().horizontalAdvance(text));
            }
        }
        // Rejecting closes the dialog, so the export click returns.
        d->reject();
    });
    window->present();
    window->exportButton()->click();
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&translator);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    EXPECT_EQ(headers, (QStringList{u"Tên"_qs, u"Kích thước"_qs, u"Loại"_qs, u"Ngày sửa"_qs}));
}

// A screen reader names every control; Tab goes from the list through its
// buttons, the holidays and the export in that order.
TEST_F(Window, ALongNameIsCutShortAndTheDatesStayInSight)
{
    Event longName = kGioOng;
    // Two hundred x's are far wider than the list, so the name column must be cut rather than push
    // the date columns out of view.
    longName.name = std::string(200, 'x') + " Giỗ";
    addToFile(longName);
    addToFile(kLan);
    addToFile({"0000000c", "Mẹ", EventKind::Birthday, {CalendarKind::Lunar, 21, 2, true, 2004}, 0, ""});
    window->present();
    QHeaderView* header = window->list()->header();
    const int width = window->list()->viewport()->width();
    // The last section has a size only after layout, so it is waited for.
    ASSERT_TRUE(waitUntil([&] { return header->sectionSize(header->count() - 1) > 0; }));
    QApplication::processEvents();

    // The name column is narrower than the full name, so the name is cut.
    EXPECT_LT(header->sectionSize(0),
              window->list()->fontMetrics().horizontalAdvance(QString::fromStdString(longName.name)));
    for (int c = 0; c < header->count(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(header->sectionViewportPosition(c), 0);
        // Every column ends inside the viewport, so nothing needs scrolling sideways.
        EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), width);
        if (c > 0) { // every date whole
            // The first row's text in each date column must fit whole.
            const QString shown = window->list()->topLevelItem(0)->text(c);
            EXPECT_GT(header->sectionSize(c), window->list()->fontMetrics().horizontalAdvance(shown));
            // As wide as the view would make it from every row.
            EXPECT_GE(header->sectionSize(c), static_cast<QAbstractItemView*>(window->list())->sizeHintForColumn(c));
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c));
        }
    }
    EXPECT_EQ(window->list()->textElideMode(), Qt::ElideRight);
    // The tooltip keeps the full name and the note.
    EXPECT_EQ(window->list()->topLevelItem(2)->toolTip(0).toStdString(), longName.name + "\nNhà bác cả");
}

// What the user reads atop every window and box the events window opens,
// and the one button of a box that only informs.
TEST_F(Window, TitlesNameTheProgramAndANoticeHasOnlyClose)
{
    addToFile(kGioOng);
    window->present();
    EXPECT_EQ(window->windowTitle(), u"Ngày giỗ & Sự kiện — Lịch Lumo"_qs);

    struct Seen {
        QString title;
        QStringList buttons;
    };
    // Records the title and button captions of the box that action raises, then closes it with its
    // last button.
    const auto boxOf = [](const std::function<void()>& action) {
        Seen seen;
        const auto watch = whenModal<QMessageBox>([&](QMessageBox* box) {
            seen.title = box->windowTitle();
            for (QAbstractButton* button : box->buttons())
                seen.buttons << button->text();
            box->buttons().back()->click(); // "Không" to a question
        });
        action();
        return seen;
    };
    const QString close = QStringLiteral("Đóng");

    window->fromYear()->setValue(2030);
    window->toYear()->setValue(2029);
    // Backward years give a notice, which has only the Đóng button.
    Seen seen = boxOf([&] { window->exportButton()->click(); });
    EXPECT_EQ(seen.title, u"Thông báo — Lịch Lumo"_qs);
    EXPECT_EQ(seen.buttons, QStringList{close});

    choose(0);
    // The delete question has two buttons, one of them kYes.
    seen = boxOf([&] { window->removeButton()->click(); });
    EXPECT_EQ(seen.title, u"Hỏi — Lịch Lumo"_qs);
    EXPECT_EQ(seen.buttons.size(), 2);
    EXPECT_TRUE(seen.buttons.contains(kYes));

    EventEditor* editor = openAdd();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), u"Thêm ngày cần nhớ — Lịch Lumo"_qs);
    seen = boxOf([&] { editor->saveButton()->click(); }); // no name
    EXPECT_EQ(seen.title, u"Thông báo — Lịch Lumo"_qs);
    EXPECT_EQ(seen.buttons, QStringList{close});
    // Closing the editor leaves the window without one before teardown.
    editor->reject();
}

TEST_F(Window, LabelledAndInTabOrder)
{
    window->present();
    // Tab stops in order: the list, its three buttons, one switch per built-in holiday, then the
    // export controls.
    QList<QWidget*> stops = {window->list(), window->addButton(), window->editButton(), window->removeButton()};
    for (const Holiday& h : builtInHolidays())
        stops << window->holidaySwitch(std::string(h.key));
    stops << window->fromYear() << window->toYear() << window->alarmHour() << window->monthlyBox()
          << window->exportButton();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QLineEdit*>(w))
            continue; // a spin box's own text box is a part of it
        // Each widget that takes Tab focus must have a non-empty accessible name.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << w->metaObject()->className();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->toYear())->text(QAccessible::Name), u"đến năm"_qs);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->alarmHour())->text(QAccessible::Name), u"Giờ nhắc"_qs);
    QWidget* w = stops.front();
    for (qsizetype i = 1; i < stops.size(); ++i) {
        // Steps along the focus chain, skipping widgets without Tab focus and the inner parts of
        // the list and spin boxes, so only the stops listed above are compared.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->parentWidget() == window->list() ||
               qobject_cast<QAbstractSpinBox*>(w->parentWidget()));
        EXPECT_EQ(w, stops[i]) << "stop " << i;
    }
}

TEST_F(Window, Pictures)
{
    // Pictures go to LICHLUMO_SHOT_DIR, made if missing; whether each save succeeds is the only
    // check.
    QDir().mkpath(QStringLiteral(LICHLUMO_SHOT_DIR));
    const auto shot = [](QWidget* w, const char* name) {
        EXPECT_TRUE(w->grab().save(QStringLiteral(LICHLUMO_SHOT_DIR "/%1.png").arg(QLatin1String(name))));
    };
    window->present();
    shot(&*window, "events_window_empty");
    addToFile(kGioOng);
    addToFile(kLan);
    addToFile({"0000000c",
               "Sinh nhật mẹ (tháng nhuận)",
               EventKind::Birthday,
               {CalendarKind::Lunar, 1, 2, true, 2004},
               30,
               ""});
    // A solar 29/2, a day only leap years have, with a seven-day reminder.
    addToFile({"0000000d", "Ngày cưới", EventKind::Other, {CalendarKind::Solar, 29, 2, false, {}}, 7, ""});
    window->reload();
    shot(&*window, "events_window_list");
    choose(0);
    window->editButton()->click();
    ASSERT_NE(window->editor(), nullptr);
    shot(window->editor(), "events_editor");
}

namespace {

// The window with a sync set up, its backend a fake.
struct SyncedWindow : Window {
    // Shared with the fake backend, so the test can steer and inspect the sync from outside.
    std::shared_ptr<FakeSyncState> fake = std::make_shared<FakeSyncState>();
    std::optional<SyncService> service;

    SyncedWindow()
    {
        service.emplace(fakeBackend(fake), clock);
        // The window holds a raw pointer to the service, which is why the destructor resets the
        // window first.
        window->setSyncService(&*service);
    }
    ~SyncedWindow() override
    {
        // open lets go of any sync the test left waiting inside the backend, so the service can
        // stop before teardown.
        fake->open();
        window.reset(); // before the service it listens to
        service.reset();
    }
    bool settled()
    {
        // Settled means no sync is running and none is inside the backend.
        return waitUntil([&] { return !service->isRunning() && fake->inside() == 0; });
    }
};

} // namespace

TEST_F(Window, WithoutASyncServiceThereIsNoSyncButtonOrStatus)
{
    window->present();
    // All three sync controls stay hidden when setSyncService was never called.
    EXPECT_FALSE(window->syncButton()->isVisibleTo(&*window));
    EXPECT_FALSE(window->syncStatus()->isVisibleTo(&*window));
    EXPECT_FALSE(window->syncProgress()->isVisibleTo(&*window));
}

TEST_F(SyncedWindow, TheStatusLineFollowsTheSyncAndTheProgressShowsOnlyForALongOne)
{
    // With nothing set up, start shows the sync button but no status.
    fake->setUp = false;
    window->present();
    service->start();
    EXPECT_TRUE(window->syncButton()->isVisibleTo(&*window));
    EXPECT_FALSE(window->syncStatus()->isVisibleTo(&*window)); // nothing set up

    fake->setUp = true;
    // close keeps the next sync waiting inside the backend, so the running state can be checked.
    fake->close();
    service->setupChanged();
    ASSERT_TRUE(waitUntil([&] { return fake->inside() == 1; }));
    EXPECT_TRUE(window->syncStatus()->isVisibleTo(&*window));
    EXPECT_EQ(window->syncStatus()->text(), u"Đang đồng bộ…"_qs);
    struct Step {
        int done, total;
        bool shown;
    };
    // Progress shows only for a long sync: totals of 50 and 7 stay hidden, 2400 shows, even once
    // done reaches the total.
    for (const Step step : {Step{0, 50, false}, Step{10, 2400, true}, Step{2400, 2400, true}, Step{3, 7, false}}) {
        emit service->progress(step.done, step.total);
        EXPECT_EQ(window->syncProgress()->isVisibleTo(&*window), step.shown) << step.done << "/" << step.total;
    }
    // The bar is left showing before the sync ends, so its hiding on finish is checked.
    emit service->progress(10, 2400);
    SyncReport report;
    report.inStep = true;
    report.notices = {"“Giỗ ông nội” được sửa ở cả hai máy: giữ bản sửa sau"};
    // The report is what the fake hands back once opened; its notice must appear under the status.
    fake->reports.push_back(report);
    fake->open();
    ASSERT_TRUE(settled());
    EXPECT_EQ(window->syncStatus()->text(), u"Đã đồng bộ lúc 07:04"_qs);
    EXPECT_FALSE(window->syncProgress()->isVisibleTo(&*window));
    EXPECT_TRUE(window->syncNotices()->isVisibleTo(&*window));
    EXPECT_EQ(window->syncNotices()->text(), u"“Giỗ ông nội” được sửa ở cả hai máy: giữ bản sửa sau"_qs);
}

TEST_F(SyncedWindow, EveryChangeOfTheListSeenHereAsksForASyncAndATakenChangeIsShown)
{
    window->present();
    service->start();
    ASSERT_TRUE(settled());
    // After the first sync the gather timer is idle: nothing changed here.
    EXPECT_FALSE(service->gatherTimer().isActive());
    // Read again unchanged (a return to the window): nothing to send.
    window->reload();
    EXPECT_FALSE(service->gatherTimer().isActive());

    // Changed by another program, then here.
    addToFile(kGioOng);
    // A reload that finds a different list starts the gather timer, which leads to a second sync.
    window->reload();
    EXPECT_TRUE(service->gatherTimer().isActive());
    QTRY_COMPARE_WITH_TIMEOUT(fake->read(&FakeSyncState::syncs), 2, 5000);
    ASSERT_TRUE(settled());
    choose(0);
    // A delete in the window starts the timer too.
    answerBox([&] { window->removeButton()->click(); }, kYes);
    EXPECT_TRUE(onDisk().events.empty());
    EXPECT_TRUE(service->gatherTimer().isActive());

    // A sync took an event in: the list shows it at once.
    addToFile(kLan);
    // listChanged follows the store write, as a sync would send it; the count is checked without
    // any wait.
    emit service->listChanged();
    ASSERT_EQ(window->list()->topLevelItemCount(), 1);
    EXPECT_EQ(row(0).front(), u"Sinh nhật Lan"_qs);
}

TEST_F(SyncedWindow, TheSyncButtonOpensOneSetUpDialogOwnedByTheWindow)
{
    window->present();
    window->syncButton()->click();
    SyncDialog* dialog = window->syncDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), &*window);
    EXPECT_EQ(dialog->windowTitle(), u"Đồng bộ với lịch CalDAV — Lịch Lumo"_qs);
    EXPECT_TRUE(dialog->isVisible());
    // A second open returns the same dialog rather than a new one.
    window->openSyncDialog();
    EXPECT_EQ(window->syncDialog(), dialog);
    dialog->reject();
    // The pointer is cleared only some time after reject, so it is waited for.
    EXPECT_TRUE(waitUntil([&] { return window->syncDialog() == nullptr; }));
}

TEST_F(SyncedWindow, TheSyncButtonIsInTabOrderBeforeClose)
{
    window->present();
    // Widgets without Tab focus are skipped, as in the full chain test.
    QWidget* next = window->exportButton()->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, window->syncButton());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->syncButton())->text(QAccessible::Name), u"Đồng bộ…"_qs);
}

TEST_F(SyncedWindow, PicturesWithTheSync)
{
    QDir().mkpath(QStringLiteral(LICHLUMO_SHOT_DIR));
    addToFile(kGioOng);
    addToFile(kLan);
    window->present();
    service->start();
    // Waiting for the first sync to settle puts the synced status into the picture.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(window->grab().save(QStringLiteral(LICHLUMO_SHOT_DIR "/events_window_synced.png")));
}
