#pragma once

#include "pages/Pages.h"

#include "core/PageLookup.h"

#include <QString>

namespace core {
class BaseForm;
}

// The page order: the top-to-bottom order of the PageMenu entries, mirrored in
// the hidden sorted list cat_list, one PageSortKey row per page; PageCursor is
// the current page's row there (1-based).
namespace pages {

// Rebuilds cat_list and every entry's Tag from the entries' Tops; creates the
// first page when none is loaded.
void RebuildCatList(core::BaseForm& form);
// Rows of entries above Top 0 into SortListNeg, the rest into SortListPos.
void SplitCatList(core::BaseForm& form);
// Packs the entries 2 pixels apart from 3 pixels down, in cat_list order.
void SkootchPageMenuItems(core::BaseForm& form);
void RestackPageMenu(core::BaseForm& form);
// NextPageMenuTop 2 pixels below the last entry.
void SetNextPageMenuTop(core::BaseForm& form);

// The page of the row before PageCursor, wrapping; with move set the cursor
// goes there.
int GetPrevPageCidx(core::BaseForm& form, bool move);
void SetPageCursorFromIndex(core::BaseForm& form, int cidx);

} // namespace pages
