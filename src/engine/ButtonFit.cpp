/*
 * Chooses the width routine by the name of the button's container: one for the two stacks, one for
 * a page, none for other names.
 */
#include "engine/Engine.h"

#include "core/ButtonModel.h"
#include "window/Window.h"

namespace engine {

void SetMaxWForButton(core::BaseForm& form, int bidx)
{
    if (core::IsPageMarkerButton(form, bidx))
        return;
    const QString tray = core::GetButtonContainerName(form, bidx);
    if (tray == u"AllStoredTray" || tray == u"AllActiveTray")
        window::SetMaxWMain(form, bidx);
    else if (tray == u"SidePanelTray")
        window::SetMaxWComp(form, bidx);
}

} // namespace engine
