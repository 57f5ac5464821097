#pragma once

class QImage;

namespace lumo {

// Paints the dots of the four curves (4 pixels wide, in the cycles' colours)
// for a day count onto `layer`, scaled to the layer's size. Pixels not on a
// curve are left as they are.
void renderBioCurves(QImage& layer, int dayCount);

} // namespace lumo
