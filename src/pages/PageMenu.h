#pragma once

#include "pages/Pages.h"

#include <QString>

namespace core {
class BaseForm;
}

namespace pages {

struct LoadedPageRecord;

// The deferred toggle: a press records its point and click job; a second
// press while the job waits or the PageMenu shows only closes it.
void ToggleClickJob(core::BaseForm& form);
// At once, near X, Y; or closes the PageMenu when it shows.
void TogglePageMenuAt(core::BaseForm& form, double X, double Y);
// Beside the Clipboard Caddie, the current page's entry level with Y.
void PopPageMenuAtFloater(core::BaseForm& form, double X, double Y);

// Width in twips of a text in the main window's font at the given size.
int PageTextWidth(const core::BaseForm& form, const QString& text, double fontSize);
// A page name's width at the entries' font size.
int PageNameWidth(const core::BaseForm& form, const QString& text);

// The loader's step for a page first met in the buttons file.
void SetLoadedPageMenuItem(core::BaseForm& form, const LoadedPageRecord& record);

} // namespace pages
