/*
 * Follows the pointer over a button's nickname, writing the InfoBar hint for a click or a hold and
 * deciding whether the one refresh icon appears. A move is passed to the button's body first, then
 * the hint is written, and the icon is considered only over the right half of the name. The button
 * the icon was placed for is kept in form.NickRefreshBidx, which the icon's hover and click
 * handlers read when it sits on a Button Strip. The icon's hint tests the button kinds in the same
 * order as RefreshButtonNick, so the two must be changed together.
 */
#include "NicknameHover.h"

#include "buttons/ButtonActions.h"
#include "buttons/ButtonParts.h"
#include "buttons/Buttons.h"
#include "buttons/Nicknames.h"
#include "buttons/ReferenceButtons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "core/NumberText.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"

namespace buttons {

namespace {

// Ends inside an open quote: whatever is joined to it has to supply the name and the closing
// quote.
const QString Restore = QStringLiteral("Click to restore nickname to '");

// What a click or a hold on the nickname does; other Fancy kinds keep the
// hint of the button's body.
void WriteNicknameHint(core::BaseForm& form, int Index, double y)
{
    if (IsFancyButton(form, Index)) {
        if (IsGroupTitleButton(form, Index))
            infobar::SetMainTitle(
                form, QStringLiteral("Click to press button group below / Hold down mouse button to rename."));
        else if (IsDateTimeButt(form, Index))
            infobar::SetMainTitle(form, QStringLiteral("Click to set date and time / Hold down mouse button to copy "
                                                       "the timestamp to the clipboard / Drag to relocate or clone."));
        else if (IsButtStrip(form, Index))
            infobar::SetMainTitle(form, QStringLiteral("Click to press all the buttons in this button strip / Hold "
                                                       "down mouse button to rename ") +
                                            GetButtonHelpTail());
        return;
    }
    if (IsBoxxButton(form, Index)) {
        BoxxButtonAction(form, Index, true);
        return;
    }
    // The rename words are left out for an active button unless RenameAct_ck is checked, the same
    // condition under which a press arms the nickname editor.
    infobar::SetMainTitle(
        form, GetNamedButtonHint(form, Index, y,
                                 GetRenameHint(form, Index, QStringLiteral(" / Hold down mouse button to rename"),
                                               form.ConfigForm.RenameAct_ck)));
}

// The right half of the nickname, or of the button inside a Button Strip.
bool InRefreshZone(const core::BaseForm& form, int Index, double X)
{
    const forms::Label& nick = form.ButtNickname[Index];
    if (IsInButtStrip(form, Index)) {
        const forms::PictureBox& body = form.ButtTray[Index];
        // The label hangs in the strip button's frame while its text is centred under the member,
        // so the pointer is compared with the member's own extent. With a body at 600 and 480
        // wide, the zone lies between 840 and 1080, both ends excluded.
        const float x = float(nick.Left() + X);
        return x > float(body.Left() + body.Width() / 2) && x < float(body.Left() + body.Width());
    }
    return float(X) > float(nick.Width() / 2);
}

// Tells whether a click on the icon would have something to renew. A web-address button with its
// default icon qualifies at once. A stored item must exist before its display name is compared
// with the nickname, and the remaining kinds qualify only once renamed.
bool IsNicknameRefreshable(core::BaseForm& form, int Index)
{
    if (IsURLButtDefaultIcon(form, Index))
        return true;
    platform::Files& files = *form.os().files;
    const QString& full = form.ButtFullname[Index].Tag;
    if (IsStoredButton(form, Index) && core::DoesFileExist(files, full) &&
        form.ButtNickname[Index].Tag != core::GetShellDisplayName(files, full))
        return true;
    return IsRenamedActiveButton(form, Index) || IsRenamedBoxxCloneButton(form, Index) ||
           IsRenamedPageOrBoxxButton(form, Index);
}

void PlaceRefreshIcon(core::BaseForm& form, int Index)
{
    forms::PictureBox& icon = form.ButtNickRefresh;
    const forms::Label& nick = form.ButtNickname[Index];
    forms::Container& holder = *nick.container();
    const forms::ScreenMetrics& screen = *form.app().env().screen;
    // The container is set before the icon is moved, because the positions below are measured
    // within the label's holder.
    core::PutInContainer(icon, holder, form.HoverBidx);
    if (IsInButtStrip(form, Index)) {
        const forms::PictureBox& body = form.ButtTray[Index];
        icon.Move(body.Left() + body.Width() / 2, nick.Top() - 8 * screen.TwipsPerPixelY());
    } else if (nick.Left() + nick.Width() >= holder.Width()) {
        // A name reaching the holder's right edge would push the icon out of view, so it is set
        // two pixels inside that edge. With a holder 3000 wide, an icon 240 wide and 15 twips per
        // pixel, it lands at 2730.
        icon.Move(holder.Width() - icon.Width() - 2 * screen.TwipsPerPixelX(), nick.Top());
    } else {
        // The icon overlaps the end of the name by two pixels, leaving no gap for the pointer to
        // cross on its way from the label to the icon.
        icon.Move(nick.Left() + nick.Width() - 2 * screen.TwipsPerPixelX(), nick.Top());
    }
    icon.ZOrder(0);
    icon.setVisible(true);
}

} // namespace

void ButtNickname_MouseMove(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y)
{
    const forms::Label& nick = form.ButtNickname[Index];
    // The body works in its own coordinates, so the label's offset is added. It runs before
    // WriteNicknameHint, so that the nickname's hint replaces the body's. The label is looked up
    // again afterwards because nick must not be used once its button is gone.
    ButtTray_MouseMove(form, Index, Button, Shift, nick.Left() + X, nick.Top() + Y);
    if (!form.ButtNickname.exists(Index))
        return;
    WriteNicknameHint(form, Index, nick.Top() + Y);
    if (!InRefreshZone(form, Index, X))
        return;
    // With the icon already up for this button, the file checks and the placing are not repeated
    // on every pointer move.
    if (form.NickRefreshBidx == Index && form.ButtNickRefresh.Visible())
        return;
    if (!IsNicknameRefreshable(form, Index)) {
        // The icon may still be showing for another button, so it is hidden here.
        form.ButtNickRefresh.setVisible(false);
        return;
    }
    form.NickRefreshBidx = Index;
    PlaceRefreshIcon(form, Index);
}

void ButtNickRefresh_MouseMove(core::BaseForm& form)
{
    const forms::Container* holder = form.ButtNickRefresh.container();
    if (!holder || holder->Name() != u"ButtTray")
        return;
    // On a Button Strip the icon serves the member it was shown for.
    const int bidx = IsButtStrip(form, holder->Index()) ? form.NickRefreshBidx : holder->Index();
    // NickRefreshBidx can outlive its button, so the index is checked before it is used.
    if (form.ButtTray.exists(bidx))
        ShowNickRefreshHint(form, bidx);
}

void ShowNickRefreshHint(core::BaseForm& form, int bidx)
{
    platform::Files& files = *form.os().files;
    const QString kind = GetButtonKind(form, bidx);
    const QString caption = form.ButtNickname[bidx].Caption();
    QString hint;
    if (IsActiveButton(form, bidx) || IsPageButton(form, bidx)) {
        hint = Restore + GetButtonFullname(form, bidx) + QLatin1Char('\'');
    } else if (IsBoxxButton(form, bidx)) {
        const int lidx = core::ValInt16(kind);
        // A Boxx button's kind holds the index of its box. If that box no longer exists, the
        // quotes in the hint stay empty.
        hint = Restore + (form.Boxx.exists(lidx) ? GetBoxxButtonName(form, lidx) : QString()) + QLatin1Char('\'');
    } else if (IsBoxxCloneButton(form, bidx)) {
        hint = Restore + GetBoxxCloneButtonName(form, bidx, 0) + QLatin1Char('\'');
    } else if (IsURLButtDefaultIcon(form, bidx)) {
        hint = QStringLiteral("Click to refresh nickname and icon from the source web site.");
    } else if (core::IsDriveNotReady(files, kind)) {
        hint = QStringLiteral("Click to restore nickname and refresh icon when '") + core::GetDriveRoot(files, kind) +
               QStringLiteral("' becomes available.");
    } else if (caption.contains(QLatin1String(" (Not Currently Available)"))) {
        hint = Restore + core::ClearNotAvailableSuffix(files, kind, caption) + QStringLiteral("' and refresh icon.");
    } else {
        hint = Restore + core::GetShellDisplayName(files, GetButtonFullname(form, bidx)) +
               QStringLiteral("' and refresh icon.");
    }
    infobar::SetMainTitle(form, hint);
}

} // namespace buttons
