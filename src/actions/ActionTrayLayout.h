#pragma once

#include "actions/Actions.h"

namespace core {
class BaseForm;
}

// The rows of an action box's tray follow the box's width: the tray's own
// Resize event re-fits them; only widths and the horizontal places of the
// check box and the grooves change.
namespace actions {

void SABTray_Resize(core::BaseForm& form, int lidx);
// Rows 3 template Lefts and a pixel short of the tray; grooves centred.
void CompActionBoxxTray_Resize(core::BaseForm& form, int lidx);
// Only when the box's width differs from the width it was last drawn at.
void AABTray_Resize(core::BaseForm& form, int lidx);
void BABTray_Resize(core::BaseForm& form, int lidx);
// The Active Action box with "Deactivate" alone, for good.
void LayoutAABDeactivateOnly(core::BaseForm& form, int lidx);

} // namespace actions
