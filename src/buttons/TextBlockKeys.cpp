/*
 * Connects the key and change events of the Text Blocks to their handlers. KeyDown does the
 * clearing, while KeyPress drops the characters that Ctrl+D and Esc would otherwise put into the
 * note.
 */
#include "buttons/TextBlockKeys.h"
#include "buttons/TextBlockTip.h"

#include "core/BaseForm.h"

namespace buttons {

namespace {

constexpr int CtrlD = 4;
constexpr int Esc = 27;

} // namespace

// In Shift, 2 is Ctrl and 4 is Alt, so both together, 6, do not match.
bool IsClearKey(int KeyCode, int Shift) { return KeyCode == 'D' && (Shift == 2 || Shift == 4); }

void ButtText_KeyDown(core::BaseForm& form, int bidx, int KeyCode, int Shift)
{
    if (IsClearKey(KeyCode, Shift))
        form.ButtText[bidx].setText(QString());
}

void ButtText_KeyPress(core::BaseForm& /*form*/, int /*bidx*/, int& KeyAscii)
{
    if (KeyAscii == CtrlD || KeyAscii == Esc)
        KeyAscii = 0;
}

void ConnectTextBlockKeys(core::BaseForm& form)
{
    // The handlers keep this pointer, so form must outlive them.
    core::BaseForm* f = &form;
    forms::Handlers& on = form.ButtText.on();
    on.KeyDown = [f](forms::Control& c, int& KeyCode, int Shift) { ButtText_KeyDown(*f, c.Index(), KeyCode, Shift); };
    on.KeyPress = [f](forms::Control& c, int& KeyAscii) { ButtText_KeyPress(*f, c.Index(), KeyAscii); };
    on.Change = [f](forms::Control& c) { TellTextBlockRoom(*f, c.Index()); };
}

} // namespace buttons
