#pragma once

#include "forms/Image.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"

namespace core {

// The parts of the box title strip BoxxTop: its frame lines, the separators
// of its four sections (send to back, compress, extend, remove), the pressed
// look's top and bottom lines, the section images, and the two hidden
// pictures of the extend button. The extend images icbar_ext1 and
// icbar_ext2 join the strip.
struct BoxTopFamily {
    BoxTopFamily(forms::Form& form, forms::PictureBox& strip, forms::Image& ext1, forms::Image& ext2);

    forms::Line& cont_top;
    forms::Line& cont_lef;
    forms::Line& cont_bot;
    forms::Line& cont_rig;
    forms::Line& tbb1;
    forms::Line& tbb2;
    forms::Line& tbb3;
    forms::Line& tbb4;
    forms::Line& tbb5;
    forms::Line& tbb6;
    forms::Line& cont_htop;
    forms::Line& cont_hbot;
    forms::Image& icbar_mode2;
    forms::Image& icbar_comp1;
    forms::Image& icbar_comp2;
    forms::Image& icbar_comp3;
    forms::Image& icX;
    // Extend, and return to the previous size.
    forms::Image& ext_pic;
    forms::Image& ret_pic;
};

} // namespace core
