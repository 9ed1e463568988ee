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
// The open page-name field left by a press elsewhere: its text names the
// held page or a new one, and no page is turned to for it, so that the press
// acts on what is in sight.
void LeavePageNameField(core::BaseForm& form);

} // namespace pages
