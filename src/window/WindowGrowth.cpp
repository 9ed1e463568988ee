#include "window/Layout.h"
#include "window/SectionWidths.h"

#include "core/BaseForm.h"

namespace window {

// Shrinking the window squeezes the Box Section and the MainPanel to their
// limits; growing it again gives the page back the widths its buttons and
// boxes need, so nothing stays clipped.
void RefitGrownWindow(core::BaseForm& form, double oldWidth)
{
    if (form.StartingUp || form.ScaleWidth() <= oldWidth)
        return;
    const bool buttonsCut = !IsSPAtMaxW(form) && !IsSPWiderThanMaxW(form);
    const bool boxesCut = !IsBoxxAreaEmpty(form) && IsBoxxAreaTooNarrow(form);
    if (buttonsCut || boxesCut)
        RestorePageWidths(form);
}

} // namespace window
