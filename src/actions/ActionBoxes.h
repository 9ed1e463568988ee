#pragma once

#include "actions/Actions.h"

#include <vector>

namespace core {
class BaseForm;
}
namespace forms {
class Line;
class PictureBox;
} // namespace forms

// The bodies of the "Available Actions" boxes, loaded into a box whose frame
// is in place, and unloaded when the box is removed.
namespace actions {

// Loads (when missing) and places the "(Also Remove This Box)" check box y
// twips down the row tray.
void LoadCloseBoxx(core::BaseForm& form, int lidx, int y, forms::PictureBox& container);
// The grooves of a page (kind 4, seven pairs) or Stored Section (kind 5, four
// pairs) action box, dark line first in each pair.
std::vector<forms::Line*> ABLines(core::BaseForm& form, int lidx, int kind);

} // namespace actions
