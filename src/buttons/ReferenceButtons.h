#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// Page and box buttons follow the page or box they stand for.
namespace buttons {

// A page button whose page is gone is removed; otherwise its miniature is
// redrawn and, unless renamed, its nickname is the page's name.
void RefreshPageButton(core::BaseForm& form, int bidx);
// A box button whose box is gone is removed; otherwise, unless renamed, its
// nickname follows the box.
void RefreshBoxxButton(core::BaseForm& form, int bidx);

// The name a box button shows for box lidx: its root for the "Fancy Buttons"
// box and boxes that do not list a folder, else the folder's last name.
QString GetBoxxButtonName(const core::BaseForm& form, int lidx);
void SetBoxxButtonNick(core::BaseForm& form, int bidx, int lidx);
// "New " + the last folder of the root of box lidx (of the button's own full
// name for lidx 0) + " box".
QString GetBoxxCloneButtonName(const core::BaseForm& form, int bidx, int lidx);
void SetBoxxCloneButtonNick(core::BaseForm& form, int bidx);

} // namespace buttons
