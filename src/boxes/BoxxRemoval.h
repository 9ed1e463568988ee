#pragma once

namespace core {
class BaseForm;
}

namespace boxes {

// Destroys box index: every control loaded for it is unloaded, it leaves
// its page's chain, and the current page's last box becomes current.
void RemoveBoxx(core::BaseForm& form, int index);
// After an action row ran: the action box becomes current and goes when its
// "(Also Remove This Box)" is ticked.
void CloseBoxxIfChecked(core::BaseForm& form, int index);
// The end of removing a CLIF result box.
void UnloadBoxx(core::BaseForm& form, int index);

} // namespace boxes
