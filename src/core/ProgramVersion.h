#pragma once

#include <QString>

namespace core {

// The program's version, as the build names it ("1.0.0.0"): --version and
// the configuration screen both give this one.
QString ProgramVersion();

} // namespace core
