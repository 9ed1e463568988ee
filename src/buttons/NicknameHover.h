#pragma once

namespace core {
class BaseForm;
}

// The pointer over a button's nickname: the body's hover, the hint of what a
// click or a hold on the name does, and the small refresh icon beside a
// nickname that can be renewed from its source.
namespace buttons {

// Event of the nickname label; X and Y in twips relative to the label.
void ButtNickname_MouseMove(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);
// Event of the refresh icon: the hint of the button it serves.
void ButtNickRefresh_MouseMove(core::BaseForm& form);
// What a click on the refresh icon of button bidx would bring back.
void ShowNickRefreshHint(core::BaseForm& form, int bidx);

} // namespace buttons
