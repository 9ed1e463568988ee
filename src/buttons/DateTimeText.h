#pragma once

namespace core {
class BaseForm;
}

namespace buttons {

// Writes the current time and date into a Date & Time button: the time on a
// TaskPage, time and date elsewhere; the date as full name; the day of the
// month on its calendar sheet.
void SetDateTimeText(core::BaseForm& form, int bidx);

} // namespace buttons
