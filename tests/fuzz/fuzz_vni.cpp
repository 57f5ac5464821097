// VNI conversion of any bytes: the UTF-8 path and the UTF-16 path agree, the
// output is well-formed UTF-8, and converting the output again changes
// nothing (every digit left is one that did not apply).
#include "fuzz/fuzz_check.h"
#include "shell/utf.h"
#include "shell/vietnamese_text.h"

using namespace lumo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = vniToUtf8(bytes);
    fuzz::check(utf8 == toUtf8(vniToUnicode(bytes)), "vniToUtf8 equals vniToUnicode then toUtf8", bytes);
    fuzz::check(fuzz::wellFormedUtf8(utf8), "VNI output is well-formed UTF-8", bytes);
    fuzz::check(vniToUtf8(utf8) == utf8, "VNI output is left as it is by a second conversion", bytes);
    return 0;
}
