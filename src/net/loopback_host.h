#pragma once

#include <string_view>

namespace lumo {

// Whether a URL's host is this machine's loopback address: "localhost"
// (any case), an IPv4 address in 127.0.0.0/8 written as four decimal parts,
// or "[::1]"/"::1". Anything else, abbreviated or mapped forms included, is
// not: plain http:// is allowed only to these.
bool isLoopbackHost(std::string_view host);

} // namespace lumo
