#pragma once

#include <QString>

namespace core {
class BaseForm;
}

namespace pages {

struct LoadedPageRecord;

// The PageMenu: the pop-up list of the pages and "(Add a New Page)". Its list
// is as wide as the widest page name allows and as long as the page list.
void SetVisPageMenu(core::BaseForm& form, bool visible);
// Sizes, places (within the window) and shows the PageMenu at X, Y, which
// come back clamped; pHeight 0 shows as much of the list as fits.
void PopPageMenu(core::BaseForm& form, double& X, double& Y, double pHeight);
// At the MainPanel's left edge, for a drag in progress.
void PopPageMenuForDrag(core::BaseForm& form);
void SetPageMenuWidth(core::BaseForm& form);
void SetPageMenuHeight(core::BaseForm& form, double h);
// The full list height.
double GetPageMenuListHeight(const core::BaseForm& form);
// PageNameMaxW, PageNameMaxW2 and the entry widths from the page names.
void MeasurePageNames(core::BaseForm& form);
void MovePageMenuBase(core::BaseForm& form, double X, double Y);

// The deferred toggle: a press records its point and click job; a second
// press while the job waits or the PageMenu shows only closes it.
void TogglePageMenuAtPoint(core::BaseForm& form, int job, double X, double Y);
void TogglePageMenuFromInfoBar(core::BaseForm& form, int job, double X, double Y);
void ToggleClickJob(core::BaseForm& form);
// At once, near X, Y; or closes the PageMenu when it shows.
void TogglePageMenuAt(core::BaseForm& form, double X, double Y);
// Beside the Clipboard Caddie, the current page's entry level with Y.
void PopPageMenuAtFloater(core::BaseForm& form, double X, double Y);

// Width in twips of a text in the main window's font at the given size.
int PageTextWidth(const core::BaseForm& form, const QString& text, double fontSize);

// The loader's step for a page first met in the buttons file.
void SetLoadedPageMenuItem(core::BaseForm& form, const LoadedPageRecord& record);

} // namespace pages
