/*
 * Exports one factory under an unmangled name, its signature checked at compile time.
 */
#include "HttpModuleEntry.h"
#include "QtHttp.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT platform::Http* pm_make_http(const QString& userAgent)
{
    return new platform::QtHttp(userAgent);
}

static_assert(std::is_same_v<decltype(&pm_make_http), platform::MakeHttp>);
