/*
 * Keeps the page order by turning entry positions into sort keys and packing the entries by those
 * keys. RestackPageMenu runs the whole cycle: list, split, pack, list again, then find the next
 * free Top. PageCursor is a row number that a restack leaves alone, so callers set it again
 * afterwards.
 */
#include "PageOrder.h"

#include "PageCreation.h"
#include "PageMenu.h"

#include "core/BaseForm.h"
#include "core/IndexAllocation.h"
#include "core/NumberText.h"

#include "forms/Units.h"

#include <cmath>

namespace pages {

namespace {

using forms::Px;

int RowCount(const core::BaseForm& form) { return form.cat_list.ListCount(); }

// The page of a 1-based cat_list row.
int RowPage(const core::BaseForm& form, int row) { return core::SortKeyPage(form.cat_list.List(row - 1)); }

} // namespace

void RebuildCatList(core::BaseForm& form)
{
    form.cat_list.Clear();
    for (int p = 1; p <= form.MaxPageCidx; ++p) {
        if (!core::DoesObjectExist(form.PageMenuItem, p))
            continue;
        form.PageMenuItem[p].Tag = GetPageSortKey(form, p);
        form.cat_list.AddItem(form.PageMenuItem[p].Tag);
    }
    // The last row is read next, so an empty list first gets a page.
    if (RowCount(form) == 0)
        AddPageMenuEntry(form);
    form.LastMenuPageCidx = RowPage(form, RowCount(form));
}

void SplitCatList(core::BaseForm& form)
{
    form.SortListNeg.Clear();
    form.SortListPos.Clear();
    for (int row = 1; row <= RowCount(form); ++row) {
        const QString key = form.cat_list.List(row - 1);
        const forms::PictureBox* entry = form.PageMenuItem.find(core::SortKeyPage(key));
        // A row whose entry is gone lands in the positive list, where the packing skips it.
        if (entry && entry->Top() < 0)
            form.SortListNeg.AddItem(key);
        else
            form.SortListPos.AddItem(key);
    }
}

void SkootchPageMenuItems(core::BaseForm& form)
{
    // A key whose entry has gone (a stale row) keeps nothing in place.
    const forms::PictureBox* above = nullptr;
    for (int i = 0; i < form.SortListNeg.ListCount(); ++i) {
        if (forms::PictureBox* entry = form.PageMenuItem.find(core::SortKeyPage(form.SortListNeg.List(i)))) {
            entry->setTop(Px(3));
            above = entry;
        }
    }
    for (int i = 0; i < form.SortListPos.ListCount(); ++i) {
        forms::PictureBox* entry = form.PageMenuItem.find(core::SortKeyPage(form.SortListPos.List(i)));
        if (!entry)
            continue;
        // With entries 300 high and 15 twips a pixel, the Tops run 45, 375, 705.
        const double top = above ? above->Top() + above->Height() + Px(2) : Px(3);
        // Compared as floats, so that a difference below their precision moves nothing.
        if (float(entry->Top()) != float(top))
            entry->setTop(top);
        above = entry;
    }
}

void RestackPageMenu(core::BaseForm& form)
{
    RebuildCatList(form);
    SplitCatList(form);
    SkootchPageMenuItems(form);
    // Packing changed the Tops that the keys are made from, so the keys are built again before
    // SetNextPageMenuTop reads the last one.
    RebuildCatList(form);
    SetNextPageMenuTop(form);
}

void SetNextPageMenuTop(core::BaseForm& form)
{
    if (RowCount(form) == 0) {
        AddPageMenuEntry(form);
        form.NextPageMenuTop = 0;
        form.TopPageButText.setCaption(QStringLiteral("First Page"));
        return;
    }
    const double lastTop = core::SortKeyTop(form.cat_list.List(RowCount(form) - 1));
    form.NextPageMenuTop = std::round(lastTop + form.PageMenuItem[0].Height() + Px(2));
}

int GetPrevPageCidx(core::BaseForm& form, bool move)
{
    // Row 1 wraps to the bottom: with four rows, the cursor at 1 gives row 4.
    int row = form.PageCursor - 1;
    if (row < 1)
        row = RowCount(form);
    if (move)
        form.PageCursor = row;
    return RowPage(form, row);
}

void SetPageCursorFromIndex(core::BaseForm& form, int cidx)
{
    const forms::PictureBox* entry = form.PageMenuItem.find(cidx);
    if (cidx < 1 || !entry)
        return;
    // An entry at or above the template's place (a first page not yet
    // restacked) is the first row.
    if (entry->Top() <= form.PageMenuItem[0].Top()) {
        form.PageCursor = 1;
        return;
    }
    // A page without a row leaves the cursor where it was.
    for (int row = 1; row <= RowCount(form); ++row) {
        if (RowPage(form, row) == cidx) {
            form.PageCursor = row;
            return;
        }
    }
}

void SetPageMenuHeightAfterLoad(core::BaseForm& form)
{
    // Comes first, since the heights and Tops below read the NextPageMenuTop it sets.
    RestackPageMenu(form);
    const double entryHeight = form.PageMenuItem[0].Height();
    form.PageMenuTray.setHeight(form.NextPageMenuTop + entryHeight + Px());
    form.PageMenuBase.setHeight(form.NextPageMenuTop + entryHeight + Px(2));
    form.EditOrAddPage.setTop(form.NextPageMenuTop);
    form.NewPageButt.setTop(form.NextPageMenuTop);
    // The bottom row, the same page that RebuildCatList put in LastMenuPageCidx.
    form.PageCursor = RowCount(form);
    MeasurePageNames(form);
}

} // namespace pages
