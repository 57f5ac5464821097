#pragma once

#include <QString>

namespace lumo {

// Makes `name` the X11 WM_CLASS class of every window of the program (its
// instance is the program's file name), the name a desktop entry's
// StartupWMClass gives, whatever the application's name is set to
// afterwards. Qt takes the class from the
// application's name once, as it makes the first window, and keeps it: so
// a first window is made and dropped while the application's name is
// `name`. Call before any window is made, with the application's name
// still unset; the caller then sets its name. Off X11 it sets the name
// only.
void settleX11WindowClass(const QString& name);

} // namespace lumo
