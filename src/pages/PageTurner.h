#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Image;
class PictureBox;
} // namespace forms

// The page turner: its arrows at the InfoBar's left end, and turning to a page.
namespace pages {

// An arrow's picture stays in the middle of its arrow.
void CentreTurnerArrow(forms::PictureBox& arrow, forms::Image& picture);
// A full switch to page n, with the widths that page needs.
void TurnToPage(core::BaseForm& form, int n);

} // namespace pages
