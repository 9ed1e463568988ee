#pragma once

namespace core {
class BaseForm;
}

// The page turner: a full switch that keeps the split, and the layout of the
// turner's two arrows at the InfoBar's left end.
namespace pages {

void TurnToPage(core::BaseForm& form, int n);
void SizePageTurnerArrows(core::BaseForm& form);

} // namespace pages
