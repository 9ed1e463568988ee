#pragma once

namespace core {
class BaseForm;
}

// Turning the TaskBook to a page, and the viewer: the holder of the current
// page's Box Section whose bare left strip is the page divider.
namespace pages {

// Shows page Index. overRide runs the whole switch even for the page on
// screen; noTidy keeps the present split of the window. An index that is not
// a loaded page is refused.
void ShowPage(core::BaseForm& form, int Index, bool overRide, bool noTidy);
// " (n of m)": the current page's row and the number of pages.
void SetTopPageButCount(core::BaseForm& form);
// Stretches page p's Button Section down to the bottom of its viewport.
void FillSidePanelTrayHeight(core::BaseForm& form, int p);

void viewer_Resize(core::BaseForm& form);
void viewer_MouseDown(core::BaseForm& form, int Button, int Shift, double X, double Y);
void viewer_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y);
void viewer_MouseUp(core::BaseForm& form, int Button, int Shift, double X, double Y);
void viewer_DblClick(core::BaseForm& form);

} // namespace pages
