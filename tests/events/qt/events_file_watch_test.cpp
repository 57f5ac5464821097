/*
 * Drives one EventsFileWatch, started on a folder that does not exist yet, through a series of
 * writers. Each writer changes the events file its own way: writing it fresh, replacing it by a
 * rename, writing it in place, swapping in symlinks, changing or replacing their targets, and
 * finally deleting it. Before each writer the loop waits for the watch to stop settling and notes
 * the spy's count of changed signals. It then writes and waits for that count to grow. While the
 * file exists, watched() must still list its path, so the watch keeps following a path whose file
 * was replaced.
 */
#include "events/qt/events_file_watch.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/modal.h"
#include "support/temp_folder.h"

using namespace lumo;
namespace fs = std::filesystem;

namespace {

// One step of the test: what labels any failure through SCOPED_TRACE, and write gets the watched
// folder and a second folder outside it that holds symlink targets.
struct Writer {
    const char* what;
    std::function<void(const fs::path& folder, const fs::path& elsewhere)> write;
};

// Writes the text to a sibling file and renames it over the path, so the path ends up naming a
// different file, not the old one changed.
void replaceWith(const fs::path& file, const std::string& text)
{
    // .new sits in the same folder as the target, so the rename stays within one directory and
    // replaces the file in a single step.
    const fs::path temporary = file.parent_path() / ".new";
    std::ofstream(temporary) << text;
    fs::rename(temporary, file);
}

// Each writer in turn, on one watch: every kind of change is seen, also
// after the file was replaced under the watch.
TEST(EventsFileWatch, SeesEveryWriterOneAfterAnother)
{
    lumo::test::TempFolder temp;
    // The watched folder sits two levels down and is not created here; the first writer makes it,
    // so the watch starts on a path that is missing.
    const fs::path folder = fs::path(temp.path()) / "data" / "lichlumo";
    // Outside the watched folder: changes to symlink targets made here can only be seen by
    // following the link.
    const fs::path elsewhere = fs::path(temp.path()) / "synced";
    fs::create_directories(elsewhere);
    EventsFileWatch watch(folder.string());
    QSignalSpy changed(&watch, &EventsFileWatch::changed);

    const Writer writers[] = {
        {"the folder made and the file written",
         [](const fs::path& f, const fs::path&) {
             fs::create_directories(f);
             std::ofstream(f / "events.txt") << "lichlumo-events 1\n";
         }},
        {"replaced by a rename", [](const fs::path& f, const fs::path&) { replaceWith(f / "events.txt", "a\n"); }},
        {"appended in place",
         [](const fs::path& f, const fs::path&) { std::ofstream(f / "events.txt", std::ios::app) << "b\n"; }},
        {"replaced again", [](const fs::path& f, const fs::path&) { replaceWith(f / "events.txt", "c\n"); }},
        {"rewritten in place", [](const fs::path& f, const fs::path&) { std::ofstream(f / "events.txt") << "d\n"; }},
        {"a symlink put in its place",
         [](const fs::path& f, const fs::path& e) {
             std::ofstream(e / "target.txt") << "e\n";
             // The link is made under a hidden name and then renamed over events.txt, so the
             // regular file is replaced in one step.
             fs::create_symlink(e / "target.txt", f / ".link");
             fs::rename(f / ".link", f / "events.txt");
         }},
        {"the target appended in place",
         [](const fs::path&, const fs::path& e) { std::ofstream(e / "target.txt", std::ios::app) << "f\n"; }},
        {"the target replaced by a rename beside it",
         [](const fs::path&, const fs::path& e) { replaceWith(e / "target.txt", "g\n"); }},
        {"the target replaced again", [](const fs::path&, const fs::path& e) { replaceWith(e / "target.txt", "h\n"); }},
        {"the link pointed elsewhere",
         [](const fs::path& f, const fs::path& e) {
             std::ofstream(e / "other.txt") << "i\n";
             fs::create_symlink(e / "other.txt", f / ".link");
             fs::rename(f / ".link", f / "events.txt");
         }},
        {"the new target appended in place",
         [](const fs::path&, const fs::path& e) { std::ofstream(e / "other.txt", std::ios::app) << "j\n"; }},
        {"deleted", [](const fs::path& f, const fs::path&) { fs::remove(f / "events.txt"); }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.what);
        // Waiting for settling to end first keeps the previous writer's late signals from being
        // counted for this one.
        ASSERT_TRUE(waitUntil([&] { return !watch.settling(); })); // the writer before told
        // Counting against the number before, rather than expecting exactly one, allows a writer
        // that raises several signals.
        const qsizetype before = changed.count();
        writer.write(folder, elsewhere);
        EXPECT_TRUE(waitUntil([&] { return changed.count() > before; }));
        // After the last writer the file is gone, so only the signal is checked for it.
        if (fs::exists(folder / "events.txt")) {
            EXPECT_TRUE(watch.watched().contains(QString::fromStdString((folder / "events.txt").string())));
        }
    }
}

} // namespace
