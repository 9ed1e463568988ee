#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Control;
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

// A press, or a drop from another program, on anything but the page-name
// field or the heading editor ends them first as the user leaves them: the
// name typed is kept, and no page is turned to, no PageMenu popped for it.
// A PageMenu popped to show a page's new name closes at a press outside it.
// The press then does what it does with neither open.
void EndPageEditsForPress(core::BaseForm& form, const forms::Control& pressed);

} // namespace pages
