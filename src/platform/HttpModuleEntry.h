#pragma once

#include "Http.h"

namespace platform {

// The web fetch module's file and its one entry, which makes its Http; the
// caller owns it, and the module stays loaded for as long as the process runs.
inline constexpr char HttpModuleFile[] = "pendrowmack-http.so";
inline constexpr char MakeHttpEntry[] = "pm_make_http";
using MakeHttp = Http* (*)(const QString& userAgent);

} // namespace platform
