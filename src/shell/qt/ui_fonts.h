#pragma once

#include <QFont>

namespace lumo {

// The faces the windows ask for by name. On Linux fontconfig resolves
// Tahoma and Verdana to DejaVu Sans and Arial to Arimo, both of which carry
// every Vietnamese letter.
QFont uiFont(const QString& family, qreal pointSize = 8.25, bool bold = false);

inline QFont tahomaFont(qreal pointSize = 8.25, bool bold = false)
{
    return uiFont(QStringLiteral("Tahoma"), pointSize, bold);
}

} // namespace lumo
