#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "sync/sync_account.h"

namespace lumo::cli {

// Everything the sync commands reach outside the process through: main()
// gives the real ones (libcurl, the CalDAV discovery, the Secret Service or
// the file store, the terminal, the engine), tests fakes.
struct SyncServices {
    SyncAccountServices account; // its folder is empty when none is known
    // Asks for the password on the terminal without echoing it; nothing when
    // standard input is no terminal or gave no line.
    std::function<std::optional<std::string>(std::string_view prompt)> askPassword;
};

} // namespace lumo::cli
