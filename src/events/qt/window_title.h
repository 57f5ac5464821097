#pragma once

#include <QString>

namespace lumo {

// The title of a window or box that the events window opens: what it is,
// then the program's name, "Sửa ngày cần nhớ — Lịch Lumo".
inline QString windowTitleOf(const QString& what)
{
    return what + QStringLiteral(" — Lịch Lumo");
}

} // namespace lumo
