#pragma once

#include "Files.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Total and free bytes of the file system mounted at mountRoot.
SpaceFigures diskFigures(const QString& mountRoot);

// Physical memory from a /proc/meminfo text: MemTotal, and MemAvailable as free.
SpaceFigures memoryFromMeminfo(const QByteArray& meminfo);
SpaceFigures memoryFigures();

} // namespace platform
