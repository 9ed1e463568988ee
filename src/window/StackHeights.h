#pragma once

namespace core {
class BaseForm;
}

// The content heights of the button trays: the ActiveStack, the Stored
// Section and each page's Button Section grow to hold their lowest button.
namespace window {

// The larger of h and the button's bottom plus 3 pixels.
double GetNeededTrayHeight(const core::BaseForm& form, int bidx, double h);

// Raises the recorded content height of the tray holding the button and
// sizes the tray to it (never below its viewport); noResize leaves the
// ActiveStack's size alone. A button inside a Button Strip changes nothing.
void SetMaxHContainer(core::BaseForm& form, int bidx, bool noResize);

} // namespace window
