#pragma once

namespace core {
class BaseForm;
}

// Pressing, hovering and releasing a button: the handlers of its body
// ButtTray(Index). The release is where a click becomes an action, chosen by
// mouse button, Shift, the button's class and kind and the tray that holds
// it. Code presses a button by calling MouseDown then MouseUp with Button 1.
// X and Y are twips in the frame of ButtTray(Index).
namespace buttons {

void ButtTray_MouseDown(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);
void ButtTray_MouseMove(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);
void ButtTray_MouseUp(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);

} // namespace buttons
