#include "engine/RemoveButton.h"

#include "engine/ActionLoop.h"
#include "engine/ContainerChains.h"

#include "buttons/ButtonModel.h"
#include "buttons/Nicknames.h"
#include "core/BaseForm.h"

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
    if (!tray)
        return;
    tray->setVisible(false);
    if (unchain == 1) {
        forms::Container* container = tray->container();
        RemoveFromTagChain(container->Tag, *tray);
        if (!bulk) {
            ActionLoop(form, container->Tag, QStringLiteral("SETMAXW"));
            if (container->Name() != u"AllActiveTray")
                ActionLoop(form, container->Tag, QStringLiteral("SETMAXH"));
        }
        if (buttons::IsInButtStrip(form, bidx)) {
            const int strip = container->Index();
            ActionLoop(form, container->Tag, QStringLiteral("REORGTAG"));
            ActionLoop(form, container->Tag, QStringLiteral("SPACEEQUALLY"));
            buttons::PlaceNickname(form, strip);
        }
    }
    form.HoverBidx = 0;
    if (form.ButtStrip.exists(bidx)) {
        ActionLoop(form, form.ButtStrip[bidx].Tag, QStringLiteral("CLEARSTRIPBUTTONS"));
        form.ButtStrip.unload(bidx);
    }
    UnloadIfLoaded(form.CalLabel, bidx);
    UnloadIfLoaded(form.SepTop, bidx);
    UnloadIfLoaded(form.SepBot, bidx);
    UnloadIfLoaded(form.cr, bidx);
    UnloadIfLoaded(form.CommandRunner, bidx);
    UnloadIfLoaded(form.ButtFullname, bidx);
    UnloadIfLoaded(form.ButtNickname, bidx);
    UnloadIfLoaded(form.ButtIcon, bidx);
    UnloadIfLoaded(form.ButtWin, bidx);
    UnloadIfLoaded(form.ButtWinT, bidx);
    UnloadIfLoaded(form.ButtDT, bidx);
    UnloadIfLoaded(form.ButtText, bidx);
    UnloadIfLoaded(form.ButtTray, bidx);
    form.updateNow();
}

} // namespace engine
