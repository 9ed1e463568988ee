/*
 * Decides whether a button may be copied into a container and makes the copy. A drop is first
 * sorted into move or copy, then checked against the target's rules; only then does CloneButton
 * build the new button, which is given its container before its look. The copy then ends either in
 * a Button Strip or, coloured and chained, in a tray.
 */
#include "buttons/ButtonCopying.h"

#include "buttons/ButtonLayout.h"
#include "buttons/Buttons.h"
#include "buttons/FavIcons.h"
#include "buttons/Stacking.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

namespace buttons {

namespace {

// The fixed false lets a rule read as "allowed or Refuse", so the message appears only when the
// rule fails.
bool Refuse(core::BaseForm& form, const QString& message)
{
    infobar::SetMainTitle(form, message, true, 0);
    return false;
}

} // namespace

bool StripRefusesButton(const core::BaseForm& form, int bidx, const forms::Control& target)
{
    // A strip has the index of the button that carries it: strip 5 belongs to button 5, which its
    // own strip therefore does not refuse.
    if (target.Name() != u"ButtStrip" || bidx == target.Index() || !IsFancyButton(form, bidx))
        return false;
    const forms::PictureBox* strip = form.ButtTray.find(target.Index());
    const forms::PictureBox* button = form.ButtTray.find(bidx);
    return strip && button && button->container() == strip->container();
}

QString StripRefusal() { return QStringLiteral("Only non-fancy buttons can be created in a button strip."); }

bool CanCreateButtonHere(core::BaseForm& form, int bidx, const forms::Container& target)
{
    // A Fancy Button from another container passes here, because CreateButtonFromButton puts its
    // copy into the container around the strip.
    if (target.Name() == u"ButtStrip" && IsFancyButton(form, bidx))
        return !StripRefusesButton(form, bidx, target) || Refuse(form, StripRefusal());
    const forms::Container* tray = GetHoldingTray(form, target);
    const QString name = tray ? tray->Name() : QString();
    if (name == u"AllActiveTray")
        return IsGrouperButton(form, bidx) ||
               Refuse(form, QStringLiteral("Only grouper fancy buttons can be created here."));
    if (name == u"AllStoredTray")
        return IsNotActiveButton(form, bidx) ||
               Refuse(form, QStringLiteral("Only buttons for stored items can be created here."));
    // Any other container, or none at all, is refused without a message.
    return name == u"SidePanelTray";
}

void CloneButtStrip(core::BaseForm& form, int source, int to)
{
    // Does nothing unless both strips are loaded, so the copy's strip has to exist before this
    // call.
    if (IsButtStrip(form, source) && form.ButtStrip.exists(source) && form.ButtStrip.exists(to))
        engine::FunctionLoop(form, form.ButtStrip[source].Tag, QStringLiteral("CLONESTRIPBUTTONS"), to);
}

void CreateButtonFromButton(core::BaseForm& form, forms::Control& Source, double X, double Y, forms::Container& dObject,
                            bool noPlace, bool forceClone)
{
    if (Source.Name() != u"ButtTray")
        return;
    const int source = Source.Index();
    // A move is no copy, and so no refusal either, but for a strip's: the
    // button it refused moves within the tray, and the user is told why.
    if (!forceClone && IsMoveDrop(form, Source, dObject)) {
        if (StripRefusesButton(form, source, dObject))
            Refuse(form, StripRefusal());
        return;
    }
    if (!CanCreateButtonHere(form, source, dObject))
        return;
    forms::Container* target = &dObject;
    // From here on target, not dObject, is where the copy goes.
    if (dObject.Name() == u"ButtStrip" && IsFancyButton(form, source))
        target = form.ButtTray[dObject.Index()].container();
    CloneButton(form, source);
    // Kept locally because NewBidx belongs to the form and the next CloneButton overwrites it.
    const int copy = form.NewBidx;
    // Has to come before SetButtonType, which takes layout and back colour from the container.
    core::PutInContainer(form.ButtTray[copy], *target, form.HoverBidx);
    SetButtonType(form, copy);
    SetButtonFancy(form, copy);
    CloneButtStrip(form, source, copy);
    engine::CopyButtText(form, source, copy);
    if (target->Name() == u"ButtStrip") {
        // The icon is copied only if the button was placed in the strip; colours, command text and
        // chaining below are for trays.
        if (PlaceInButtonStrip(form, form.ButtTray[copy], target->Index(), X) && IsURLButtDefaultIcon(form, source))
            CloneFavIcon(form, source, copy);
        return;
    }
    if (IsActiveButton(form, source) && target->Name() == u"SidePanelTray") {
        const forms::Label& nick = form.ButtNickname[source];
        if (nick.BackColor() == forms::SystemColor(forms::vbActiveTitleBar)) {
            form.ButtNickname[copy].setBackColor(nick.BackColor());
            form.ButtNickname[copy].setForeColor(nick.ForeColor());
        } else {
            SetButtonLabelColors(form, copy);
        }
        // The miniature's title bar is drawn in its fill colour.
        if (form.ButtWinT.exists(source) && form.ButtWinT.exists(copy)) {
            form.ButtWinT[copy].setBackColor(form.ButtWinT[source].BackColor());
            form.ButtWinT[copy].setFillColor(form.ButtWinT[source].FillColor());
        }
    }
    if (form.CommandRunner.exists(copy) && form.CommandRunner.exists(source))
        form.CommandRunner[copy].setText(form.CommandRunner[source].Text());
    CloneFavIcon(form, source, copy);
    if (!IsURLButtDefaultIcon(form, source) && IsStoredButton(form, copy))
        SetStoredIcon(form, form.ButtIcon[source].Tag, copy);
    AddtoButtonChain(form, copy, QStringLiteral("CREATEBUTTONFROMBUTTON"));
    // With noPlace the copy is chained but left for the caller to position.
    if (!noPlace)
        PlaceDroppedButton(form, form.ButtTray[copy], X, Y, *target);
}

} // namespace buttons
