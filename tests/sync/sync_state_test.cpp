/*
 * Tests the sync state file. formatSyncState and parseSyncState must round-trip a SyncState, and
 * parseSyncState must give nothing for any text it does not wholly accept. loadSyncState falls
 * back to an empty state when sync-state.txt in the folder is missing or unreadable, and
 * removeSyncState tolerates a file that is already gone.
 */
#include "sync/sync_state.h"

#include <gtest/gtest.h>

#include "platform/posix_file_system.h"
#include "support/temp_folder.h"

namespace lumo {
namespace {

// Touches every part of the state with values at the edges: a token with a blank and a percent
// sign, a resource with an empty etag and -1, a leap-month lunar date with a two-line note, a
// solar 29 February with no year, and a pending entry with no base.
SyncState sample()
{
    SyncState state;
    state.syncToken = "http://example.org/sync/42 %x";
    state.resources["lichlumo-1a2b3c4d-2026.ics"] = {"\"etag 1\"", 7};
    state.resources["lichlumo-1a2b3c4d-2027.ics"] = {"", -1};
    state.bases["1a2b3c4d"] = {{"1a2b3c4d",
                                "Giỗ ông nội",
                                EventKind::DeathAnniversary,
                                {CalendarKind::Lunar, 1, 2, true, 2023},
                                3,
                                "dòng 1\ndòng 2 %20"},
                               7,
                               1781251500};
    state.bases["b-1"] = {
        {"b-1", "Sinh nhật", EventKind::Birthday, {CalendarKind::Solar, 29, 2, false, {}}, 0, ""}, 0, 0};
    state.pending["1a2b3c4d"] = 1781251600;
    state.pending["gone"] = 5;
    return state;
}

TEST(SyncState, ComesBackWhole)
{
    for (const SyncState& state : {SyncState(), sample()}) {
        const std::string text = formatSyncState(state);
        EXPECT_TRUE(text.starts_with("lichlumo-sync 1\ntoken "));
        EXPECT_EQ(parseSyncState(text), state) << text;
    }
}

// The whole file or nothing: a state half understood could send a removal
// the user never made.
TEST(SyncState, AnythingElseIsNoState)
{
    const std::string good = formatSyncState(sample());
    // Replaces the first match in good; the EXPECT_NE keeps a mistyped pattern from passing
    // silently with the unchanged, valid text.
    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // In the file, blanks in text are written %20, and a date reads day, month, leap flag, then
    // year or -. Each case breaks one rule: a bad or cut escape, a raw blank, a second blank after
    // token, a negative time, -2 where -1 is accepted, an impossible date, a repeated key, or text
    // added or cut.
    const std::string cases[] = {
        "",
        "lichlumo-sync 2\ntoken %\n",
        "lichlumo-sync 1\n", // no token line
        "lichlumo-sync 1\ntoken %\ntoken %\n",
        good.substr(0, good.size() - 1), // cut inside the last line
        replaced("token ", "token  "),
        replaced("pending gone 5", "pending gone -5"),
        replaced("pending gone 5", "pending gone 5\npending gone 6"),
        replaced("resource lichlumo-1a2b3c4d-2027.ics -1", "resource lichlumo-1a2b3c4d-2027.ics -2"),
        replaced("\"etag%201\"", "\"etag%2"),
        replaced("\"etag%201\"", "%zz"),
        replaced("\"etag%201\"", "\"etag 1\""),
        replaced(" 29 2 0 - ", " 30 2 0 - "),
        replaced(" 1 2 1 2023 ", " 1 3 1 2023 "), // 2023 has no leap third month
        replaced("gio", "party"),
        replaced("Sinh%20nh", "%09"),
        good + "what\n",
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(parseSyncState(text)) << text;
}

TEST(SyncState, FileBesideTheEvents)
{
    const test::TempFolder folder;
    PosixFileSystem files;
    // With no file yet, loading gives the empty state rather than failing.
    EXPECT_EQ(loadSyncState(files, folder.path()), SyncState()) << "none yet";
    saveSyncState(files, folder.path(), sample());
    EXPECT_EQ(test::slurp(folder.path() + "/sync-state.txt"), formatSyncState(sample()));
    EXPECT_EQ(loadSyncState(files, folder.path()), sample());

    replaceFile(files, syncStatePath(folder.path()), "lichlumo-sync 1\ngarbage\n");
    // Text that fails to parse also loads as the empty state.
    EXPECT_EQ(loadSyncState(files, folder.path()), SyncState()) << "unreadable: none";

    removeSyncState(files, folder.path());
    EXPECT_FALSE(files.exists(syncStatePath(folder.path())));
    // Removing a file that is already gone must not throw.
    removeSyncState(files, folder.path()); // none to remove
}

} // namespace
} // namespace lumo
