/*
 * Hides the floater before moving it to the HoverBidx tray, so the move stays unseen.
 */
#include "infobar/InfoBar.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"

namespace infobar {

void ParkFloater(core::BaseForm& form)
{
    core::SetObjectVis(form.Floater, false);
    core::PutInContainer(form.Floater, form.SidePanelTray_tray, form.HoverBidx);
}

} // namespace infobar
