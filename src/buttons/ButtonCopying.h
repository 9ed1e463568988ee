#pragma once

#include "buttons/Buttons.h"

namespace core {
class BaseForm;
}
namespace forms {
class Container;
class Control;
} // namespace forms

// Copies of buttons: a button dragged into another container, a found button,
// a cloned page.
namespace buttons {

// Whether a copy of button bidx may go into target; a refusal is shown on the
// InfoBar, except for a container that holds no buttons.
bool CanCreateButtonHere(core::BaseForm& form, int bidx, const forms::Container& target);

// A Button Strip takes no Fancy Button of the tray that holds it, the strip
// itself aside: that button dropped on it moves within the tray, and the
// drag over it and the drop say that the strip refuses it.
bool StripRefusesButton(const core::BaseForm& form, int bidx, const forms::Control& target);
// What the InfoBar says where a strip refuses a Fancy Button.
QString StripRefusal();

// Whether Source dropped on inContainer moves within the tray or strip that
// holds it rather than being copied.
bool IsMoveDrop(const core::BaseForm& form, const forms::Control& Source, const forms::Container& inContainer);

// The members of strip button source copied into the new strip button to.
void CloneButtStrip(core::BaseForm& form, int source, int to);

} // namespace buttons
