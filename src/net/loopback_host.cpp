/*
 * Decides whether a URL's host names this machine's loopback, by exact name or by parsing an IPv4
 * address.
 */
#include "net/loopback_host.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace lumo {

bool isLoopbackHost(std::string_view host)
{
    const bool localhost = std::ranges::equal(host, std::string_view("localhost"), [](char a, char b) {
        // Only `a` is lowered, because the literal is already lower case.
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
    if (localhost) {
        return true;
    }
    if (host == "[::1]" || host == "::1") {
        return true;
    }
    // inet_pton takes only the dotted quad, not "127.1" or octal parts.
    in_addr address{};
    const std::string text(host);
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

} // namespace lumo
