#pragma once

#include "Units.h"

#include <QPen>

class QPainter;

namespace forms {

// The pen of a line or shape border: BorderStyle 0 draws nothing, 1 and 6
// solid, 2 to 5 dashes and dots. Dashes are drawn one pixel wide, as the
// classic controls draw them whatever the width.
QPen borderPen(OleColor color, int width, int style);

// Moves the painter to pixel centres where a pixel is more than one device
// pixel, so one-pixel lines at whole-pixel places cover their pixels whole
// there too (as they do unscaled), never half of two.
void centreOnPixels(QPainter& painter);

} // namespace forms
