#pragma once

namespace core {
class BaseForm;
}

// Compressing a box to its title bar, extending it to the Box Section's full
// height, and returning to the Top and Height saved before.
namespace boxes {

bool IsBoxxCompressed(const core::BaseForm& form, int index);
void CompressBoxx(core::BaseForm& form, int index);
// False when the box does not exist.
bool IsBoxxFullyExtended(const core::BaseForm& form, int index);
void ExtendBoxFully(core::BaseForm& form, int index);
// Grows the box down to 4 pixels above the viewer's bottom.
void ExtendBox(core::BaseForm& form, int index);
// Saves the Top and Height of box oIndex (of box index when there is no box
// oIndex) as the old dimensions of box index.
void SetOldDimensions(core::BaseForm& form, int oIndex, int index);
// The old Height, limited to the room below the box, and unless keepTop the old Top.
void ResizeToOldDimensions(core::BaseForm& form, int index, bool keepTop);

} // namespace boxes
