#pragma once

#include "window/Window.h"

namespace core {
class BaseForm;
}

// The content heights of the button trays: the ActiveStack, the Stored
// Section and each page's Button Section grow to hold their lowest button.
namespace window {

// The larger of h and the button's bottom plus 3 pixels.
double GetNeededTrayHeight(const core::BaseForm& form, int bidx, double h);

} // namespace window
