#pragma once

#include "Units.h"

#include <QPen>

namespace forms {

// The pen of a line or shape border: BorderStyle 0 draws nothing, 1 and 6
// solid, 2 to 5 dashes and dots. Dashes are drawn one pixel wide, as the
// classic controls draw them whatever the width.
QPen borderPen(OleColor color, int width, int style);

} // namespace forms
