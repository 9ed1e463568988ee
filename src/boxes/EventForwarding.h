#pragma once

#include "forms/Handlers.h"

namespace core {
class BaseForm;
}

// How the parts of a box reach its handlers.
namespace boxes {

// A label or image laid over a picture box hands its mouse and drop events
// to the picture box's handler, its own place added to the point.
void ForwardTo(forms::Handlers& part, const forms::Handlers& owner);

// A mouse handler of a box's part: the box is the part's index.
using BoxxMouse = void (*)(core::BaseForm&, int, int, int, double, double);
forms::Handlers::Mouse ForBoxx(core::BaseForm& form, BoxxMouse handler);

// Every part of a box, once its own move handler ran, says what a click on
// it does and takes no frame left round a control outside the box. Wired
// after every handler of the box's parts.
void HoverBoxxParts(core::BaseForm& form);

} // namespace boxes
