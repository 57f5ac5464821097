/*
 * Keeps an in-memory calendar collection: resources by name, each with a quoted counter as its
 * etag, and every change appended to a history. Sync tokens "token-N" name a point in that
 * history. Each public call goes through step, which records it and may throw an injected fault,
 * and stepDone, which may throw once the work is done. putForeign and removeForeign change the
 * data without recording a call, and put and remove use them for their own changes.
 */
#include "sync/fake_collection.h"

#include <set>

namespace lumo::test {

namespace {

// The 412 error that put and remove throw when the etag check fails.
DavError precondition()
{
    return DavError(DavErrorKind::PreconditionFailed, 412, HttpFailure::None, "precondition failed");
}

} // namespace

// The failWhen predicate is checked first. failAt throws here only when it is set to fail before
// the work, on the n-th call counted since failAt was called.
void FakeCollection::step(CollectionCall call)
{
    m_calls.push_back(call);
    ++m_counted;
    if (m_failWhen && m_failWhen(call))
        throw *m_failWhenError;
    if (m_failAt && !m_failAfter && m_counted == m_failAt->first)
        throw m_failAt->second;
}

// With failAt's after flag set, the n-th call does its work and then throws, so the change stays
// even though the caller gets the error.
void FakeCollection::stepDone()
{
    if (m_failAt && m_failAfter && m_counted == m_failAt->first)
        throw m_failAt->second;
}

void FakeCollection::changed(const std::string& name, bool removed)
{
    m_history.emplace_back(name, removed);
}

RemoteChanges FakeCollection::changesSince(const std::string& syncToken)
{
    step({"changesSince", {}});
    RemoteChanges out;
    std::size_t since = 0;
    bool known = false;
    // Example: after three changes the token is "token-3". Given "token-1", history entries 1 and
    // 2 are read, and the set removes duplicate names and sorts them. A token past the history, a
    // token of another form, or sync tokens turned off gives a full listing instead.
    if (m_syncTokens && syncToken.starts_with("token-")) {
        since = std::stoul(syncToken.substr(6));
        known = since <= m_history.size();
    }
    if (!known) {
        out.full = true;
        for (const auto& [name, stored] : m_resources)
            out.changed.push_back({name, stored.etag});
    } else {
        std::set<std::string> names;
        for (std::size_t i = since; i < m_history.size(); ++i)
            names.insert(m_history[i].first);
        for (const std::string& name : names) {
            const auto found = m_resources.find(name);
            if (found != m_resources.end())
                out.changed.push_back({name, found->second.etag});
            else
                out.removed.push_back(name);
        }
    }
    if (m_syncTokens)
        out.syncToken = "token-" + std::to_string(m_history.size());
    stepDone();
    return out;
}

std::vector<RemoteObject> FakeCollection::fetch(const std::vector<std::string>& names)
{
    step({"fetch", {}});
    std::vector<RemoteObject> out;
    for (const std::string& name : names) {
        const auto found = m_resources.find(name);
        if (found != m_resources.end())
            out.push_back({name, found->second.etag, found->second.data});
    }
    stepDone();
    return out;
}

std::string FakeCollection::put(const std::string& name, const std::string& ics, const std::string& ifMatch)
{
    step({"put", name});
    const auto found = m_resources.find(name);
    // An empty ifMatch means create only, so an existing name fails. Otherwise the name must exist
    // and have exactly that etag.
    if (ifMatch.empty() ? found != m_resources.end() : found == m_resources.end() || found->second.etag != ifMatch)
        throw precondition();
    putForeign(name, ics);
    stepDone();
    return m_resources[name].etag;
}

void FakeCollection::remove(const std::string& name, const std::string& ifMatch)
{
    step({"remove", name});
    const auto found = m_resources.find(name);
    // Removing a name that is not there succeeds and leaves the history unchanged.
    if (found != m_resources.end()) {
        if (found->second.etag != ifMatch)
            throw precondition();
        removeForeign(name);
    }
    stepDone();
}

void FakeCollection::putForeign(const std::string& name, const std::string& data)
{
    m_resources[name] = {"\"" + std::to_string(m_nextEtag++) + "\"", data};
    changed(name, false);
}

void FakeCollection::removeForeign(const std::string& name)
{
    if (m_resources.erase(name) > 0)
        changed(name, true);
}

void FakeCollection::failAt(int n, DavError error, bool after)
{
    // Counting restarts here, so n counts only the calls made after failAt.
    m_counted = 0;
    m_failAt.emplace(n, std::move(error));
    m_failAfter = after;
}

void FakeCollection::failWhen(std::function<bool(const CollectionCall&)> predicate, DavError error)
{
    m_failWhen = std::move(predicate);
    m_failWhenError = std::move(error);
}

void FakeCollection::noFaults()
{
    m_failAt.reset();
    m_failWhen = nullptr;
    m_failWhenError.reset();
}

} // namespace lumo::test
