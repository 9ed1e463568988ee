#pragma once

namespace core {
class BaseForm;
}

// At most one box is current; its index is in NewBoxxBut.Tag ("0" for none)
// and its title has the active look: bold, in the active caption colour.
namespace boxes {

// state exactly 1: box index becomes current with the active look; any other
// state gives it the inactive look and leaves the current box alone.
void PlaceActiveColors(core::BaseForm& form, double state, int index);
// Makes box index current, raised unless noFront, last in its page's chain.
void ActivateBoxx(core::BaseForm& form, int index, bool noFront);
// Finishes a box that CreateBoxx has just made: current, shown, focused,
// its dimensions saved, the deferred refresh armed.
void SetCurrentBoxx(core::BaseForm& form, int index);
// No box is current any more.
void BoxxTitleReset(core::BaseForm& form);

} // namespace boxes
