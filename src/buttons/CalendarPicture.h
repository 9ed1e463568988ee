#pragma once

#include <QImage>

namespace buttons {

// The calendar sheet a Date & Time button shows as its icon, 32 x 32 pixels,
// with room on the sheet for the day of the month drawn over it.
QImage CalendarPicture();

} // namespace buttons
