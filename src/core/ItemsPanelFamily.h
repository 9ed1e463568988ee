#pragma once

#include "forms/ControlArray.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"

namespace core {

struct PageFamily;

// The one drop-down menu of the box menu bars: what a box can list. Its rows
// are loaded as copies of element 0, the header row "Stored", and never
// unloaded. It lies in the Box Section of the box it serves, at first in the
// template Box Section BoxxArea(0).
struct ItemsPanelFamily {
    ItemsPanelFamily(forms::Form& form, PageFamily& pages);

    forms::PictureBox& ItemsPanel;                            // Tag = the box it was placed for last
    forms::ControlArray<forms::PictureBox> BoxxMenuItem_tray; // a row
    forms::ControlArray<forms::PictureBox> BoxxMenuItem_pic;  // Tag = shell icon number
    forms::ControlArray<forms::Label> BoxxMenuItem_text;      // Tag = the root the row stands for
    // The etched separator above "Active", light (0) and dark (1).
    forms::ControlArray<forms::Line> Line1;
    // The panel's own raised frame, elements 1 to 6.
    forms::ControlArray<forms::Line> ipanel_line;
    // The box the panel was placed for last.
    int LastPanelBoxx = 0;
};

} // namespace core
