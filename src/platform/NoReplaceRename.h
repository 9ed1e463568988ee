#pragma once

#include <QString>

namespace platform {

// Moves from to to within one file system, failing with EEXIST instead of replacing
// an existing to. Returns 0 or the errno of the failure.
int renameNoReplace(const QString& from, const QString& to);

} // namespace platform
