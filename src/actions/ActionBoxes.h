#pragma once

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

// The Stored and Active Action boxes fill the box NewBoxxIdx names.
void LoadSAB(core::BaseForm& form);
void LoadAAB(core::BaseForm& form);
void LoadCompActionBoxx(core::BaseForm& form, int lidx);
void LoadMPSActionBoxx(core::BaseForm& form, int lidx);
void LoadBAB(core::BaseForm& form, int lidx);

void UnloadBoxxStoredAction(core::BaseForm& form, int lidx);
void UnloadBoxxActiveAction(core::BaseForm& form, int lidx);
void UnloadCompActionBoxx(core::BaseForm& form, int lidx);
void UnloadMPSActionBoxx(core::BaseForm& form, int lidx);
void UnloadBAB(core::BaseForm& form, int lidx);

// Stacks the Box Section action box's rows; "Refresh && Show Files For All
// Boxes" only while its page holds a folder box.
void PlaceBABActions(core::BaseForm& form, int lidx);

} // namespace actions
