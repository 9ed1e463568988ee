#pragma once

namespace core {
class BaseForm;
} // namespace core

namespace config {

// Lays every bar and slider handle of the miniature over its ZipLine's
// stretch of the screen edge, and sets the check boxes from the lines.
void ShowSlidersFromLines(core::BaseForm& form);

// SetSliderH (k 0 and 1) or SetSliderV (k 2 and 3, indices 0 and 1): places
// slider k's start, then its end (miniature twips), and sets its check box.
void PlaceSlider(core::BaseForm& form, int k, double start, double end, bool enabled);

} // namespace config
