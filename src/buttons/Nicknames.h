#pragma once

#include "buttons/Buttons.h"

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class CheckBox;
}

// A button's nickname and full name: the labels keep the whole text in their
// Tag and show it cut to the room there is. A Button Strip shows one member's
// nickname at a time, under the strip.
namespace buttons {

// The pieces hover hints are built from.
QString GetButtonHintTail(const core::BaseForm& form, int bidx, double y);
QString GetRenameHint(const core::BaseForm& form, int bidx, const QString& hint, const forms::CheckBox& box);
QString GetButtonHelpTail();
// "Click to " + the press verb + the quoted nickname and its tail, then
// middle (a rename piece or nothing) and the help tail.
QString GetNamedButtonHint(const core::BaseForm& form, int bidx, double y, const QString& middle);
// The Left that centres the nickname under the button's frame.
double NickCenterLeft(const core::BaseForm& form, int bidx);
// Shows a strip member's nickname under its strip, the others hidden.
void ShowStripNick(core::BaseForm& form, int bidx);
// For a strip member: shows its nickname afresh and rewrites its hover hint.
void ReshowStripNick(core::BaseForm& form, int bidx);

} // namespace buttons
