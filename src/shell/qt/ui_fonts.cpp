/*
 * Builds a font from a family name, a fractional point size and a bold flag.
 */
#include "shell/qt/ui_fonts.h"

namespace lumo {

QFont uiFont(const QString& family, qreal pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace lumo
