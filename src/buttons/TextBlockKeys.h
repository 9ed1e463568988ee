#pragma once

namespace core {
class BaseForm;
}

// The keys of a Text Block's note beyond plain editing.
namespace buttons {

// Ctrl+D or Alt+D, exactly: empties a Text Block or a Command Runner.
bool IsClearKey(int KeyCode, int Shift);

// Ctrl+D or Alt+D (exactly) empties the note.
void ButtText_KeyDown(core::BaseForm& form, int bidx, int KeyCode, int Shift);
// Ctrl+D and Esc never reach the note.
void ButtText_KeyPress(core::BaseForm& form, int bidx, int& KeyAscii);

// The note's keys, and its edits told on the InfoBar.
void ConnectTextBlockKeys(core::BaseForm& form);

} // namespace buttons
