#pragma once

#include "pages/Pages.h"

namespace core {
class BaseForm;
}

// Turning the TaskBook to a page, and the viewer: the holder of the current
// page's Box Section whose bare left strip is the page divider.
namespace pages {

void viewer_MouseDown(core::BaseForm& form, int Button, int Shift, double X, double Y);
void viewer_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y);
void viewer_MouseUp(core::BaseForm& form, int Button, int Shift, double X, double Y);
// " (n of m)": the current page's row and the number of pages.
void SetTopPageButCount(core::BaseForm& form);
// Stretches page p's Button Section down to the bottom of its viewport.
void FillSidePanelTrayHeight(core::BaseForm& form, int p);
// Page p's Button Section and Box Section in front of the other pages', as
// the page in sight.
void PutPageInFront(core::BaseForm& form, int p);

} // namespace pages
