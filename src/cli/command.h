#pragma once

#include <algorithm>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_value.h"

namespace lumo::cli {

// A request a command cannot answer. The message is Vietnamese, names the
// problem and the accepted form or range; the tool prints it on one line and
// exits with status 2.
struct UsageError {
    std::string message;
};

// A well-formed search that found nothing. The message is one Vietnamese
// sentence; the tool prints it on one line and exits with status 1.
struct NothingFound {
    std::string message;
};

// The answer is given, but from an events list that could not be read whole
// (told on standard error): the tool exits with status 3, so a script never
// takes a part for the whole.
struct PartialAnswer {};

// Why a sync command stopped, as its exit status: what the user or a
// script can do about it differs for each.
enum class SyncStatus {
    NotSetUp = 4,             // no sync.txt, or one that cannot be read
    NoPassword = 5,           // no password kept, or its store cannot be used
    Unreachable = 6,          // no answer: no connection, timed out
    Refused = 7,              // the server refused the user or the password (401, 403)
    ServerFault = 8,          // the calendar is gone, the server failed or answered wrongly
    NotInStep = 9,            // any other reason the list and the calendar are not in step yet
    UntrustedCertificate = 10 // the certificate is not trusted and not the one accepted
};

// A sync command that stopped short. The message is one Vietnamese line;
// the tool prints it and exits with the status.
struct SyncFailure {
    SyncStatus status;
    std::string message;
};

struct SyncServices;

// A word of the user's in a message: in quotes, as well-formed UTF-8, with
// control characters (a line feed would break the one-line message) shown
// as U+FFFD.
std::string quotedWord(std::string_view word);

// What a command receives: its words in order, options taken out, the flags
// given (each one of the command's own), the streams it works on and the
// local date of today.
struct CommandInput {
    std::vector<std::string> words;
    std::vector<std::string_view> flags;
    std::istream& in;
    std::ostream& out;
    std::ostream& err; // notes beside the answer, such as a file set aside
    DateValue today;
    const SyncServices* sync = nullptr; // for the sync commands; none in a tool without them

    bool hasFlag(std::string_view flag) const { return std::ranges::find(flags, flag) != flags.end(); }
};

// One command of lichlumo-cli. The help is built from `arguments`, `summary`
// and `details`; `flags` are the only option words the command accepts.
struct Command {
    std::string_view name;      // "lunar2solar"
    std::string_view arguments; // "NGÀY THÁNG NĂM | -"
    std::string_view summary;   // one line in the tool's help
    std::string_view details;   // the help after the form: more forms, then a blank line and the rest
    std::span<const std::string_view> flags;
    void (*run)(const CommandInput&); // throws UsageError, NothingFound, PartialAnswer, SyncFailure or FileError
    // The command has sub-commands and options with values, and reads them
    // from its words itself (CommandArgs): `words` holds every word after
    // the command, and `flags` is empty.
    bool readsOwnOptions = false;
};

} // namespace lumo::cli
