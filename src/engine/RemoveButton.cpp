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

namespace {

template <class T>
void UnloadIfLoaded(forms::ControlArray<T>& array, int i)
{
    if (array.exists(i))
        array.unload(i);
}

} // namespace

void RemoveButton(core::BaseForm& form, int bidx, int unchain, bool bulk)
{
    forms::PictureBox* tray = form.ButtTray.find(bidx);
    if (!tray || bidx == 0)
        return;
    tray->setVisible(false);
    // The nickname editor is shared by all buttons and outlives this one.
    forms::PictureBox& store = form.BoxxArea[0];
    for (forms::Control* editor :
         {static_cast<forms::Control*>(&form.ButtNickRefresh), static_cast<forms::Control*>(&form.EditNickname)}) {
        editor->setVisible(false);
        core::PutInContainer(*editor, store, form.HoverBidx);
    }
    if (unchain == 1) {
        forms::Container* container = tray->container();
        RemoveFromTagChain(container->Tag, *tray);
        if (!bulk) {
            ActionLoop(form, container->Tag, QStringLiteral("SETMAXW"));
            if (container->Name() != u"AllActiveTray")
                ActionLoop(form, container->Tag, QStringLiteral("SETMAXH"));
        }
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
        ActionLoop(form, form.ButtStrip[bidx].Tag, QStringLiteral("CLEARSTRIPBUTTONS"));
        infobar::ParkFloater(form);
        form.ButtStrip.unload(bidx);
    }
    UnloadIfLoaded(form.CalLabel, bidx);
    UnloadIfLoaded(form.SepTop, bidx);
    UnloadIfLoaded(form.SepBot, bidx);
    UnloadIfLoaded(form.cr, bidx);
    UnloadIfLoaded(form.CommandRunner, bidx);
    buttons::DeleteFavIcon(form, bidx);
    window::ForgetZipLineButton(form, bidx);
    UnloadIfLoaded(form.ButtFullname, bidx);
    UnloadIfLoaded(form.ButtNickname, bidx);
    UnloadIfLoaded(form.ButtIcon, bidx);
    UnloadIfLoaded(form.ButtWin, bidx);
    UnloadIfLoaded(form.ButtWinT, bidx);
    UnloadIfLoaded(form.ButtDT, bidx);
    UnloadIfLoaded(form.ButtText, bidx);
    UnloadIfLoaded(form.ButtTray, bidx);
    if (!bulk)
        pages::RefreshAllPageButtons(form);
}

} // namespace engine
