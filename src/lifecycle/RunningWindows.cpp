/*
 * Compares a fingerprint of the freshly listed windows with the one kept in TimerAA's Tag, and
 * runs the button work only when they differ.
 */
#include "lifecycle/Lifecycle.h"

#include "core/BaseForm.h"

#include "buttons/Buttons.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

namespace lifecycle {

bool WatchRunningWindows(core::BaseForm& form)
{
    form.Runners.Refresh();
    if (!form.Runners.available() && !form.WindowListMissingTold) {
        form.WindowListMissingTold = true;
        infobar::SetMainTitle(form, QStringLiteral("The running programs cannot be listed on this desktop "
                                                   "(no X11 window manager); the ActiveStack stays empty."));
    }
    if (core::FingerprintText(form.Runners.Fingerprint()) == form.TimerAA.Tag) {
        // Emptied here only when the list is unchanged.
        form.ButtonsMemory = {};
        form.BoxesMemory = {};
        return false;
    }
    // Goes first, so the AllActiveTray Tag read below already includes buttons added here.
    buttons::AddToAllActive(form);
    if (const auto* page = form.SidePanelTray.find(core::GetCurrentPage(form)))
        engine::ActionLoop(form, page->Tag, QStringLiteral("REFRESHBUTTONS"));
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("REFRESHBUTTONS"));
    // Taken anew after the button work, so the next call compares against the list as that work
    // left it.
    form.TimerAA.Tag = core::FingerprintText(form.Runners.Fingerprint());
    return true;
}

} // namespace lifecycle
