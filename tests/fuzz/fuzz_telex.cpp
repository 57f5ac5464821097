// Telex conversion of any text: the same result as the rule's literal
// in-place passes, never longer than its input, well-formed UTF-8 out; and
// the UTF-8 <-> UTF-16 round trips it travels on.
#include <algorithm>

#include "fuzz/fuzz_check.h"
#include "shell/telex_reference.h"
#include "shell/utf.h"
#include "shell/vietnamese_text.h"

using namespace lumo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string text = fromUtf8(bytes);
    if (fuzz::wellFormedUtf8(bytes))
        fuzz::check(toUtf8(text) == bytes, "UTF-8 -> UTF-16 -> UTF-8 gives the text back");

    std::u16string converted = text;
    TelexToUnicode(converted);
    fuzz::check(converted.size() <= text.size(), "Telex never lengthens a text");
    // The rule's passes move the tail at each merge: keep their texts short.
    if (text.size() <= 512)
        fuzz::check(converted == telexByTheRule(text), "one-sweep passes equal the rule's passes", bytes);

    const std::string out = toUtf8(converted);
    fuzz::check(fuzz::wellFormedUtf8(out), "Telex output is well-formed UTF-8", bytes);
    const bool loneSurrogate = std::ranges::any_of(converted, [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; });
    if (!loneSurrogate)
        fuzz::check(fromUtf8(out) == converted, "UTF-16 -> UTF-8 -> UTF-16 gives the text back");
    return 0;
}
