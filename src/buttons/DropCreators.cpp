/*
 * Turns a dropped page, box, new-box icon or search result into buttons. The creators for pages
 * and boxes check the source, then give MakeReference a button class and a callback that fills in
 * tag and names. LoadReference makes and fills the button, and MakeReference settles it in the
 * strip or tray. CreateButtonFromItemFind instead walks the selected rows, makes one button at a
 * time and gathers them into a batch.
 */
#include "buttons/DropCreators.h"

#include "boxes/Boxes.h"
#include "buttons/BoxxListDrops.h"
#include "buttons/Buttons.h"
#include "buttons/OutsideDrops.h"
#include "buttons/ReferenceButtons.h"
#include "buttons/Stacking.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/IndexAllocation.h"
#include "core/NumberText.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include <functional>

namespace buttons {

namespace {

// A new page or box button at the first free index, left in NewBidx, in the
// target before it is named, so its names fit the room there; 0 when every
// index is taken.
int LoadReference(core::BaseForm& form, int buttClass, forms::Container& inContainer,
                  const std::function<void(int bidx)>& fill)
{
    // Index 0 belongs to the template button, so 0 is free to mean that no index was left. NewBidx
    // then keeps its earlier value.
    const int bidx = core::NextAvl(form.ButtTray, form.MaxBidx);
    if (bidx == 0)
        return 0;
    form.NewBidx = bidx;
    LoadButton(form, bidx, buttClass, QString());
    core::PutInContainer(form.ButtTray[bidx], inContainer, form.HoverBidx);
    fill(bidx);
    // Comes after the fill, when class, container, tag and names are all in place.
    SetButtonType(form, bidx);
    return bidx;
}

// A Button Strip always takes the new button itself, also for a drop on one
// of its members.
void MakeReference(core::BaseForm& form, int buttClass, double X, double Y, forms::Container& inContainer,
                   const std::function<void(int bidx)>& fill)
{
    const int bidx = LoadReference(form, buttClass, inContainer, fill);
    if (bidx == 0)
        return;
    forms::PictureBox& tray = form.ButtTray[bidx];
    // A strip needs only X to find the place, and the parts are shown only when the button got
    // one. The return keeps a strip member out of the tray chain and the placing below.
    if (inContainer.Name() == u"ButtStrip") {
        if (PlaceInButtonStrip(form, tray, inContainer.Index(), X))
            ShowButtonParts(form, bidx);
        return;
    }
    AddtoButtonChain(form, bidx, QStringLiteral("CREATEBUTTONFROMREFERENCE"));
    PlaceDroppedButton(form, tray, X, Y, inContainer);
}

void NamePageButton(core::BaseForm& form, int bidx, int cidx)
{
    const QString name = form.PageMenuItemText[cidx].Caption();
    // The icon's Tag ties the button to its page by index, as text: page 7 is kept as "7".
    form.ButtIcon[bidx].Tag = QString::number(cidx);
    SetButtonNickname(form, bidx, name);
    SetButtonFullname(form, bidx, name);
}

} // namespace

void CreateButtonFromPage(core::BaseForm& form, int /*Index*/, forms::Control& Source, double X, double Y,
                          forms::Container& inContainer)
{
    const int cidx = pages::DraggedPage(form, Source);
    // The index must be at least 1 and have a loaded menu entry, because the callback reads that
    // entry's caption.
    if (cidx < 1 || !form.PageMenuItemText.exists(cidx))
        return;
    // The callback captures locals by reference, which holds because MakeReference runs it before
    // returning and does not keep it.
    MakeReference(form, core::ClassPage, X, Y, inContainer, [&](int bidx) { NamePageButton(form, bidx, cidx); });
}

void CreateButtonFromBoxxTop(core::BaseForm& form, int /*Index*/, forms::Control& Source, double X, double Y,
                             forms::Container& inContainer)
{
    const int lidx = Source.Index();
    // The title label is checked here because its Tag supplies the full name in the callback.
    if (Source.Name() != u"Boxx" || !form.BoxxTitleText.exists(lidx))
        return;
    MakeReference(form, core::ClassBoxx, X, Y, inContainer, [&](int bidx) {
        form.ButtIcon[bidx].Tag = QString::number(lidx);
        SetBoxxButtonNick(form, bidx, lidx);
        SetButtonFullname(form, bidx, form.BoxxTitleText[lidx].Tag);
    });
}

void CreateBoxxCloneButton(core::BaseForm& form, int /*Index*/, forms::Control& Source, double X, double Y,
                           forms::Container& inContainer)
{
    // The new-box icon stands for the current box, the template box when
    // there is none.
    const int lidx = core::ValInt16(form.NewBoxxBut.Tag);
    if (&Source != &form.ppIconn || !form.BoxxTitleText.exists(lidx))
        return;
    MakeReference(form, core::ClassBoxxClone, X, Y, inContainer, [&](int bidx) {
        // For this class the Tag holds filter text, not a box index as in CreateButtonFromBoxxTop,
        // so a reader of the Tag must know the button's class first. Without a filter field the
        // Tag stays as LoadButton left it.
        if (const forms::TextBox* filter = form.Filter.find(lidx))
            form.ButtIcon[bidx].Tag = filter->Text();
        SetButtonFullname(form, bidx, form.BoxxTitleText[lidx].Tag);
        SetButtonNickname(form, bidx, GetBoxxCloneButtonName(form, bidx, lidx));
    });
}

void CreateButtonFromPageMarker(core::BaseForm& form, int /*Index*/, forms::Control& Source, double X, double /*Y*/,
                                forms::Container& inContainer)
{
    // The name is tested first, since Source.Index() is a button index only for a ButtTray
    // control.
    if (Source.Name() != u"ButtTray" || !IsPageMarkerButton(form, Source.Index()))
        return;
    // The marker lies in its page's Button Section.
    const int cidx = Source.container()->Index();
    if (!form.PageMenuItemText.exists(cidx))
        return;
    const int bidx =
        LoadReference(form, core::ClassPage, inContainer, [&](int made) { NamePageButton(form, made, cidx); });
    if (bidx != 0 && inContainer.Name() == u"ButtStrip")
        PlaceInButtonStrip(form, form.ButtTray[bidx], inContainer.Index(), X);
}

void CreateButtonFromItemFind(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y,
                              forms::Container& inContainer)
{
    // The Fancy kinds and files CLIF finds are made like box entries.
    if (!IsFromItemFindList(form, Source) || infobar::IsCLIFFancyMode(form) || infobar::IsCLIFFileList(form))
        return;
    // The cast relies on the IsFromItemFindList test above.
    const auto& list = static_cast<const forms::ListView&>(Source);
    const int kind = core::BoxxKindOf(form, list.Index());
    const double top = Y - HalfDragPicture;
    const forms::ListItemCollection& items = list.ListItems();
    const int count = items.Count();
    int p = 0;
    // Rows count from 1. The starting count keeps rows added during the loop from being visited,
    // and the fresh Count() stops it when the list shrinks: with 5 rows at the start and 3 left,
    // it ends after row 3.
    for (int i = 1; i <= count && i <= items.Count(); ++i) {
        const forms::ListItem& entry = items.item(i);
        const int b = boxes::ButtIndexFromKey(entry.Key(), kind);
        // "(Add a New Page)" and a found button removed since make nothing.
        if (!entry.Selected() || b < 1 || !form.ButtTray.exists(b))
            continue;
        form.DragDistY = 0;
        // The creators below return nothing, so the index they will take is looked up beforehand.
        // If no button turns up there afterwards, the row is passed over.
        const int made = core::NextAvl(form.ButtTray, form.MaxBidx);
        if (made == 0)
            break;
        if (IsPageMarkerButton(form, b))
            CreateButtonFromPageMarker(form, Index, form.ButtTray[b], X, top, inContainer);
        else
            CreateButtonFromButton(form, form.ButtTray[b], X, top, inContainer, true, true);
        forms::PictureBox* tray = form.ButtTray.find(made);
        if (!tray)
            continue;
        // The new button is taken out of its container's chain before AddToListBatch gets it, so
        // it is not left there from its creation as a single button.
        engine::RemoveFromTagChain(tray->container()->Tag, *tray);
        p = AddToListBatch(form, made, inContainer, X, top, p);
    }
    // Reached also after the break above, so the buttons made before the indexes ran out still get
    // their batch ended.
    EndListBatch(form, p, inContainer);
}

} // namespace buttons
