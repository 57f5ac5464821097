#pragma once

#include <string>

namespace lumo::test {

// The test binary's own session bus (keyring_test_main.cpp), exported in
// DBUS_SESSION_BUS_ADDRESS before any test runs. The bus starts services
// from the files in `servicesFolder`, and waits a minute for one to take
// its name.
struct TestBus {
    std::string address;
    std::string servicesFolder;
};

const TestBus& testBus();

} // namespace lumo::test
