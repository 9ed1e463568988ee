/*
 * Wires the rows of the Box Section's action box, and the check box that action boxes share, to
 * their hover, release and drop handling. A release reaches its action through WirePressedRow with
 * the box's index; the actions on boxes run a verb over the current page's chain of boxes. Actions
 * that leave the box standing finish with ActionRowDone, which may remove it.
 */
#include "actions/ActionRows.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "core/PageLookup.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

namespace actions {

namespace {

using forms::Control;

// Looked up at the time of the click, so a row acts on the page that is current then, not on the
// one current when the events were wired.
QString BoxSectionChain(const core::BaseForm& form) { return form.BoxxArea[core::GetCurrentPage(form)].Tag; }

void MoveOffScreenBoxxes(core::BaseForm& form, int lidx)
{
    engine::ActionLoop(form, BoxSectionChain(form), QStringLiteral("FIXHIDDENBOXXES"));
    ActionRowDone(form, lidx);
}

void RefreshAllBoxxesShowingFiles(core::BaseForm& form, int lidx)
{
    core::SetPointer(form, 11);
    pages::RefreshAllShowFiles(form);
    // The pointer is set back before ActionRowDone, since the box may be gone after that call.
    core::SetPointer(form, 0);
    ActionRowDone(form, lidx);
}

// This box is one of those removed: nothing of it is touched afterwards.
void RemoveAllBoxxes(core::BaseForm& form)
{
    core::SetPointer(form, 11);
    engine::ActionLoop(form, BoxSectionChain(form), QStringLiteral("REMOVEALLBOXXES"));
    core::SetPointer(form, 0);
}

} // namespace

void ConnectBoxSectionRowEvents(core::BaseForm& form)
{
    for (forms::ControlArray<forms::Label>* rows : form.babRows()) {
        rows->on().MouseMove = [&form](Control& row, int, int, double, double) { HoverRow(form, row); };
        ForwardDropsToBoxxTray(form, *rows);
    }
    // This replaces the handler the loop above gave the row, so it must come after the loop and
    // has to call HoverRow itself to keep the border.
    form.BAB_Pop.on().MouseMove = [&form](Control& row, int, int, double, double) {
        HoverRow(form, row);
        infobar::SetMainTitle(form, QStringLiteral("Refreshes and show files in all stored item boxes in all "
                                                   "pages(this will take some time)."));
    };
    WirePressedRow(form, form.BAB_Mov, [&form](int lidx, int) { MoveOffScreenBoxxes(form, lidx); });
    WirePressedRow(form, form.BAB_Pop, [&form](int lidx, int) { RefreshAllBoxxesShowingFiles(form, lidx); });
    WirePressedRow(form, form.BAB_Rem, [&form](int, int) { RemoveAllBoxxes(form); });
    ForwardDropsToBoxxTray(form, form.BABTray);
}

void ConnectCloseBoxxEvents(core::BaseForm& form)
{
    forms::Handlers& close = form.CloseBoxx.on();
    close.MouseMove = [&form](Control&, int, int, double, double) {
        infobar::SetMainTitle(
            form, QStringLiteral("If checked, this box will close when an Available Action button is pressed."));
    };
    // The check box has the same index as its box's tray, so the tray's release handler can be
    // given it directly.
    close.MouseUp = [&form](Control& c, int b, int s, double x, double y) {
        boxes::BoxxTray_MouseUp(form, c.Index(), b, s, x, y);
    };
    ForwardDropsToBoxxTray(form, form.CloseBoxx);
}

} // namespace actions
