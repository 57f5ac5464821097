#pragma once

#include "platform/power_actions.h"

class QWidget;

namespace lumo {

// A failure handler that tells of a refused or failed power request in a
// message box over the widget's window, while the widget lives.
PowerFailed powerFailureBox(QWidget& widget);

} // namespace lumo
