#pragma once

namespace core {
class BaseForm;
} // namespace core

namespace config {

// SetSliderH (k 0 and 1) or SetSliderV (k 2 and 3, indices 0 and 1): places
// slider k's start, then its end (miniature twips), and sets its check box.
void PlaceSlider(core::BaseForm& form, int k, double start, double end, bool enabled);

} // namespace config
