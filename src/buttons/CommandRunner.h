#pragma once

namespace core {
class BaseForm;
}

// The Command Runner: a combo box whose text is a command, completed as it is
// typed from the history every Command Runner shares (ListCR), and run by
// Enter as a click on the button runs it.
namespace buttons {

// Ctrl+D or Alt+D (exactly) empties the field.
void CommandRunner_KeyDown(core::BaseForm& form, int bidx, int KeyCode, int Shift);
// Completes what is typed from the history.
void CommandRunner_KeyPress(core::BaseForm& form, int bidx, int& KeyAscii);
// The list, about to open, is the history in the order it was made.
void CommandRunner_DropDown(core::BaseForm& form, int bidx);
// Any key hides the Clipboard Caddie; Enter adds the command to the history
// and presses the button, which runs it.
void CommandRunner_KeyUp(core::BaseForm& form, int bidx, int KeyCode, int Shift);
// The field is a part of its button: the pointer over it frames the button,
// and the InfoBar says what a click on the field and on its arrow does.
void CommandRunner_MouseMove(core::BaseForm& form, int bidx, int Shift, double X, double Y);

void ConnectCommandRunnerEvents(core::BaseForm& form);

} // namespace buttons
