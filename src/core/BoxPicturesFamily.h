#pragma once

#include "forms/ControlArray.h"
#include "forms/Image.h"
#include "forms/PictureBox.h"

namespace core {

// The hidden images whose pictures box and box-clone buttons show: BoxIcon(1)
// the empty box, BoxIcon(2) the clone box, and the two pieces of the box
// bar's extend button; BoxIconC(1) and BoxIconC(2) the small pictures of a
// current box that cannot or can be cloned. The Tag of BoxIcon(1) is the
// new-box button's mode: "1" empty boxes, "0" clones.
// On the new-box button: the preview ppIconn, hidden until the pointer first
// crosses the button, and the small icon ppicong.
struct BoxPicturesFamily {
    BoxPicturesFamily(forms::Form& form, forms::PictureBox& newBoxxBut);

    forms::ControlArray<forms::Image> BoxIcon;
    forms::ControlArray<forms::Image> BoxIconC;
    forms::Image& icbar_ext1;
    forms::Image& icbar_ext2;
    forms::Image& ppIconn;
    forms::Image& ppicong;
};

} // namespace core
