#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// The page order: the top-to-bottom order of the PageMenu entries, mirrored in
// the hidden sorted list cat_list, one PageSortKey row per page; PageCursor is
// the current page's row there (1-based).
namespace pages {

// The page shown: TopPageButText.Tag as a number.
int GetCurrentPage(const core::BaseForm& form);

// The key of page p's entry at its present Top: the Top right-aligned in six
// characters, ",", the page index.
QString GetPageSortKey(const core::BaseForm& form, int p);
// A key's parts: the Top from characters 1 to 6, the page from character 8.
double SortKeyTop(const QString& key);
int SortKeyPage(const QString& key);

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

// The page of the row before (after) PageCursor, wrapping; with move set the
// cursor goes there.
int GetPrevPageCidx(core::BaseForm& form, bool move);
int GetNextPageCidx(core::BaseForm& form, bool move);
void SetPageCursorFromIndex(core::BaseForm& form, int cidx);

// The text is the current page's button (box) chain.
bool IsPageButtChain(const core::BaseForm& form, const QString& text);
bool IsPageBoxxChain(const core::BaseForm& form, const QString& text);

// Restacks and sizes the PageMenu once the buttons file has been read.
void SetPageMenuHeightAfterLoad(core::BaseForm& form);

} // namespace pages
