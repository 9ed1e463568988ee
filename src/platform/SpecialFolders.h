#pragma once

#include "Files.h"

#include <QByteArray>
#include <QString>

namespace platform {

// The folder a user-dirs.dirs text names for key (such as "XDG_PICTURES_DIR"), with
// "$HOME" expanded; empty when the key is missing or names the home folder itself,
// which is how a user switches one of these folders off.
QString userDirFromConfig(const QByteArray& userDirs, const QByteArray& key, const QString& home);

// The folder's path when it exists (ApplicationData always), else empty.
QString specialFolderPath(SpecialFolder which);

} // namespace platform
