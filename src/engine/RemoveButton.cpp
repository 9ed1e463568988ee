/*
 * Takes one button apart in a fixed order: hide it, move the shared editor out, unlink it from its
 * container's chain, clear its strip, then unload its controls. The chain is edited while the tray
 * is still loaded, because the container is reached through it. Callers that remove many buttons
 * pass bulk and do the re-fitting themselves afterwards. Clearing a strip starts a walk over its
 * members' chain before the strip is unloaded.
 */
#include "engine/Engine.h"

#include "engine/ActionLoop.h"
#include "engine/ContainerChains.h"
#include "engine/HoverBorder.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"
#include "window/Window.h"

namespace engine {

void RemoveButton(core::BaseForm& form, int bidx, int unchain, bool bulk)
{
    forms::PictureBox* tray = form.ButtTray.find(bidx);
    // A second call for an index already unloaded ends here, and element 0 is refused.
    if (!tray || bidx == 0)
        return;
    tray->setVisible(false);
    // The nickname editor is shared by all buttons and outlives this one.
    forms::PictureBox& store = form.BoxxArea[0];
    for (forms::Control* editor :
         {static_cast<forms::Control*>(&form.ButtNickRefresh), static_cast<forms::Control*>(&form.EditNickname)}) {
        editor->setVisible(false);
        // HoverBidx is still needed for this move, so it is reset to 0 only further down.
        core::PutInContainer(*editor, store, form.HoverBidx);
    }
    if (unchain == 1) {
        forms::Container* container = tray->container();
        RemoveFromTagChain(container->Tag, *tray);
        if (!bulk) {
            ActionLoop(form, container->Tag, QStringLiteral("SETMAXW"));
            // AllActiveTray gets the width step only; other containers get the height step too.
            if (container->Name() != u"AllActiveTray")
                ActionLoop(form, container->Tag, QStringLiteral("SETMAXH"));
        }
        // This runs for bulk removals as well. The container's index is the strip's own button
        // index, which is why it can be passed on to place the strip's nickname.
        if (core::IsInButtStrip(form, bidx)) {
            const int strip = container->Index();
            ActionLoop(form, container->Tag, QStringLiteral("REORGTAG"));
            ActionLoop(form, container->Tag, QStringLiteral("SPACEEQUALLY"));
            buttons::PlaceNickname(form, strip);
        }
    }
    form.HoverBidx = 0;
    ParkHoverBorder(form);
    if (form.ButtStrip.exists(bidx)) {
        // The members' chain lives in the strip's Tag, so the walk must finish before the
        // ButtStrip element is unloaded.
        ActionLoop(form, form.ButtStrip[bidx].Tag, QStringLiteral("CLEARSTRIPBUTTONS"));
        infobar::ParkFloater(form);
        form.ButtStrip.unload(bidx);
    }
    form.CalLabel.unloadIfLoaded(bidx);
    form.SepTop.unloadIfLoaded(bidx);
    form.SepBot.unloadIfLoaded(bidx);
    form.cr.unloadIfLoaded(bidx);
    form.CommandRunner.unloadIfLoaded(bidx);
    buttons::DeleteFavIcon(form, bidx);
    window::ForgetZipLineButton(form, bidx);
    form.ButtFullname.unloadIfLoaded(bidx);
    form.ButtNickname.unloadIfLoaded(bidx);
    form.ButtIcon.unloadIfLoaded(bidx);
    form.ButtWin.unloadIfLoaded(bidx);
    form.ButtWinT.unloadIfLoaded(bidx);
    form.ButtDT.unloadIfLoaded(bidx);
    form.ButtText.unloadIfLoaded(bidx);
    // The tray goes last of the controls; its presence is what other verbs test to learn whether a
    // button is still there.
    form.ButtTray.unloadIfLoaded(bidx);
    // A button loaded at this index later was put where it is made.
    form.RoomForText.erase(bidx);
    // In bulk this is left out, as it would otherwise run over all page buttons once for each
    // button removed.
    if (!bulk)
        pages::RefreshAllPageButtons(form);
}

} // namespace engine
