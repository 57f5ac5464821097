#pragma once

#include <string>
#include <string_view>

namespace lumo {

// The program's folder under an XDG base directory: `xdgValue`/lichlumo when
// the variable holds an absolute path (a relative one is ignored), else
// `home`/`homeFallback`/lichlumo; empty when neither is absolute. Either
// value may be null (the variable is unset).
std::string xdgFolder(const char* xdgValue, const char* home, std::string_view homeFallback);

} // namespace lumo
