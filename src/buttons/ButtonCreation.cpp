/*
 * Builds a button from plain values: it claims a free index, loads the controls, sets kind,
 * container, look and names, and then places the button in a strip or a tray before showing it.
 */
#include "buttons/Buttons.h"

#include "buttons/Nicknames.h"
#include "buttons/OutsideDrops.h"
#include "core/ButtonModel.h"

#include "core/BaseForm.h"
#include "core/IndexAllocation.h"

#include <cmath>

namespace buttons {

bool CreateButtonAt(core::BaseForm& form, double x, double top, int buttClass, const QString& nickname,
                    const QString& fullname, const QString& kind, forms::Container& container)
{
    const int bidx = core::NextAvl(form.ButtTray, form.MaxBidx);
    // Index 0 means that none is free; NewBidx then keeps its former value.
    if (bidx == 0)
        return false;
    form.NewBidx = bidx;
    LoadButton(form, bidx, buttClass, nickname);
    form.ButtIcon[bidx].Tag = kind;
    forms::PictureBox& tray = form.ButtTray[bidx];
    const bool inStrip = container.Name() == u"ButtStrip";
    // A strip's button starts in the side panel, so SetButtonType does not shrink it as it does in
    // other containers.
    tray.setContainer(inStrip ? static_cast<forms::Container&>(form.SidePanelTray[0]) : container);
    SetButtonType(form, bidx);
    SetButtonNickname(form, bidx, nickname);
    SetButtonFullname(form, bidx, fullname);
    SetButtonFancy(form, bidx);
    if (buttClass == core::ClassStored)
        SetStoredIcon(form, kind, bidx);
    if (kind == u"Text Block")
        SetTextBlockText(form, bidx, fullname);
    if (inStrip) {
        // Returns before ShowButtonParts, since the button may no longer exist.
        if (!PlaceInButtonStrip(form, tray, container.Index(), x))
            return false;
    } else {
        PlaceNewButton(form, bidx, container, x, top, 0);
        // Saved positions are whole twips: starting on one, the button stands
        // after a restart exactly where it stands now.
        tray.setTop(std::round(tray.Top()));
    }
    ShowButtonParts(form, bidx);
    return true;
}

} // namespace buttons
