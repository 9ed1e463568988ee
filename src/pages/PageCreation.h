#pragma once

#include "pages/Pages.h"

#include <QString>

namespace core {
class BaseForm;
}

// Creating pages: the first page and the pages met in the data files.
namespace pages {

// Record texts lose their padding blanks.
QString RightTrimmed(QString text);

// Page names: at most 128 characters, control characters as spaces.
QString CleanPageName(const QString& name);

} // namespace pages
