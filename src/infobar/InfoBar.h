#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// The InfoBar's hint line.
namespace infobar {

// Writes a hint into the InfoBar, every "&" doubled, only when it differs.
void SetMainTitle(core::BaseForm& form, const QString& mTitle);

} // namespace infobar
