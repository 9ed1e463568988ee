#pragma once

#include "pages/Pages.h"

#include <QString>

namespace core {
class BaseForm;
}

namespace pages {

struct LoadedPageRecord;

void ToggleClickJob(core::BaseForm& form);

// Width in twips of a text in the main window's font at the given size.
int PageTextWidth(const core::BaseForm& form, const QString& text, double fontSize);
// A page name's width at the entries' font size.
int PageNameWidth(const core::BaseForm& form, const QString& text);

// The loader's step for a page first met in the buttons file.
void SetLoadedPageMenuItem(core::BaseForm& form, const LoadedPageRecord& record);
// The PageMenu as wide as its widest entry.
void SetPageMenuWidth(core::BaseForm& form);
// Moves the PageMenu's base to X, Y.
void MovePageMenuBase(core::BaseForm& form, double X, double Y);
// A PageMenu in sight laid out anew for a name kept meanwhile, where it
// stands and scrolled as it is, so that the entry under the pointer stays
// there.
void RelayPageMenu(core::BaseForm& form);

} // namespace pages
