#pragma once

#include "boxes/Boxes.h"

namespace core {
class BaseForm;
}

// Where a box goes on creation, on loading and during a live edge resize.
namespace boxes {

// The 3 x 3 grid of the new-box button, for its present size.
double NewBoxxButGridX1(const core::BaseForm& form);
double NewBoxxButGridX2(const core::BaseForm& form);
double NewBoxxButGridY1(const core::BaseForm& form);
double NewBoxxButGridY2(const core::BaseForm& form);

// Places box lidx. The four values are snapped to whole pixels and written
// back. Width and Height 0: cell placement beside box ref by the new-box
// button's cell that holds the press point (Left, Top); otherwise init gives
// exact placement, and no init placement limited to the minimum sizes.
void PlaceBoxx(core::BaseForm& form, int ref, int lidx, double& Left, double& Top, double& Width, double& Height,
               bool init);

// The narrowest box whose frame, title bar, menu bar and the ItemsPanel under
// it can all be drawn: 40 pixels inside its two edges. The program's own
// boxes are far wider (GetDefaultBoxxWidth).
double SmallestDrawableWidth(const core::BaseForm& form);

// The top at which a box of height made by a drop at top ends inside the
// current page's Box Section, which never grows downwards.
double TopInBoxxArea(const core::BaseForm& form, double top, double height);

} // namespace boxes
