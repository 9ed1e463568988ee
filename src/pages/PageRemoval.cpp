/*
 * Finds the page behind a control dragged to the trash, then either names it in the InfoBar or
 * removes it. Removal frees the shared controls, empties and unloads the page, restacks the order
 * and, if that page was in sight, turns to another.
 */
#include "pages/AllPagesBroadcasts.h"
#include "pages/PageShow.h"
#include "pages/PageTurner.h"
#include "pages/Pages.h"

#include "PageMenu.h"
#include "PageOrder.h"
#include "PageShow.h"

#include "core/BaseForm.h"
#include "core/ControlSetters.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "window/Window.h"

namespace pages {

namespace {

constexpr int vbHourglass = 11;

} // namespace

int DraggedPage(const core::BaseForm& form, const forms::Control& Source)
{
    int p = 0;
    if (Source.Name() == u"PageMenuItem")
        p = Source.Index();
    else if (Source.Name() == u"TopPageButText")
        p = form.DragPageCidx;
    // Rejects the template at index 0 and a page that went away during the drag.
    return p > 0 && form.PageMenuItem.exists(p) ? p : 0;
}

void RemovePage(core::BaseForm& form, int p)
{
    if (p < 1 || !form.PageMenuItem.exists(p) || !form.SidePanelTray.exists(p) || !form.BoxxArea.exists(p))
        return;
    window::PlacePageBack(form);
    // Brought to the front to cover the page while its parts go; it returns to the back once the
    // new page is in place.
    form.PageBack.ZOrder(0);
    core::SetPointer(form, vbHourglass);
    // Shared controls that may sit in the page leave it before anything of
    // the page goes.
    infobar::ParkFloater(form);
    form.divider.setContainer(form.SidePanelTray_tray);
    form.ItemsPanel.setContainer(form.BoxxArea[0]);
    // The contents go first, while the trays whose Tags address them are still loaded.
    engine::ActionLoop(form, form.SidePanelTray[p].Tag, QStringLiteral("CLEARALLSPBUTTONS"));
    engine::ActionLoop(form, form.BoxxArea[p].Tag, QStringLiteral("REMOVEALLBOXXES"));
    form.PageMenuItem[p].setVisible(false);
    form.SidePanelTray.unload(p);
    form.PageMenuItemText.unload(p);
    form.PageMenuItem.unload(p);
    form.BoxxArea.unload(p);
    RestackPageMenu(form);
    const bool wasShown = p == GetCurrentPage(form);
    // The restack took the page's row out, but PageCursor still holds its number, so the row
    // before it is the page above. Removing row 3 of 4 shows row 2; removing row 1 wraps to the
    // new last row.
    const int shown = wasShown ? GetPrevPageCidx(form, true) : GetCurrentPage(form);
    // The page shown before is gone: the page shown now takes its place, or
    // no later turn would follow the page on screen.
    if (form.LastMenuPageCidx == p)
        form.LastMenuPageCidx = form.WorkPageCidx = shown;
    if (wasShown)
        TurnToPage(form, shown);
    // Rows below the removed one moved up, so the cursor is looked up again even when the page in
    // sight stays: row 4 becomes 3 after row 2 goes.
    SetPageCursorFromIndex(form, GetCurrentPage(form));
    SetTopPageButCount(form);
    if (forms::PictureBox* entry = form.PageMenuItem.find(GetCurrentPage(form)))
        entry->setVisible(true);
    form.PageBack.ZOrder(1);
    MeasurePageNames(form);
    core::SetPointer(form, 0);
    // Page buttons that opened the page would open nothing now.
    RemoveAllOldPageButtons(form);
}

bool DropPageOnTrash(core::BaseForm& form, const forms::Control& Source)
{
    const int p = DraggedPage(form, Source);
    if (p == 0)
        return false;
    RemovePage(form, p);
    return true;
}

void ShowTrashPageHint(core::BaseForm& form, const forms::Control& Source)
{
    if (const int p = DraggedPage(form, Source))
        infobar::SetMainTitle(form, QStringLiteral("Drop here to remove the \"%1\" page. Removed pages cannot be "
                                                   "recovered.")
                                        .arg(form.PageMenuItemText[p].Caption()));
}

} // namespace pages
