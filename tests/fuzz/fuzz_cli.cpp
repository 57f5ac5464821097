// lichlumo-cli's words and standard input, run in-process. The input is a
// byte whose value modulo 8 is the number of words (seeds write '0'..'7'),
// the words each ending in a NUL (as no word of a command line can hold
// one), then what standard input holds. The events commands work on an
// events file in a folder of the fuzzer's own, emptied before each run.
// Whatever they are: status 0, 1 or 2; a refusal (2) or a search that found
// nothing (1) is exactly one line on the error stream and nothing on the
// output; everything written is well-formed
// UTF-8; a batch answers each input line with exactly one line.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/calendar_error.h"
#include "cli/command_line.h"
#include "cli/tool_commands.h"
#include "fuzz/fuzz_check.h"
#include "shell/typed_number.h"

using namespace lumo;

namespace {

// A dump writes a line a day, good-days looks at every day and ics at every
// day of its years: the sweep and the unit tests cover the long spans, so
// here they stay short enough for many runs a second. Any spelling of ics's
// -o, which writes wherever it is told, is left out.
bool askedTooMuch(const std::vector<std::string>& words)
{
    std::vector<DateValue> dates;
    std::vector<int> years;
    for (const std::string& w : words) {
        if (w.starts_with("-o"))
            return true;
        try {
            dates.push_back(parseIsoDate(w));
        } catch (const CalendarError&) {
        }
        if (const std::optional<int> year = wholeNumber(w))
            years.push_back(*year);
    }
    const bool longSpan =
        dates.size() >= 2 && std::ranges::max(dates).dayNumber() - std::ranges::min(dates).dayNumber() > 400;
    const bool manyYears = years.size() >= 2 && std::ranges::max(years) - std::ranges::min(years) > 2;
    return longSpan || (!words.empty() && words[0] == "ics" && manyYears);
}

// XDG_DATA_HOME, so the events file is never the user's; removed at exit.
class DataFolder {
public:
    DataFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lichlumo-fuzz-XXXXXX").string();
        fuzz::check(mkdtemp(pattern.data()) != nullptr, "a folder for the events file");
        setenv("XDG_DATA_HOME", pattern.c_str(), 1);
        m_path = pattern;
    }
    ~DataFolder() { std::filesystem::remove_all(m_path); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Before each run: no events file yet.
    void empty() const { std::filesystem::remove_all(m_path / "lichlumo"); }

private:
    std::filesystem::path m_path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput fuzzInput(data, size);
    std::vector<std::string> words(fuzzInput.byte() % 8);
    for (std::string& w : words)
        w = fuzzInput.text('\0');
    const std::string input(fuzzInput.rest());
    if (askedTooMuch(words))
        return 0;
    static const DataFolder eventsHome;
    eventsHome.empty();

    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::runCommandLine(words, {in, out, err}, DateValue::fromYmd(2007, 2, 17), cli::toolCommands());
    const std::string o = out.str(), e = err.str();

    fuzz::check(status >= 0 && status <= 2, "the tool ends with 0, 1 or 2", o + e);
    fuzz::check(fuzz::wellFormedUtf8(o) && fuzz::wellFormedUtf8(e), "the tool writes well-formed UTF-8", o + e);
    if (status != 0)
        fuzz::check(o.empty() && e.starts_with("lichlumo-cli: ") && std::ranges::count(e, '\n') == 1 &&
                        e.ends_with('\n'),
                    "a refusal or nothing found is one line on the error stream and no output", o + e);
    else
        fuzz::check(e.empty(), "an answer writes nothing on the error stream", e);

    const bool batch = words.size() == 2 && words[1] == "-" && status == 0;
    if (batch) {
        std::istringstream lines(input);
        long count = 0;
        for (std::string line; std::getline(lines, line);)
            ++count;
        fuzz::check(std::ranges::count(o, '\n') == count, "a batch answers each line with one line", o);
    }
    return 0;
}
