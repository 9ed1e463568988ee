/*
 * Moves a button into a Button Strip or to a new place within the tray that already holds it.
 * PlaceInButtonStrip reparents, resizes, recolours and chains a button, and tells its caller
 * whether the button survived. PlaceDroppedButton first asks IsMoveDrop whether a drop is a move
 * at all; a move along a strip changes only Left, while other moves set Top and restack the tray
 * through SkootchButts.
 */
#include "buttons/ButtonLayout.h"
#include "buttons/Buttons.h"
#include "buttons/Stacking.h"

#include "ActiveButtons.h"
#include "Nicknames.h"
#include "Stacking.h"
#include "buttons/ButtonCopying.h"
#include "core/ButtonModel.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/NumberText.h"
#include "engine/Engine.h"
#include "forms/App.h"

namespace buttons {

bool PlaceInButtonStrip(core::BaseForm& form, forms::PictureBox& tray, int s, double X)
{
    const int i = tray.Index();
    const forms::ScreenMetrics& screen = *form.app().env().screen;
    // The container comes first because Move's coordinates are relative to it. Taking off
    // MouseDownX keeps the grabbed point under the pointer.
    core::PutInContainer(tray, form.ButtStrip[s], form.HoverBidx);
    tray.Move(X - form.MouseDownX, 2.0 * screen.TwipsPerPixelY());
    SetButtonType(form, i);
    forms::PictureBox& icon = form.ButtIcon[i];
    if (GetButtonContainerName(form, i) == u"SidePanelTray") {
        icon.Move(icon.Left(), icon.Top(), form.ButtIcon[0].Width(), form.ButtIcon[0].Height());
        tray.setHeight(form.ButtTray[0].Height());
    }
    icon.setVisible(true);
    form.ButtFullname[i].setVisible(false);
    // Reckoned from the icon after its resize: an icon at 60 that is 240 wide gives 360 when a
    // pixel is 15 twips.
    tray.setWidth(icon.Left() + icon.Width() + 4.0 * screen.TwipsPerPixelX());
    tray.setBackColor(form.ButtStrip[s].BackColor());
    tray.setFillColor(form.ButtStrip[s].BackColor());
    if (!IsPageButton(form, i))
        icon.setBackColor(form.ButtStrip[s].BackColor());
    engine::SetMaxWForButton(form, i);
    AddtoButtonChain(form, i, QStringLiteral("PlaceInButtonStrip"));
    // The new back colour cleared the icon's picture: draw it again.
    if (core::Val(tray.Tag) == core::ClassStored)
        SetStoredIcon(form, icon.Tag, i, false);
    if (core::Val(tray.Tag) == core::ClassActive) {
        // The upkeep removes a button whose window has gone, tray and all.
        ShowActiveButtonMarkers(form, i);
        // Once the button has gone, tray and icon refer to removed controls, so nothing may touch
        // them from here on, and on false the caller must not use its reference either.
        if (!form.ButtTray.exists(i))
            return false;
        SetActiveIconAndInfo(form, GetButtonWindow(form, i), i);
    }
    // A strip has the same index as the button whose tray holds it.
    form.ButtNickname[i].setBackColor(form.ButtTray[s].BackColor());
    SetButtonLabelColors(form, i);
    return true;
}

bool IsMoveDrop(const core::BaseForm& form, const forms::Control& Source, const forms::Container& inContainer)
{
    if (Source.Name() != u"ButtTray" || !Source.container())
        return false;
    const int i = Source.Index();
    const forms::Container& from = *Source.container();
    if (GetHoldingTray(form, from) != GetHoldingTray(form, inContainer))
        return false;
    const bool member = &from == &inContainer;
    if (inContainer.Name() != u"ButtStrip")
        return member;
    // A Fancy Button or a Button Strip dropped on a strip of its own tray
    // moves within that tray; any other button dropped there is copied in.
    return member || IsFancyButton(form, i) || IsButtStrip(form, i);
}

void PlaceDroppedButton(core::BaseForm& form, forms::Control& Source, double X, double Y, forms::Container& inContainer)
{
    if (!IsMoveDrop(form, Source, inContainer))
        return;
    const int i = Source.Index();
    const bool intoStrip = inContainer.Name() == u"ButtStrip";
    const bool member = Source.container() == &inContainer;
    Source.setVisible(false);
    if (intoStrip && member) {
        Source.setLeft(X - form.MouseDownX);
        Source.setVisible(true);
        Source.ZOrder(0);
        PlaceNickname(form, i);
        form.ButtStrip[inContainer.Index()].Refresh();
        form.ButtTray[inContainer.Index()].Refresh();
        engine::ActionLoop(form, inContainer.Tag, QStringLiteral("HIDESTRIPNICKS"));
    } else {
        // Y must be in the tray's frame even for a drop on a strip, since it becomes the button's
        // Top in that tray.
        Source.setTop(Y - form.MouseDownY);
        const forms::Container* tray = GetHoldingTray(form, inContainer);
        // Fills the sort lists that SkootchButts reads next, so it has to follow the new Top.
        engine::ActionLoop(form, intoStrip ? tray->Tag : inContainer.Tag, QStringLiteral("ADDLOCSTOLISTS"));
        // AllActiveTray is packed and gets the SETMAXHNORESIZE refit; in other trays a button
        // keeps the space left above it.
        const bool stack = inContainer.Name() == u"AllActiveTray";
        SkootchButts(form, stack ? 1 : 0, stack);
    }
    engine::SetHoverBorderVis(form, false);
    form.butbord[1].Tag = QStringLiteral("0");
    ShowButtonParts(form, i);
    engine::ResetRunOnce(form);
}

} // namespace buttons
