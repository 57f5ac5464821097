/*
 * Runs the tool: picks the help, the default day command or a named command, splits its words into
 * flags and arguments, and calls it. Every exception a command may throw is caught in
 * runCommandLine and mapped to one line on the error stream and an exit status. Success then still
 * needs a good flush of the output stream. printToolHelp and printCommandHelp build the help pages
 * from the same Command table that dispatch uses.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "cli/command_args.h"
#include "platform/file_error.h"

#include "shell/utf.h"

namespace lumo::cli {

std::string quotedWord(std::string_view word)
{
    // Goes through UTF-16 so each control unit can be replaced in place before converting back.
    std::u16string text = fromUtf8(word);
    for (char16_t& c : text)
        if (c < 0x20 || c == 0x7F)
            c = 0xFFFD;
    return "'" + toUtf8(text) + "'";
}

namespace {

constexpr int kUsageStatus = 2;
constexpr int kWriteFailedStatus = 1;
constexpr int kNothingFoundStatus = 1;
constexpr int kPartialStatus = 3;

// Code points, which is what the help's columns count.
std::size_t widthOf(std::string_view utf8)
{
    // Counts bytes that are not UTF-8 continuation bytes (10xxxxxx), so "Ệ" counts once.
    return static_cast<std::size_t>(std::ranges::count_if(utf8, [](char c) { return (c & 0xC0) != 0x80; }));
}

void printColumns(std::ostream& out, std::string_view left, std::string_view right, std::size_t width)
{
    // min keeps the padding from wrapping around: when the left side is wider than the column, two
    // spaces are still printed.
    out << "  " << left << std::string(width + 2 - std::min(width, widthOf(left)), ' ') << right << '\n';
}

void printToolHelp(std::ostream& out, std::span<const Command> commands)
{
    out << "lichlumo-cli: Lịch Lumo trên dòng lệnh: âm lịch 1900–2199, lịch vạn niên của ngày, ngày giỗ và sự kiện,\n"
           "đồng bộ sự kiện với lịch CalDAV.\n\n"
           "Cách dùng:\n";
    std::size_t width = std::string_view("lichlumo-cli LỆNH --help").size();
    for (const Command& c : commands)
        width = std::max(width, widthOf(c.name) + 1 + widthOf(c.arguments));
    printColumns(out, "lichlumo-cli", "Lịch vạn niên của hôm nay", width);
    printColumns(out, "lichlumo-cli LỆNH ...", "Một lệnh dưới đây", width);
    printColumns(out, "lichlumo-cli LỆNH --help", "Cách dùng một lệnh", width);
    printColumns(out, "lichlumo-cli --help", "Trang này", width);
    out << "\nLệnh:\n";
    for (const Command& c : commands)
        printColumns(out, std::string(c.name) + " " + std::string(c.arguments), c.summary, width);
    out << "\nNgày dương lịch viết YYYY-MM-DD. Với - thay cho đối số, lệnh đọc mỗi dòng của đầu vào\n"
           "chuẩn một yêu cầu và trả lời đúng một dòng (\"error: \" và lý do khi không trả lời được).\n"
           "Một từ bắt đầu bằng - là tùy chọn, trừ số âm; sau -- mọi từ là đối số.\n"
           "Trạng thái thoát: 0 khi thành công, 1 khi không đọc ghi được tệp hay một lệnh tìm kiếm\n"
           "không tìm thấy gì, 2 khi yêu cầu hay dữ liệu vào sai (kèm một dòng báo lỗi), 3 khi danh sách\n"
           "sự kiện có mục không đọc được: kết quả chỉ có các mục đọc được; từ 4 đến 10 khi lệnh sync\n"
           "dừng giữa chừng (xem lichlumo-cli sync --help).\n";
}

std::string seeHelp(std::string_view command)
{
    // An empty command gives " (xem lichlumo-cli --help)"; otherwise the command's name goes
    // before --help.
    return " (xem lichlumo-cli " + (command.empty() ? std::string() : std::string(command) + " ") + "--help)";
}

// Splits the words after the command into flags and arguments.
CommandInput inputOf(const Command& command, std::span<const std::string> words, const CommandStreams& streams,
                     DateValue today, const SyncServices* sync)
{
    CommandInput input{{}, {}, streams.in, streams.out, streams.err, today, sync};
    if (command.readsOwnOptions) {
        // These commands get every word, "--" and help words included, and parse them with
        // CommandArgs themselves.
        input.words.assign(words.begin(), words.end());
        return input;
    }
    bool optionsEnd = false;
    for (const std::string& word : words) {
        if (optionsEnd || !looksLikeOption(word)) {
            input.words.push_back(word);
        } else if (word == "--") {
            optionsEnd = true;
        } else if (isHelpWord(word)) {
            // A lone help word was already handled by runCommandLine, so one that reaches here
            // comes with other words.
            throw UsageError{word + " chỉ dùng một mình sau tên lệnh" + seeHelp(command.name)};
        } else if (const auto flag = std::ranges::find(command.flags, word); flag != command.flags.end()) {
            // Stores the command's own string_view rather than the argument word, so the flag
            // points into the static table.
            input.flags.push_back(*flag);
        } else {
            throw UsageError{"lệnh " + std::string(command.name) + " không có tùy chọn " + quotedWord(word) +
                             seeHelp(command.name)};
        }
    }
    return input;
}

const Command& commandNamed(std::string_view name, std::span<const Command> commands)
{
    const auto found = std::ranges::find(commands, name, &Command::name);
    if (found == commands.end()) {
        // An unknown first word that looks like an option, such as "--version", gets its own
        // message.
        if (looksLikeOption(name))
            throw UsageError{"không có tùy chọn " + quotedWord(name) + seeHelp({})};
        throw UsageError{"không có lệnh " + quotedWord(name) + seeHelp({})};
    }
    return *found;
}

} // namespace

void printCommandHelp(std::ostream& out, const Command& command)
{
    out << "lichlumo-cli " << command.name << ": " << command.summary << ".\n\n"
        << "Cách dùng:\n  lichlumo-cli " << command.name << ' ' << command.arguments << '\n'
        << command.details;
}

int runCommandLine(std::span<const std::string> args, const CommandStreams& streams, DateValue today,
                   std::span<const Command> commands, const SyncServices* sync)
{
    try {
        if (!args.empty() && isHelpWord(args[0])) {
            if (args.size() > 1)
                throw UsageError{args[0] + " chỉ dùng một mình" + seeHelp({})};
            printToolHelp(streams.out, commands);
        } else if (args.empty()) {
            const std::string day[] = {"day", today.isoDate()};
            // No words runs as "day <today>", so the default goes through the same checks and exit
            // statuses as typing it.
            return runCommandLine(day, streams, today, commands, sync);
        } else {
            const Command& command = commandNamed(args[0], commands);
            const std::span<const std::string> words = args.subspan(1);
            // A help word after a command counts only when it is the single word; otherwise
            // inputOf refuses it.
            if (words.size() == 1 && isHelpWord(words[0]))
                printCommandHelp(streams.out, command);
            else
                command.run(inputOf(command, words, streams, today, sync));
        }
    } catch (const UsageError& e) {
        streams.err << "lichlumo-cli: " << e.message << '\n';
        return kUsageStatus;
    } catch (const NothingFound& e) {
        streams.err << "lichlumo-cli: " << e.message << '\n';
        return kNothingFoundStatus;
    } catch (const SyncFailure& e) {
        streams.err << "lichlumo-cli: " << e.message << '\n';
        return static_cast<int>(e.status);
    } catch (const FileError& e) {
        streams.err << "lichlumo-cli: " << fileErrorMessage(e) << '\n';
        return kWriteFailedStatus;
    } catch (const PartialAnswer&) {
        // Status 3 needs the partial answer to have been written; a failed flush falls through to
        // the check below, which reports status 1.
        if (streams.out.flush())
            return kPartialStatus;
    }
    // Checks output written through buffering, so a full disk or closed pipe gives status 1
    // instead of 0.
    if (!streams.out.flush()) {
        streams.err << "lichlumo-cli: không ghi được ra đầu ra chuẩn\n";
        return kWriteFailedStatus;
    }
    return 0;
}

} // namespace lumo::cli
