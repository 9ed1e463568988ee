#pragma once

namespace core {
class BaseForm;
}
namespace forms {
class Control;
}

// Where a newly placed button comes to rest below its upper neighbour.
namespace buttons {

// The nearest button above mObject in its container (page markers and
// buttons at the same Top do not count); 0 when there is none. Re-sorts the
// container's chain by position first.
int BelowWhichButton(core::BaseForm& form, const forms::Control& mObject);
// Snaps the Top of a new button: at least 2.5 pixels; in the upper half of
// the button above, it takes that button's place; in the lower half, it goes
// 2.5 pixels below it.
void AdjustButtonTop(core::BaseForm& form, forms::Control& mObject);

} // namespace buttons
