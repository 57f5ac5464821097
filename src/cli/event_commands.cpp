#include "cli/event_commands.h"

#include <iostream>
#include <vector>

#include "cli/command_args.h"
#include "cli/events_command.h"
#include "cli/good_days_command.h"
#include "cli/ics_command.h"
#include "events/file_error.h"

namespace lumo::cli {
namespace {

constexpr int kUsageError = 2;

constexpr WordsCommand kCommands[] = {
    {"events", "Ngày giỗ, sinh nhật và ngày hằng năm: xem, thêm (add), xóa (remove), ngày lễ (holidays)",
     runEventsCommand},
    {"ics", "Lịch iCalendar (.ics) các ngày lễ và sự kiện của những năm TỪ_NĂM..ĐẾN_NĂM", runIcsCommand},
    {"good-days", "Những ngày tốt cho một việc, từ TỪ_NGÀY đến ĐẾN_NGÀY", runGoodDaysCommand},
};

} // namespace

std::span<const WordsCommand> eventCommands()
{
    return kCommands;
}

std::optional<int> runEventCommand(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    for (const WordsCommand& command : kCommands) {
        if (command.name != argv[1])
            continue;
        const std::vector<std::string> words(argv + 2, argv + argc);
        try {
            command.run(words);
            std::cout.flush();
            if (!std::cout)
                throw CommandError{"không ghi được ra đầu ra chuẩn"};
            return 0;
        } catch (const CommandError& e) {
            std::cerr << "lichlumo-cli: " << e.message << '\n';
        } catch (const FileError& e) {
            std::cerr << "lichlumo-cli: " << fileErrorMessage(e) << '\n';
        }
        return kUsageError;
    }
    return std::nullopt;
}

} // namespace lumo::cli
