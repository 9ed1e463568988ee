#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// The InfoBar's hint line.
namespace infobar {

// Writes a hint into the InfoBar, every "&" doubled, only when it differs,
// and not while a held hint is showing. stayTimer holds this one for hLong
// milliseconds (0: 4 seconds).
void SetMainTitle(core::BaseForm& form, const QString& mTitle, bool stayTimer = false, double hLong = 0);
// The hold is over.
void Timer4title_Timer(core::BaseForm& form);

} // namespace infobar
