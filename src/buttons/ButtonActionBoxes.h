#pragma once

namespace core {
class BaseForm;
}

// The "Available Actions" boxes a secondary-button release opens beside a
// button: one for the button itself, and for a Button Strip or group head
// one more for each of its stored, web-address and active members.
namespace buttons {

void OpenButtonActionBoxes(core::BaseForm& form, int bidx);

} // namespace buttons
