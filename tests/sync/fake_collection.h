#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "caldav/calendar_collection.h"

namespace lumo::test {

// One call made to the collection, for fault predicates and counts.
struct CollectionCall {
    std::string operation; // "changesSince", "fetch", "put", "remove"
    std::string name;      // with put and remove
};

// A calendar collection in memory: resources by name with ETags, a history
// of sync-tokens (or none, when the server has no sync-collection report),
// and faults thrown on demand. Writes check their ETag preconditions as a
// CalDAV server does.
class FakeCollection : public CalendarCollection {
public:
    struct Stored {
        std::string etag;
        std::string data;
    };

    explicit FakeCollection(bool syncTokens = true) : m_syncTokens(syncTokens) {}

    RemoteChanges changesSince(const std::string& syncToken) override;
    std::vector<RemoteObject> fetch(const std::vector<std::string>& names) override;
    std::string put(const std::string& name, const std::string& ics, const std::string& ifMatch) override;
    void remove(const std::string& name, const std::string& ifMatch) override;

    // Another program's writes, past every precondition.
    void putForeign(const std::string& name, const std::string& data);
    void removeForeign(const std::string& name);

    const std::map<std::string, Stored>& resources() const { return m_resources; }
    const std::vector<CollectionCall>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

    // Throws `error` at call number `n` (counted from 1 over every call from
    // now on), before the call does anything; with `after`, once it is done
    // (the response lost on the way back).
    void failAt(int n, DavError error, bool after = false);
    // Throws `error` before every call the predicate picks.
    void failWhen(std::function<bool(const CollectionCall&)> predicate, DavError error);
    void noFaults();

private:
    void step(CollectionCall call);
    void stepDone();
    void changed(const std::string& name, bool removed);

    bool m_syncTokens;
    std::map<std::string, Stored> m_resources;
    // Token i names the state after m_history[0..i): each entry a name and
    // whether it was removed.
    std::vector<std::pair<std::string, bool>> m_history;
    int m_nextEtag = 1;
    std::vector<CollectionCall> m_calls;
    std::optional<std::pair<int, DavError>> m_failAt;
    bool m_failAfter = false;
    int m_counted = 0;
    std::function<bool(const CollectionCall&)> m_failWhen;
    std::optional<DavError> m_failWhenError;
};

} // namespace lumo::test
