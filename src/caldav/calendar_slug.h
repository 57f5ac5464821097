#pragma once

#include <string>
#include <string_view>

namespace lumo {

// A path segment for a calendar named `displayName` (UTF-8): lowercase
// ASCII letters and digits, Vietnamese letters without their marks, runs
// of anything else as one "-", at most 40 bytes; "lich" when nothing is left.
// "Lịch Lumo – Gia đình" -> "lich-lumo-gia-dinh".
std::string calendarSlug(std::string_view displayName);

} // namespace lumo
