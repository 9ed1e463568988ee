/*
 * Keeps the height each stack or page needs as its button trays are placed, and fits the content
 * tray to it. A need only grows here, so it must be lowered elsewhere before a smaller one can
 * take hold.
 */
#include "window/StackHeights.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"

#include "forms/App.h"

#include <cmath>

namespace window {

double GetNeededTrayHeight(const core::BaseForm& form, int bidx, double h)
{
    const forms::PictureBox& tray = form.ButtTray[bidx];
    // Top 600, height 480 and 15 twips to a pixel give 1125. An h of 1000 is raised to that; an h
    // of 1200 stays.
    const double bottom = tray.Top() + tray.Height() + 3 * form.app().env().screen->TwipsPerPixelX();
    return bottom > h ? bottom : h;
}

void SetMaxHContainer(core::BaseForm& form, int bidx, bool noResize)
{
    forms::Container* content = form.ButtTray[bidx].container();
    forms::Container* viewport = content->container();
    const QString& name = content->Name();
    if (name == u"AllActiveTray") {
        form.ActiveStackH = std::nearbyint(GetNeededTrayHeight(form, bidx, form.ActiveStackH));
        if (noResize)
            return;
        core::SetObjectHeight(*content, std::max(form.ActiveStackH, viewport->Height()));
        viewport->raiseResize();
    } else if (name == u"AllStoredTray") {
        form.StoredStackH = std::nearbyint(GetNeededTrayHeight(form, bidx, form.StoredStackH));
        if (form.StoredStackH != viewport->Height())
            core::SetObjectHeight(*content, std::max(form.StoredStackH, viewport->Height()));
        viewport->raiseResize();
    } else if (name == u"SidePanelTray") {
        // A page's first button starts from 0, since the map creates the entry; the reference
        // writes the new need back.
        double& needed = form.PageStackH[content->Index()];
        needed = GetNeededTrayHeight(form, bidx, needed);
        content->setHeight(needed);
        viewport->raiseResize();
    }
}

} // namespace window
