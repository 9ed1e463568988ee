#pragma once

#include "Files.h"

#include <QStringList>

namespace platform {

// Moves each path to the freedesktop trash of its user, or of its mount where
// the home trash is on another file system, or where neither can be used
// through `gio trash`. The original path is kept escaped byte by byte, so any
// name comes back as it was. Nothing is ever deleted outright.
TrashResult moveToTrash(const QStringList& paths);

} // namespace platform
