/*
 * Renews a button's nickname from its source when the refresh icon is clicked, and marks the
 * buttons of items that have disappeared. The click finds the button through the icon's container,
 * or through form.NickRefreshBidx on a Button Strip, and RefreshButtonNick then picks the way to
 * renew it by kind. A web link takes two clicks, and the InfoBar caption is what tells the second
 * from the first. Both ways in end with SETMAXW on the trays concerned, so that widths follow the
 * changed names.
 */
#include "buttons/NicknameRefresh.h"

#include "buttons/Buttons.h"
#include "buttons/Nicknames.h"
#include "buttons/ReferenceButtons.h"
#include "buttons/WebPageTitle.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/FileExistence.h"
#include "core/NumberText.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include <set>

namespace buttons {

namespace {

// RefreshWebLink recognises its second click by comparing the InfoBar caption with this exact
// text, so the offer and the test must both be built here.
QString Prompt(const QString& title) { return QStringLiteral("Click again to set nickname to '") + title + u'\''; }

// The nickname follows the button's source again: no longer renamed.
void Renewed(core::BaseForm& form, int bidx)
{
    // Runs after the nickname is set, because SetButtonNickname writes the full name into the
    // tooltip of a button that still counts as renamed. Clearing the tooltip first would let that
    // mark come back.
    form.ButtNickRefresh.setVisible(false);
    form.ButtNickname[bidx].setToolTipText({});
}

// Callers rely on RefreshButtonNick ending with ReshowStripNick, which places the label again and
// makes it visible.
void HideStripNickname(core::BaseForm& form, int bidx)
{
    if (IsInButtStrip(form, bidx))
        form.ButtNickname[bidx].setVisible(false);
}

// First click: the page's title is offered; a second click while the offer
// shows takes it and fetches the site's icon anew.
void RefreshWebLink(core::BaseForm& form, int bidx)
{
    // The comparison needs each ampersand doubled, as the caption holds it: a title "R&D" is
    // looked for as "R&&D". The Tag itself stays as it is and becomes the nickname.
    QString offered = form.ButtNickRefresh.Tag;
    offered.replace(u'&', QStringLiteral("&&"));
    if (form.InfoCaption.Caption() != Prompt(offered)) {
        const QString title = GetWebPageTitle(form, form.ButtFullname[bidx].Tag);
        infobar::SetMainTitle(form, Prompt(title), true);
        return;
    }
    HideStripNickname(form, bidx);
    // The nickname is taken before the icon is renewed, since GetWebPageIcon empties
    // ButtNickRefresh.Tag when it goes to the web.
    SetButtonNickname(form, bidx, form.ButtNickRefresh.Tag);
    // The offer was taken: its hold ends, so the InfoBar can say so.
    infobar::Timer4title_Timer(form);
    infobar::SetMainTitle(form, QStringLiteral("Nickname updated"));
    form.ButtNickRefresh.setVisible(false);
    SetStoredIcon(form, form.ButtIcon[bidx].Tag, bidx, true);
}

// The full nickname is used, never the caption, which may be shortened.
void RefreshStoredItem(core::BaseForm& form, int bidx)
{
    platform::Files& files = *form.os().files;
    const QString& full = form.ButtFullname[bidx].Tag;
    const QString& kind = form.ButtIcon[bidx].Tag;
    const QString nickname = form.ButtNickname[bidx].Tag;
    QString renewed;
    // An item already marked keeps its own nickname. The old mark comes off before the suffix is
    // worked out anew, so marks do not pile up.
    if (core::IsRemovableDrive(files, full) && nickname.contains(QLatin1String(core::NotAvailableText))) {
        renewed =
            core::ClearNotAvailableSuffix(files, kind, nickname) + core::NotAvailableSuffix(files, kind, nickname);
    } else if (core::IsRemovableDrive(files, full) && !core::DoesFileReallyExist(files, full)) {
        HideStripNickname(form, bidx);
        renewed =
            core::ClearNotAvailableSuffix(files, kind, nickname) + core::NotAvailableSuffix(files, kind, nickname);
    } else {
        // Here the display name replaces whatever the user typed: an item shown as "Report" and
        // nicknamed "Mine" becomes "Report".
        renewed = core::GetShellDisplayName(files, full);
    }
    SetButtonNickname(form, bidx, renewed);
    SetStoredIcon(form, kind, bidx);
    form.ButtNickRefresh.setVisible(false);
}

} // namespace

void RefreshButtonNick(core::BaseForm& form, int bidx)
{
    if (IsActiveButton(form, bidx) || IsPageButton(form, bidx)) {
        SetButtonNickname(form, bidx, form.ButtFullname[bidx].Tag);
        Renewed(form, bidx);
    } else if (IsBoxxButton(form, bidx)) {
        SetBoxxButtonNick(form, bidx, core::ValInt16(form.ButtIcon[bidx].Tag));
        Renewed(form, bidx);
    } else if (IsBoxxCloneButton(form, bidx)) {
        SetBoxxCloneButtonNick(form, bidx);
        Renewed(form, bidx);
    } else if (IsURLButtDefaultIcon(form, bidx)) {
        RefreshWebLink(form, bidx);
    } else {
        RefreshStoredItem(form, bidx);
    }
    if (IsInButtStrip(form, bidx))
        ReshowStripNick(form, bidx);
    // The widths follow the new nickname.
    const forms::Container* body = form.ButtNickRefresh.container();
    // The tray is reached through the icon's container, not through bidx, so the icon must still
    // sit on the button's body, or on its strip's, when this runs.
    if (const forms::Container* tray = body ? body->container() : nullptr)
        engine::ActionLoop(form, tray->Tag, QStringLiteral("SETMAXW"));
}

void ButtNickRefresh_Click(core::BaseForm& form)
{
    const forms::Container* body = form.ButtNickRefresh.container();
    if (!body || body->Name() != u"ButtTray")
        return;
    const int carrier = body->Index();
    RefreshButtonNick(form, IsButtStrip(form, carrier) ? form.NickRefreshBidx : carrier);
}

void MarkButtonsOfGoneItem(core::BaseForm& form, const QString& path)
{
    platform::Files& files = *form.os().files;
    // The closing slash keeps neighbours with a longer name apart: for "/data/a", the item
    // "/data/a/x" matches but "/data/ab" does not.
    const QString inside = path.endsWith(u'/') ? path : path + u'/';
    const QString mark = QLatin1String(core::NotAvailableText);
    std::set<const forms::Container*> trays;
    for (int bidx : form.ButtTray.indices()) {
        if (bidx == 0 || !core::IsStoredButton(form, bidx))
            continue;
        const QString& kind = form.ButtIcon[bidx].Tag;
        // An item at or below the path is marked only if it is really missing, so one that is
        // still there, or is back again, keeps its name.
        if ((kind != path && !kind.startsWith(inside)) || core::DoesFileExist(files, kind))
            continue;
        const QString& nickname = form.ButtNickname[bidx].Tag;
        if (nickname.contains(mark))
            continue;
        SetButtonNickname(form, bidx, nickname + mark);
        // Collected in a set so that a tray holding several marked buttons is resized once, after
        // all the names are in place.
        if (const forms::Container* in = form.ButtTray[bidx].container())
            trays.insert(core::GetHoldingTray(form, *in));
    }
    // The widths follow the longer nicknames, so that the next page turn
    // shows them whole.
    for (const forms::Container* tray : trays)
        engine::ActionLoop(form, tray->Tag, QStringLiteral("SETMAXW"));
}

} // namespace buttons
