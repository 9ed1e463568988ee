#pragma once

#include "forms/ControlArray.h"
#include "forms/Image.h"

namespace core {

// The hidden images whose pictures box and box-clone buttons show: BoxIcon(1)
// the empty box, BoxIcon(2) the clone box, and the two pieces of the box
// bar's extend button.
struct BoxPicturesFamily {
    explicit BoxPicturesFamily(forms::Form& form);

    forms::ControlArray<forms::Image> BoxIcon;
    forms::Image& icbar_ext1;
    forms::Image& icbar_ext2;
};

} // namespace core
