// lichlumo-cli: the almanac, the family's events and their sync with a
// CalDAV calendar on the command line. Links no Qt.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "caldav/discovery.h"
#include "cli/command_line.h"
#include "cli/sync_services.h"
#include "cli/terminal_password.h"
#include "cli/tool_commands.h"
#include "events/event_store.h"
#include "keyring/file_password_store.h"
#include "keyring/secret_service_password_store.h"
#include "net/curl_http_client.h"
#include "platform/posix_file_system.h"
#include "sync/sync_run.h"

namespace {

lumo::DateValue today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return lumo::DateValue::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// The sync commands' real services: libcurl, the CalDAV discovery, the
// password stores, the terminal and the engine. Nothing is opened until a
// sync command asks for it.
lumo::cli::SyncServices syncServices(lumo::FileSystem& files, const std::string& folder)
{
    return {
        .account = {
            .files = files,
            .folder = folder,
            .makeHttp = [](const std::string& user, const std::string& password,
                           const std::string& acceptedCertificate) -> std::unique_ptr<lumo::HttpClient> {
                return std::make_unique<lumo::CurlHttpClient>(
                    lumo::HttpSettings{.user = user, .password = password, .acceptedCertificate = acceptedCertificate});
            },
            .findCalendars = lumo::findCalendars,
            .makeCalendar = lumo::makeCalendar,
            .openCollection = lumo::openCollection,
            .passwordStore = [&files, folder](bool inFile) -> std::unique_ptr<lumo::PasswordStore> {
                if (inFile)
                    return std::make_unique<lumo::FilePasswordStore>(files, folder);
                return std::make_unique<lumo::SecretServicePasswordStore>();
            },
            .runSync = lumo::runSync,
            .now = [] { return static_cast<std::int64_t>(std::time(nullptr)); },
        },
        .askPassword = lumo::cli::askPasswordOnTerminal,
    };
}

} // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    lumo::PosixFileSystem files;
    const lumo::cli::SyncServices sync =
        syncServices(files, lumo::eventsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    return lumo::cli::runCommandLine(args, {std::cin, std::cout, std::cerr}, today(), lumo::cli::toolCommands(), &sync);
}
