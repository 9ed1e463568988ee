#include "buttons/DropCreators.h"

#include "buttons/Buttons.h"
#include "buttons/ReferenceButtons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/IndexAllocation.h"
#include "core/PageLookup.h"

#include <functional>

namespace buttons {

namespace {

// The new button goes into the target before it is named, so its names fit
// the room there; a Button Strip always takes it itself, also for a drop on
// one of its members.
void MakeReference(core::BaseForm& form, int buttClass, double X, double Y, forms::Container& inContainer,
                   const std::function<void(int bidx)>& fill)
{
    const int bidx = core::NextAvl(form.ButtTray, form.MaxBidx);
    if (bidx == 0)
        return;
    form.NewBidx = bidx;
    LoadButton(form, bidx, buttClass, QString());
    forms::PictureBox& tray = form.ButtTray[bidx];
    core::PutInContainer(tray, inContainer, form.HoverBidx);
    fill(bidx);
    SetButtonType(form, bidx);
    if (inContainer.Name() == u"ButtStrip") {
        if (PlaceInButtonStrip(form, tray, inContainer.Index(), X))
            ShowButtonParts(form, bidx);
        return;
    }
    AddtoButtonChain(form, bidx, QStringLiteral("CREATEBUTTONFROMREFERENCE"));
    PlaceDroppedButton(form, tray, X, Y, inContainer);
}

} // namespace

void CreateButtonFromPage(core::BaseForm& form, int /*Index*/, forms::Control& Source, double X, double Y,
                          forms::Container& inContainer)
{
    int cidx = 0;
    if (Source.Name() == u"PageMenuItem")
        cidx = Source.Index();
    else if (Source.Name() == u"TopPageButText")
        cidx = core::GetCurrentPage(form);
    if (cidx < 1 || !form.PageMenuItemText.exists(cidx))
        return;
    MakeReference(form, core::ClassPage, X, Y, inContainer, [&](int bidx) {
        const QString name = form.PageMenuItemText[cidx].Caption();
        form.ButtIcon[bidx].Tag = QString::number(cidx);
        SetButtonNickname(form, bidx, name);
        SetButtonFullname(form, bidx, name);
    });
}

void CreateButtonFromBoxxTop(core::BaseForm& form, int /*Index*/, forms::Control& Source, double X, double Y,
                             forms::Container& inContainer)
{
    const int lidx = Source.Index();
    if (Source.Name() != u"Boxx" || !form.BoxxTitleText.exists(lidx))
        return;
    MakeReference(form, core::ClassBoxx, X, Y, inContainer, [&](int bidx) {
        form.ButtIcon[bidx].Tag = QString::number(lidx);
        SetBoxxButtonNick(form, bidx, lidx);
        SetButtonFullname(form, bidx, form.BoxxTitleText[lidx].Tag);
    });
}

} // namespace buttons
