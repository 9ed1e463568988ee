/*
 * Works out the freedesktop base directories from environment variables and puts defaults in for
 * values that are unset or relative. Single directories pass through absoluteOr and
 * colon-separated lists through absoluteListOr, while both ways to the data home end in dataHomeOf
 * and so share one fallback rule. Whether a directory exists is not checked here.
 */
#include "XdgDirs.h"

#include "names/FileNames.h"

#include <QDir>

namespace platform {

namespace {

// Relative paths are invalid in these variables and are ignored.
QString absoluteOr(const QString& value, const QString& fallback)
{
    return QDir::isAbsolutePath(value) ? value : fallback;
}

QStringList absoluteListOr(const QString& value, const QStringList& fallback)
{
    // Relative and empty entries are dropped one by one, and the fallback steps in only when none
    // is left: "/a:b::/c" gives /a and /c, "b:" gives the fallback.
    QStringList dirs;
    for (const QString& dir : value.split(':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir))
            dirs << dir;
    return dirs.isEmpty() ? fallback : dirs;
}

QString dataHomeOf(const QString& value, const QString& home) { return absoluteOr(value, home + "/.local/share"); }

} // namespace

XdgDirs XdgDirs::fromEnvironment(const QProcessEnvironment& env)
{
    const QString home = env.value("HOME", QDir::homePath());
    XdgDirs dirs;
    dirs.configHome = absoluteOr(env.value("XDG_CONFIG_HOME"), home + "/.config");
    dirs.configDirs = absoluteListOr(env.value("XDG_CONFIG_DIRS"), {"/etc/xdg"});
    dirs.dataHome = dataHomeOf(env.value("XDG_DATA_HOME"), home);
    dirs.dataDirs = absoluteListOr(env.value("XDG_DATA_DIRS"), {"/usr/local/share", "/usr/share"});
    for (const QString& desktop : env.value("XDG_CURRENT_DESKTOP").split(':', Qt::SkipEmptyParts))
        dirs.currentDesktops << desktop.toLower();
    return dirs;
}

QString XdgDirs::dataHomeFromEnvironment()
{
    // Read as file names are read, so that the trash is found under a path
    // of any bytes.
    return dataHomeOf(names::decodeFileName(qgetenv("XDG_DATA_HOME")), QDir::homePath());
}

QStringList XdgDirs::applicationDirs() const
{
    QStringList dirs{dataHome + "/applications"};
    for (const QString& dir : dataDirs)
        dirs << dir + "/applications";
    return dirs;
}

} // namespace platform
