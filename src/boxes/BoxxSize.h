#pragma once

namespace core {
class BaseForm;
}

// Compressing a box to its title bar, and growing it down.
namespace boxes {

bool IsBoxxCompressed(const core::BaseForm& form, int index);
void CompressBoxx(core::BaseForm& form, int index);
// Grows the box down to 4 pixels above the viewer's bottom.
void ExtendBox(core::BaseForm& form, int index);

} // namespace boxes
