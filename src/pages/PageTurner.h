#pragma once

namespace forms {
class Image;
class PictureBox;
} // namespace forms

// The page turner's arrows at the InfoBar's left end.
namespace pages {

// An arrow's picture stays in the middle of its arrow.
void CentreTurnerArrow(forms::PictureBox& arrow, forms::Image& picture);

} // namespace pages
