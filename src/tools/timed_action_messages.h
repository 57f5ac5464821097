#pragma once

#include <string>
#include <string_view>

#include "platform/launch_outcome.h"
#include "tools/scheduler.h"

namespace lumo {

// The timed action's own messages, UTF-8.

// Start's refusal, naming the box to correct; empty for None.
std::string_view startRefusalText(StartRefusal refusal);

// Why a program was not started, as the message words it; empty for Started.
std::string_view launchFailureReason(LaunchOutcome outcome);

// Which program (the command line as typed) could not be started, and why.
std::string launchFailureText(std::string_view commandLine, LaunchOutcome outcome);

} // namespace lumo
