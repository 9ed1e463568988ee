#pragma once

#include "actions/Actions.h"

namespace core {
class BaseForm;
}
namespace forms {
class PictureBox;
}

// The bodies of the "Available Actions" boxes, loaded into a box whose frame
// is in place, and unloaded when the box is removed.
namespace actions {

// Loads (when missing) and places the "(Also Remove This Box)" check box y
// twips down the row tray.
void LoadCloseBoxx(core::BaseForm& form, int lidx, int y, forms::PictureBox& container);

} // namespace actions
