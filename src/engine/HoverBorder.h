#pragma once

#include "engine/Engine.h"

#include "forms/ControlArray.h"
#include "forms/Line.h"

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Container;
}

// The one hover border of the main window: four lines (butbord 1 top, 2 right,
// 3 bottom, 4 left) moved into whichever container holds the control under
// the pointer. The Tag of butbord(1) names the control it was last placed
// around ("0" for none). Positions are twips in the control's container.
namespace engine {

// Colours the hover border raised (light top and left) or sunken from base.
void ShadeHoverBorder(core::BaseForm& form, forms::OleColor base, bool sunken);
// True when the mark already names obj; otherwise marks obj and returns false.
bool HasButtonBorder(core::BaseForm& form, const forms::Control& obj);
// The Button Strip's members are spaced too tightly for a border.
bool IsStripCrowded(const core::BaseForm& form, int strip);

} // namespace engine
