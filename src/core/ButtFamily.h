#pragma once

#include "forms/ComboBox.h"
#include "forms/ControlArray.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"

namespace core {

struct MainWindowControls;

// A button is one index bidx across these arrays. Element 0 of each is the
// hidden design-time template; buttons start at 1.
struct ButtFamily {
    ButtFamily(forms::Form& form, MainWindowControls& window);

    forms::ControlArray<forms::PictureBox> ButtTray;    // frame; Tag = ButtClass
    forms::ControlArray<forms::PictureBox> ButtIcon;    // icon; Tag = ButtKind
    forms::ControlArray<forms::Label> ButtNickname;     // Tag = whole nickname
    forms::ControlArray<forms::Label> ButtFullname;     // Tag = full name
    forms::ControlArray<forms::PictureBox> ButtDT;      // miniature, pixel scale
    forms::ControlArray<forms::Shape> ButtWin;          // window in the miniature
    forms::ControlArray<forms::Shape> ButtWinT;         // its title bar
    forms::ControlArray<forms::TextBox> ButtText;       // Text Block editor
    forms::ControlArray<forms::ComboBox> CommandRunner; // Command Runner field
    forms::ControlArray<forms::Label> cr;               // its "Activate" label
    forms::ControlArray<forms::PictureBox> ButtStrip;   // Button Strip members; Tag = chain
    forms::ControlArray<forms::Label> CalLabel;         // Date & Time sheet
    forms::ControlArray<forms::Line> SepTop;            // Separator Line rules
    forms::ControlArray<forms::Line> SepBot;
};

} // namespace core
