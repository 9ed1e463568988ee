#pragma once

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

// Frames obj; its container must already hold the border (PlaceButtonBorder).
// keepHidden leaves the border's visibility as it is.
void PlaceHoverBorder(core::BaseForm& form, forms::Control& obj, bool keepHidden);
// True when the mark already names obj; otherwise marks obj and returns false.
bool HasButtonBorder(core::BaseForm& form, const forms::Control& obj);
// The Button Strip's members are spaced too tightly for a border.
bool IsStripCrowded(const core::BaseForm& form, int strip);
// Moves a four-line border array into iObject, loading missing lines, and
// recolours the hover border. Nothing changes when it already lies there.
void PlaceButtonBorder(core::BaseForm& form, forms::ControlArray<forms::Line>& bobject, forms::Container& iObject);
// The raised colours of the hover border, from the colour behind it.
void ColorButbord(core::BaseForm& form, const forms::ControlArray<forms::Line>& bobject);
// Lays lines 1 to 6 along the inside edges of iObject as a raised frame.
void MoveBorderToEdges(forms::ControlArray<forms::Line>& bobject, const forms::Control& iObject);
// Shows or hides the four lines when that changes; hiding clears only a
// numeric mark.
void SetHoverBorderVis(core::BaseForm& form, bool visible);
void HideHoverBorder(core::BaseForm& form);
// Hidden and parked where rebuilt trays and unloaded containers cannot take it.
void HideHoverBorderInOrangeBox(core::BaseForm& form);
void ParkHoverBorder(core::BaseForm& form);
// The pointer is over a tray or a neutral area; x is the pointer's X as the
// caller has it.
void ResetMouseOver(core::BaseForm& form, double x);

// Colours the hover border raised (light top and left) or sunken from base.
void ShadeHoverBorder(core::BaseForm& form, forms::OleColor base, bool sunken);

} // namespace engine
