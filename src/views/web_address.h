#pragma once

namespace lumo {

// The program's web page: the link labels of the about panel and the
// start-up apology point here.
inline constexpr const char* kWebAddress = "https://lichlumo.example/";

} // namespace lumo
