#pragma once

#include "Files.h"

#include <QStringList>

namespace platform {

// Moves each path to the freedesktop trash of its user (or of its mount), through
// Qt and, where Qt cannot, through `gio trash`. Nothing is ever deleted outright.
TrashResult moveToTrash(const QStringList& paths);

} // namespace platform
