#pragma once

#include "forms/ControlArray.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"

namespace core {

struct BoxxFamily;

// A folder-history entry is one index fidx across these two arrays, shared
// by all boxes; the entry belongs to the box whose history tray holds it.
// Element 0 of each is the hidden template in the template box's tray.
struct FoldHistFamily {
    FoldHistFamily(forms::Form& form, BoxxFamily& boxes);

    forms::ControlArray<forms::Label> FoldHist_text;     // Caption = folder name, Tag = folder path
    forms::ControlArray<forms::PictureBox> FoldHist_Pic; // Tag = "1" while pressed
};

} // namespace core
