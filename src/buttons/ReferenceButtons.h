#pragma once

#include "buttons/Buttons.h"

#include <QString>

namespace core {
class BaseForm;
}

// Page and box buttons follow the page or box they stand for.
namespace buttons {

// The name a box button shows for box lidx: its root for the "Fancy Buttons"
// box and boxes that do not list a folder, else the folder's last name.
QString GetBoxxButtonName(const core::BaseForm& form, int lidx);
void SetBoxxButtonNick(core::BaseForm& form, int bidx, int lidx);
// "New " + the last folder of the root of box lidx (of the button's own full
// name for lidx 0) + " box".
QString GetBoxxCloneButtonName(const core::BaseForm& form, int bidx, int lidx);
void SetBoxxCloneButtonNick(core::BaseForm& form, int bidx);

} // namespace buttons
