#pragma once

#include "platform/qt/private_bus.h"

namespace lumo {

// The private system and session buses the D-Bus tests run on, started by
// their main (dbus_test_main.cpp) and exported before any test runs.
const PrivateBus& testSystemBus();
const PrivateBus& testSessionBus();

} // namespace lumo
