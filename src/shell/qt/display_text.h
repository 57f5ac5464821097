#pragma once

#include <QString>

namespace lumo {

// Typed texts on their way to the screen. The stored text never changes;
// only what is shown is converted.

// A VNI-typed caption as Vietnamese ("Nga2y" -> "Ngày"). Characters outside
// ASCII are kept as they are.
QString vniText(const QString& vni);

// A Telex-typed message as Vietnamese ("Tifm ngafy" -> "Tìm ngày").
QString telexText(const QString& telex);

} // namespace lumo
