#pragma once

namespace core {
class BaseForm;
}

// Renaming a button in place: a press held still on its nickname for 600 ms
// (TimerBut) opens the one nickname editor over the name; Enter keeps the
// typed name, Esc drops it. Holding a Date & Time button also copies its time
// and date to the clipboard.
namespace buttons {

// Arms the hold for a button that may be renamed, then presses the button.
// X and Y in twips relative to the label.
void ButtNickname_MouseDown(core::BaseForm& form, int bidx, int Button, int Shift, double X, double Y);
// The hold has lasted: the editor opens on the held button's whole nickname.
void TimerBut_Timer(core::BaseForm& form);
// Swallows Ctrl+D and Enter; Esc ends the edit without a change.
void EditNickname_KeyPress(core::BaseForm& form, int& KeyAscii);
// Enter keeps the text as the nickname, any other key shows it on the InfoBar.
void EditNickname_KeyUp(core::BaseForm& form, int KeyCode, int Shift);
// Widens the editor to its text, however it came (a key, an input method).
void EditNickname_Change(core::BaseForm& form);
// Puts the editor away and shows the edited button's nickname again.
void EndNicknameEdit(core::BaseForm& form);

} // namespace buttons
