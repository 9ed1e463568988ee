#pragma once

namespace core {
class BaseForm;
}

namespace pages {

// Every change of the open page-name field's text (typed, pasted, deleted):
// the heading shows it, and the field and the PageMenu widen while it is the
// widest name.
void EditOrAddPage_Change(core::BaseForm& form);
// The page-name field's key release: Enter renames the page in
// RenamePageCidx (HoldFired set) or adds a page at the bottom, then turns to
// it.
void EditOrAddPage_KeyUp(core::BaseForm& form, int KeyCode, int Shift);

} // namespace pages
