#pragma once

#include <QString>

namespace platform {

// The user's home folder, as HOME names it.
QString homeFolder();

// A typed path that starts with "~" alone or "~/" starts at the home
// folder, as a shell reads it; any other text is kept as it is.
QString expandHome(const QString& path);

} // namespace platform
