#include "buttons/Buttons.h"

#include "buttons/Nicknames.h"
#include "core/ButtonModel.h"

#include "core/BaseForm.h"
#include "core/IndexAllocation.h"

namespace buttons {

bool CreateButtonAt(core::BaseForm& form, double x, double top, int buttClass, const QString& nickname,
                    const QString& fullname, const QString& kind, forms::Container& container)
{
    const int bidx = core::NextAvl(form.ButtTray, form.MaxBidx);
    if (bidx == 0)
        return false;
    form.NewBidx = bidx;
    LoadButton(form, bidx, buttClass, nickname);
    form.ButtIcon[bidx].Tag = kind;
    forms::PictureBox& tray = form.ButtTray[bidx];
    const bool inStrip = container.Name() == u"ButtStrip";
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
        if (!PlaceInButtonStrip(form, tray, container.Index(), x))
            return false;
    } else {
        tray.setTop(top);
        AddtoButtonChain(form, bidx, QStringLiteral("CREATEBUTTONAT"));
    }
    ShowButtonParts(form, bidx);
    return true;
}

} // namespace buttons
