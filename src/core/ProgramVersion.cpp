/*
 * Turns the build's PM_VERSION, a string literal, into a QString.
 */
#include "core/ProgramVersion.h"

namespace core {

QString ProgramVersion() { return QStringLiteral(PM_VERSION); }

} // namespace core
