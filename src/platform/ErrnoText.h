#pragma once

#include <QString>

#include <cstring>

namespace platform {

// The system's words for an errno value, as a message shows them.
inline QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace platform
