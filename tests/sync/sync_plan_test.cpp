/*
 * Checks planSync, which looks at one event three ways: the last synced definition, the local
 * event with its change time, and the calendar's current definition. It returns the action to
 * take, the definition both sides should end up with, and whether a conflict was decided and which
 * side won. A table covers each combination of absent, same and changed on the three sides. A
 * second test swaps the sides of each conflict to show both computers settle on one event.
 */
#include "sync/sync_plan.h"

#include <gtest/gtest.h>

namespace lumo {
namespace {

// Every event built here shares the id, kind and lunar date, so two events differ only by name;
// the table makes contents equal or different through the name alone.
Event named(std::string name)
{
    return {"e1", std::move(name), EventKind::DeathAnniversary, {CalendarKind::Lunar, 10, 3, false, 1990}, 0, ""};
}

SyncDefinition defined(std::string name, std::int64_t revision, std::int64_t changed)
{
    return {named(std::move(name)), revision, changed};
}

TEST(SyncPlan, EveryCombinationOfTheThreeSides)
{
    // none and gone stand for an absent definition or an absent local event: never synced, removed
    // there or removed here.
    const std::optional<SyncDefinition> none;
    const std::optional<Event> gone;
    const SyncDefinition base = defined("A", 3, 100);
    // Sides are given as base, local event, local change time, remote definition; a local time of
    // 0 goes with a local side left as the base had it.
    struct Case {
        const char* what;
        SyncSides sides;
        SyncAction action;
        std::optional<SyncDefinition> result;
        bool conflict;
        bool localWon;
    };
    // The expected revisions show the counting: a local edit over base 3 goes out as 4, a new
    // event starts at 1, and a local conflict winner takes the remote revision plus one (4 + 1 =
    // 5, or 1 + 1 = 2 when both added). With equal change times a higher remote revision wins, and
    // with equal revisions the larger name does: C over B, D over C.
    const Case cases[] = {
        {"unchanged", {base, named("A"), 0, base}, SyncAction::Nothing, base, false, false},
        {"unchanged, a newer revision of the same there",
         {base, named("A"), 0, defined("A", 4, 150)},
         SyncAction::Record,
         defined("A", 4, 150),
         false,
         false},
        {"edited there",
         {base, named("A"), 0, defined("B", 4, 200)},
         SyncAction::TakeRemote,
         defined("B", 4, 200),
         false,
         false},
        {"edited here", {base, named("B"), 300, base}, SyncAction::SendLocal, defined("B", 4, 300), false, false},
        {"added here", {none, named("B"), 300, none}, SyncAction::SendLocal, defined("B", 1, 300), false, false},
        {"added there",
         {none, gone, 0, defined("B", 1, 200)},
         SyncAction::TakeRemote,
         defined("B", 1, 200),
         false,
         false},
        {"removed here, unchanged there", {base, gone, 300, base}, SyncAction::RemoveThere, none, false, false},
        {"removed there, unchanged here", {base, named("A"), 0, none}, SyncAction::RemoveHere, none, false, false},
        {"removed on both", {base, gone, 300, none}, SyncAction::Record, none, false, false},
        {"the same edit on both",
         {base, named("B"), 300, defined("B", 4, 200)},
         SyncAction::Record,
         defined("B", 4, 200),
         false,
         false},
        {"removed here, edited there: the edit stays",
         {base, gone, 300, defined("B", 4, 200)},
         SyncAction::TakeRemote,
         defined("B", 4, 200),
         false,
         false},
        {"edited here, removed there: the edit goes back",
         {base, named("B"), 300, none},
         SyncAction::SendLocal,
         defined("B", 4, 300),
         false,
         false},
        {"both edited, here later",
         {base, named("B"), 300, defined("C", 4, 200)},
         SyncAction::SendLocal,
         defined("B", 5, 300),
         true,
         true},
        {"both edited, there later",
         {base, named("B"), 300, defined("C", 4, 400)},
         SyncAction::TakeRemote,
         defined("C", 4, 400),
         true,
         false},
        {"both edited at once, there a revision ahead",
         {base, named("B"), 300, defined("C", 5, 300)},
         SyncAction::TakeRemote,
         defined("C", 5, 300),
         true,
         false},
        {"both edited at once, the same revision: the larger content",
         {base, named("B"), 300, defined("C", 4, 300)},
         SyncAction::TakeRemote,
         defined("C", 4, 300),
         true,
         false},
        {"both edited at once, the same revision, here larger",
         {base, named("D"), 300, defined("C", 4, 300)},
         SyncAction::SendLocal,
         defined("D", 5, 300),
         true,
         true},
        {"both added, different, here later",
         {none, named("B"), 300, defined("C", 1, 200)},
         SyncAction::SendLocal,
         defined("B", 2, 300),
         true,
         true},
        {"both added, different, there later",
         {none, named("B"), 300, defined("C", 1, 400)},
         SyncAction::TakeRemote,
         defined("C", 1, 400),
         true,
         false},
        {"both added alike",
         {none, named("B"), 300, defined("B", 1, 200)},
         SyncAction::Record,
         defined("B", 1, 200),
         false,
         false},
    };
    for (const Case& c : cases) {
        const SyncStep step = planSync(c.sides);
        EXPECT_EQ(step.action, c.action) << c.what;
        EXPECT_EQ(step.result, c.result) << c.what;
        EXPECT_EQ(step.conflict, c.conflict) << c.what;
        EXPECT_EQ(step.localWon, c.localWon) << c.what;
    }
}

// Two computers deciding the same conflict from either side pick the same
// winner, whatever the times and revisions.
TEST(SyncPlan, BothSidesOfAConflictPickTheSameWinner)
{
    // Both edits branch from one base with revision 4, so time decides, and when t1 equals t2 the
    // content alone does.
    const SyncDefinition base = defined("A", 3, 100);
    for (const std::int64_t t1 : {200, 300})
        for (const std::int64_t t2 : {200, 300})
            for (const char* n1 : {"B", "C"}) {
                // n2 is the other name, so the two edits never agree and each pass is a real
                // conflict.
                const char* n2 = std::string_view(n1) == "B" ? "C" : "B";
                const SyncDefinition one = defined(n1, 4, t1), two = defined(n2, 4, t2);
                const SyncStep here = planSync({base, one.event, t1, two});
                const SyncStep there = planSync({base, two.event, t2, one});
                // Only the events are compared: a local win raises the revision to 5 while taking
                // the remote keeps 4, so the two results differ there.
                EXPECT_EQ(here.result->event, there.result->event) << n1 << t1 << t2;
            }
}

} // namespace
} // namespace lumo
