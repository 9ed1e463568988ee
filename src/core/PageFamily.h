#pragma once

#include "forms/ControlArray.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"

namespace core {

struct MainWindowControls;

// A TaskPage is one index cidx across these arrays, with the PageMenu that
// lists the pages. Element 0 of each array is the hidden template.
struct PageFamily {
    PageFamily(forms::Form& form, MainWindowControls& window);

    // The PageMenu: its base, viewport and the content holding the entries.
    forms::PictureBox& PageMenuBase;
    forms::PictureBox& PageMenuTray_tray;
    forms::PictureBox& PageMenuTray;

    forms::ControlArray<forms::PictureBox> SidePanelTray; // Button Section; Tag = button chain
    forms::ControlArray<forms::PictureBox> BoxxArea;      // Box Section; Tag = box chain
    forms::ControlArray<forms::PictureBox> PageMenuItem;  // PageMenu entry; Tag = PageSortKey
    forms::ControlArray<forms::Label> PageMenuItemText;   // Caption = page name

    // The PageMenu's other parts: scroll arrows, the "(Add a New Page)" entry,
    // the page-name field and the insertion line of tray drags.
    forms::PictureBox& PageMenu_up;
    forms::PictureBox& PageMenu_down;
    forms::Image& PageMenu_up_img;
    forms::Image& PageMenu_down_img;
    forms::PictureBox& NewPageButt;
    forms::Label& NewPageButtText;
    forms::TextBox& EditOrAddPage;
    forms::Line& divider;
    // The heading editor: renames the current page over its heading.
    forms::TextBox& EditComp1;
};

} // namespace core
