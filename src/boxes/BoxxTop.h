#pragma once

namespace core {
class BaseForm;
}

// The one title strip laid over the current box's title bar: four equal
// sections (send to back, compress, extend, remove), each with its images.
namespace boxes {

// Docks the strip over box index's title bar, in the box's tray and in front.
void PlaceBoxxTop(core::BaseForm& form, int index);
// The normal look, the images placed for box index's compressed and extended
// state.
void RefreshBoxxTop(core::BaseForm& form, int index);
// The frame lines and separators for the strip's size; then the refresh.
void BoxxTop_Resize(core::BaseForm& form);

} // namespace boxes
