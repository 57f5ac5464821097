#pragma once

#include <string>
#include <string_view>

namespace lumo {

// A caption with at most one access-key marker: the first "&" that marks a
// character stays, later ones are dropped ("&Th&oa1t" -> "&Thoa1t"). "&&",
// a literal ampersand, is kept as it is, and so is a trailing "&". Menus of
// other processes (StatusNotifierItem panels) show a second marker as text.
std::string singleMnemonic(std::string_view caption);

} // namespace lumo
