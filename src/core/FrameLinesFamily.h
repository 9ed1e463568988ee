#pragma once

#include "forms/ControlArray.h"
#include "forms/Line.h"

namespace core {

struct MainWindowControls;

// The one-pixel lines that give the MainPanel's splitter and edge, the
// Button Section divider and the new-box button their engraved and raised
// look. Their colours are shades of the area they lie on.
struct FrameLinesFamily {
    FrameLinesFamily(forms::Form& form, MainWindowControls& window);

    // The new-box button's frame, in rings from the outside in: top and left
    // elements 0 and 1, right and bottom elements 0 to 2.
    forms::ControlArray<forms::Line> adbutlt;
    forms::ControlArray<forms::Line> adbutll;
    forms::ControlArray<forms::Line> adbutdr;
    forms::ControlArray<forms::Line> adbutdb;
    // The Button Section divider strip inside viewer, elements 1 to 4.
    forms::ControlArray<forms::Line> Div1Line;
    // The MainPanel splitter's grip lines and the edge strip's line.
    forms::Line& Sp1;
    forms::Line& Sp2;
    forms::Line& SpL;
    forms::Line& SpR;
    forms::Line& MPLeft1;
};

} // namespace core
