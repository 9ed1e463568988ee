#pragma once

#include "actions/Actions.h"

namespace core {
class BaseForm;
}
namespace forms {
class ListItem;
class ListView;
} // namespace forms

// Keeping the lists of open action boxes in step with the windows and buttons
// their entries stand for.
namespace actions {

// The box without its "Remove Button" row, for good.
void HideAABRemove(core::BaseForm& form, int lidx);
void HideSABRemove(core::BaseForm& form, int lidx);

// Binds each entry of a list just filled from buttons (list mode 2 or 3) to
// what its button stands for.
void StampButtonEntries(core::BaseForm& form, forms::ListView& list, int mode);
// The button an entry was filled from, while that button is still there and
// still stands for the same thing; 0 otherwise. An entry not bound yet is
// bound to the button its key names now.
int EntryButton(const core::BaseForm& form, forms::ListItem& entry, int mode);

} // namespace actions
