#include "caldav/dav_url.h"

#include <gtest/gtest.h>

#include <string_view>

namespace lumo {
namespace {

struct HostCase {
    std::string_view host;
    bool loopback;
};

// clang-format off
constexpr HostCase kHosts[] = {
    {"localhost", true},        {"LocalHost", true},
    {"127.0.0.1", true},        {"127.255.255.254", true},   {"127.0.0.0", true},
    {"[::1]", true},            {"::1", true},
    // Written otherwise, or only looking like it: sent in the clear to
    // someone else.
    {"128.0.0.1", false},       {"126.255.255.255", false},  {"0.0.0.0", false},
    {"127.1", false},           {"0177.0.0.1", false},       {"127.0.0.1.nip.io", false},
    {"localhost.example", false}, {"mylocalhost", false},    {"localhost.", false},
    {"[::ffff:127.0.0.1]", false}, {"[::2]", false},          {"192.168.1.10", false},
    {"", false},
};
// clang-format on

TEST(LoopbackHost, OnlyThisMachinesAddressesCount)
{
    for (const HostCase& c : kHosts) {
        EXPECT_EQ(isLoopbackHost(c.host), c.loopback) << c.host;
    }
}

} // namespace
} // namespace lumo
