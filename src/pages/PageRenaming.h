#pragma once

namespace core {
class BaseForm;
}

// Renaming pages by holding: the hold timer's tick opens the page-name field
// over the held entry, or the heading editor over the page heading.
namespace pages {

void TimerComp_Timer(core::BaseForm& form);

// Keys of the page-name field; Esc closes it with no change.
void EditOrAddPage_KeyPress(core::BaseForm& form, int& KeyAscii);
void CancelEditOrAddPage(core::BaseForm& form);

// The heading editor: the heading follows the typing; Enter renames the
// current page, Esc keeps its name.
void EditComp1_KeyPress(core::BaseForm& form, int& KeyAscii);
void EditComp1_KeyUp(core::BaseForm& form, int KeyCode);
void CloseTitleEditor(core::BaseForm& form);

} // namespace pages
