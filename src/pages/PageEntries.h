#pragma once

#include "pages/Pages.h"

namespace core {
class BaseForm;
}
namespace forms {
class Control;
class DataObject;
} // namespace forms

// The PageMenu entries under the mouse: a click goes to the page, a hold
// renames it, a drag reorders, removes or makes a page button; what is dragged
// over the entries turns the pages, and what is dropped on one goes to its
// page. Index is the page of the entry.
namespace pages {

// Only what can become a button on a page turns pages or pops the PageMenu.
bool IsButtonSourceForPage(const forms::Control& Source);

// The X beyond which a drag over an entry turns to its page: 32 pixels.
double GetPageMenuDragX();

void PageMenuItem_MouseDown(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);
void PageMenuItem_MouseUp(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);
void PageMenuItem_MouseMove(core::BaseForm& form, int Index, int Button, int Shift, double X, double Y);
void PageMenuItem_DragOver(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y, int State);
void PageMenuItem_DragDrop(core::BaseForm& form, int Index, forms::Control& Source, double X, double Y);
// A drag from another program turns pages as a button's drag does, and is
// answered as the entry's page answers it.
void PageMenuItem_OLEDragOver(core::BaseForm& form, int Index, forms::DataObject& Data, int& Effect, double X,
                              int State);
void PageMenuItem_OLEDragDrop(core::BaseForm& form, int Index, forms::DataObject& Data, int& Effect, int Button,
                              int Shift);

void PageMenuTray_DragOver(core::BaseForm& form, const forms::Control& Source);
void PageMenuTray_DragDrop(core::BaseForm& form, forms::Control& Source, double X, double Y);

// "(Add a New Page)": opens the page-name field to add a page.
void NewPageButt_MouseDown(core::BaseForm& form);
void NewPageButt_MouseMove(core::BaseForm& form);

} // namespace pages
