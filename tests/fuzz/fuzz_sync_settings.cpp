// The sync's settings and last result files as the user may have edited
// them: any bytes. What the readers accept is written back and read again
// the same, and a refusal says why.
#include <string>

#include "fuzz/fuzz_check.h"
#include "sync/sync_settings.h"

using namespace lumo;

namespace {

template <typename T>
void checkReading(const SettingsReading<T>& reading, std::string (*format)(const T&),
                  SettingsReading<T> (*parse)(std::string_view), std::string_view bytes)
{
    fuzz::check(reading.value.has_value() != !reading.problem.empty(), "a file is read or refused with a reason",
                bytes);
    fuzz::check(fuzz::wellFormedUtf8(reading.problem), "the reason is well-formed UTF-8", reading.problem);
    if (!reading.value)
        return;
    const std::string written = format(*reading.value);
    fuzz::check(fuzz::wellFormedUtf8(written), "the file is written in well-formed UTF-8", written);
    const SettingsReading<T> again = parse(written);
    fuzz::check(again.value == reading.value, "what is read is written back the same", written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkReading(parseSyncSettings(bytes), formatSyncSettings, parseSyncSettings, bytes);
    checkReading(parseSyncLastResult(bytes), formatSyncLastResult, parseSyncLastResult, bytes);
    return 0;
}
