/*
 * Looks up response headers by name, ignoring ASCII case, and returns the first match's value or
 * an empty string.
 */
#include "caldav/http_client.h"

#include <algorithm>
#include <cctype>

namespace lumo {

namespace {

// Lengths must match; tolower is given unsigned char values so that bytes above 0x7F stay defined.
bool sameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string HttpResponse::header(std::string_view name) const
{
    const auto found = std::ranges::find_if(headers, [&](const HttpHeader& h) { return sameName(h.name, name); });
    return found == headers.end() ? std::string() : found->value;
}

} // namespace lumo
