/*
 * Bundles one fake per tool service for a test to own. services() hands these members to a
 * ToolServices, and the tests read the fakes afterwards to see what the view asked of them.
 */
#pragma once

#include "platform/fakes/fake_monitor_power.h"
#include "platform/fakes/fake_power_actions.h"
#include "platform/fakes/fake_tone_player.h"
#include "platform/qt/fakes/fake_clock.h"
#include "platform/qt/fakes/fake_program_launcher.h"
#include "tools/fake_memory_source.h"
#include "tools/tool_services.h"

namespace lumo {

struct FakeToolServices {
    FakePowerActions power;
    FakeMonitorPower monitor;
    FakeTonePlayer tone;
    FakeProgramLauncher launcher;
    FakeClock clock;
    FakeMemorySource memory;

    ToolServices services() { return {power, monitor, tone, launcher, clock, memory}; }
};

} // namespace lumo
