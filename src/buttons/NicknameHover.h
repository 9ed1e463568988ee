#pragma once

namespace core {
class BaseForm;
}

// The pointer over a button's nickname: the body's hover, and the small
// refresh icon beside a nickname that can be renewed from its source.
namespace buttons {

// Event of the nickname label; X and Y in twips relative to the label.
void ButtNickname_MouseMove(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);

} // namespace buttons
