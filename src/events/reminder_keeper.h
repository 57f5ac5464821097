#pragma once

#include <set>
#include <string>
#include <vector>

#include "calendar/date_value.h"
#include "events/event_store.h"
#include "events/reminders.h"
#include "events/shown_reminders.h"
#include "platform/file_system.h"

namespace lumo {

struct ReminderCheck {
    // Due and not shown before, one notice a day; on record as shown from
    // now on, so show each of them now.
    std::vector<ReminderNotice> notices;
    // The events file, or an entry of it, could not be read: what to tell
    // the user (Vietnamese), once until it is read whole again; else empty.
    // The entries that were read are reminded all the same.
    std::string problem;
};

// The tray program's reminders across runs: which are due on a day, read
// from the events file as it is at that moment, and which were shown
// before, in this run or an earlier one (the record). A record that cannot
// be read or written costs at most a repeat in a later run, never a
// reminder; the events file is only read, never moved.
class ReminderKeeper {
public:
    ReminderKeeper(FileSystem& files, const std::string& eventsFolder, const std::string& recordFolder);

    ReminderCheck check(DateValue today);

private:
    std::string readProblem(const std::string& message);

    EventStore m_events;
    ShownReminderFile m_record;
    std::set<std::string> m_shown; // this run's, also when the record failed
    bool m_toldProblem = false;
};

} // namespace lumo
