#pragma once

namespace core {
class BaseForm;
}

namespace pages {

// The page-name field's key release: the field and the PageMenu widen while
// the typed name is the widest; Enter renames the page in RenamePageCidx
// (HoldFired set) or adds a page at the bottom, then turns to it.
void EditOrAddPage_KeyUp(core::BaseForm& form, int KeyCode, int Shift);

} // namespace pages
