#pragma once

#include "forms/Units.h"

#include "core/PageLookup.h"

#include <QString>

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class Control;
} // namespace forms

// TaskPages: making and showing pages, their order in the PageMenu, page
// markers and the page turner.
// This header holds what the other subsystems call; the rest stays inside
// the folder.
namespace pages {

// Verbs sent to the chain of every loaded page in turn.

// "REFRESHBUTTONS" over every page's Button Section.
void RefreshAllSPButtons(core::BaseForm& form);
// "REMOVEOLDACTIVES" over every page's Button Section.
void RemoveAllOldActiveSPButtons(core::BaseForm& form);

// "REFRESHBOXXBUTTONS" (or "REFRESHPAGEBUTTONS") over every page's Button
// Section, then over the Stored Section.
void RefreshAllBoxxButtons(core::BaseForm& form);
void RefreshAllPageButtons(core::BaseForm& form);
// The same over the current page's Button Section and the Stored Section.
void RefreshBoxxButtonsHere(core::BaseForm& form);
void RefreshPageButtonsHere(core::BaseForm& form);
// Box drawing kept up on the current page's boxes only.
void RefreshAllBoxxesAutoDraw(core::BaseForm& form);
// "SETBABCAPS" over the current page's boxes.
void RefreshBABs(core::BaseForm& form);
// Every folder box of every page lists its files.
void RefreshAllShowFiles(core::BaseForm& form);
// Every box of every page drawn again, at least at its smallest size.
void RefreshAllBoxxes(core::BaseForm& form);
// Every page's Box Section starts at the MainPanel edge width.
void SetBoxxAreaLefts(core::BaseForm& form);

// Creating pages: the first page and the pages met in the data files.

// A new page at the next free index, keyed at 3 pixels, with its page marker.
void AddPageMenuEntry(core::BaseForm& form);
// A new page of the name at the bottom of the PageMenu, with its page marker;
// its index, or 0 when no page or button index is free. Not shown yet.
int CreatePageNamed(core::BaseForm& form, const QString& name);

// A page of the buttons file: the record's page index, its saved key
// (ContainerCode) and its name.
struct LoadedPageRecord {
    int cidx = 0;
    QString containerCode;
    QString pageName;
};
// Creates the record's page unless it is loaded already.
void AddLoadedPage(core::BaseForm& form, const LoadedPageRecord& record);

// Loads and shows the page's Button Section and Box Section.
void AddLoadedPageTrays(core::BaseForm& form, int cidx);
// Loads the page's PageMenu entry (hidden) with its name label.
void LoadPageMenuItem(core::BaseForm& form, int cidx);
// The hidden button that stands for the page in the buttons file.
void LoadPageMarker(core::BaseForm& form, int cidx, int bidx);
// Where a page marker stands: above the page's first row, out of sight.
inline constexpr double PageMarkerTop = -172 * forms::TwipsPerPixel;

// Connects the events of the page controls (the viewer, the PageMenu, the
// page-name field, the page turner and the click-job timer) to their handlers.
void ConnectPageEvents(core::BaseForm& form);

// Every loaded page without a page marker gets a new one.
void RecreateDefaultPageButtons(core::BaseForm& form);

// The PageMenu: the pop-up list of the pages and "(Add a New Page)". Its list
// is as wide as the widest page name allows and as long as the page list.
void SetVisPageMenu(core::BaseForm& form, bool visible);
// The trash takes a page by its PageMenu entry or by its heading (the page
// whose heading was dragged, even when the drag turned the pages); any other
// source is not a page and is left alone. True when a page was removed.
bool DropPageOnTrash(core::BaseForm& form, const forms::Control& Source);
// Over the trash, a dragged page says which page the drop would remove.
void ShowTrashPageHint(core::BaseForm& form, const forms::Control& Source);
// A press on the InfoBar: its click job (2 the area's actions, 4 CLIF) runs
// shortly unless a second press or a double click comes first; a press while
// a job waits or the PageMenu shows only cancels.
void TogglePageMenuFromInfoBar(core::BaseForm& form, int job, double X, double Y);
// The double click on the page heading, and on the InfoBar: the waiting
// click job cancelled, the PageMenu hidden, and the background's double-click
// action at MouseDownX.
void TopPageButTray_DblClick(core::BaseForm& form);
// Sizes, places (within the window) and shows the PageMenu at X, Y, which
// come back clamped; pHeight 0 shows as much of the list as fits.
void PopPageMenu(core::BaseForm& form, double& X, double& Y, double pHeight);
// At once, near X, Y; or closes the PageMenu when it shows.
void TogglePageMenuAt(core::BaseForm& form, double X, double Y);
// The deferred toggle: a press records its point and click job (1 the
// PageMenu, 2 the area's Available Actions, 3 the configuration screen, 4
// CLIF), which Timer4Bars runs; a second press while the job waits or the
// PageMenu shows only closes it.
void TogglePageMenuAtPoint(core::BaseForm& form, int job, double X, double Y);
// At the MainPanel's left edge, for a drag in progress.
void PopPageMenuForDrag(core::BaseForm& form);
// The open page-name field ends as the user leaves it (the pointer at rest
// on a neutral place, a press elsewhere, the close): its text names the held
// page or a new one, and no page is turned to for it, so that what the user
// does next acts on the page in sight.
void KeepPageNameField(core::BaseForm& form);
// The open heading editor ends as the user leaves it: the page in sight
// takes the typed name.
void KeepTitleEditor(core::BaseForm& form);
// Beside the Clipboard Caddie, the current page's entry level with Y; or
// closes the PageMenu when it shows.
void PopPageMenuAtFloater(core::BaseForm& form, double X, double Y);
void SetPageMenuHeight(core::BaseForm& form, double h);
// The full list height.
double GetPageMenuListHeight(const core::BaseForm& form);
// PageNameMaxW, PageNameMaxW2 and the entry widths from the page names.
void MeasurePageNames(core::BaseForm& form);

// The page order: the top-to-bottom order of the PageMenu entries, mirrored in
// the hidden sorted list cat_list, one PageSortKey row per page; PageCursor is
// the current page's row there (1-based).

// Adds a page of that name at the bottom of the PageMenu and turns to it.
void AddNewPageByName(core::BaseForm& form, const QString& name);
// The page a dragged entry or heading stands for: the heading's is the page
// shown when its drag began, which a drag over the PageMenu may turn from;
// 0 for anything else.
int DraggedPage(const core::BaseForm& form, const forms::Control& Source);
// Takes the page out for good: its buttons and boxes, its entry; the PageMenu
// closes up and, when it was on screen, the page above it is shown. The only
// page leaves a fresh "Example Page" behind.
void RemovePage(core::BaseForm& form, int p);

// Restacks and sizes the PageMenu once the buttons file has been read.
void SetPageMenuHeightAfterLoad(core::BaseForm& form);

// Turning the TaskBook to a page, and the viewer: the holder of the current
// page's Box Section whose bare left strip is the page divider.

// Shows page Index. overRide runs the whole switch even for the page on
// screen; noTidy keeps the present split of the window. An index that is not
// a loaded page is refused.
void ShowPage(core::BaseForm& form, int Index, bool overRide, bool noTidy);

// The divider and the page turner.

// The current page's Box Section as wide and high as the viewer shows it.
void viewer_Resize(core::BaseForm& form);
// The divider's double click: the Button Section over the whole window, or,
// when it fills the window already, the Box Section and the MainPanel back.
void viewer_DblClick(core::BaseForm& form);
// The page turner's two arrows at the InfoBar's left end.
void SizePageTurnerArrows(core::BaseForm& form);

} // namespace pages
