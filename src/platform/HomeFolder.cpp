/*
 * Expands a leading "~" by swapping that one character for the home folder.
 */
#include "HomeFolder.h"

#include <QDir>

namespace platform {

QString homeFolder() { return QDir::homePath(); }

QString expandHome(const QString& path)
{
    if (path == u"~" || path.startsWith(u"~/"))
        return homeFolder() + path.mid(1);
    return path;
}

} // namespace platform
