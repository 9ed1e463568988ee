#pragma once

namespace core {
class BaseForm;
} // namespace core

namespace config {

// Lays every bar and slider handle of the miniature over its ZipLine's
// stretch of the screen edge, and sets the check boxes from the lines.
void ShowSlidersFromLines(core::BaseForm& form);

} // namespace config
