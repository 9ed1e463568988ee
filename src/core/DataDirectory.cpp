/*
 * Finds the program's data directory and creates it, its cache folder and an empty marker file.
 * Start-up makes the data directory first and goes on to the cache folder only if that worked, so
 * the error text describes the first failure.
 */
#include "core/DataDirectory.h"

#include "core/RecordFile.h"
#include "platform/XdgDirs.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace core {

QString PMDirectory() { return platform::XdgDirs::dataHomeFromEnvironment() + QStringLiteral("/Pendrowmack/"); }

bool MakePrivatePath(const QString& path, QString* error)
{
    QStringList missing;
    // Climbs to the nearest existing folder, putting parents in front so they are made first. The
    // cleaned path has no trailing slash, which would make path() return the same folder again.
    for (QString dir = QDir::cleanPath(QDir(path).absolutePath()); !QFileInfo::exists(dir); dir = QFileInfo(dir).path())
        missing.prepend(dir);
    for (const QString& dir : missing) {
        // EEXIST is no failure, as another process may have made the folder since the check; the
        // isDir test below catches a plain file there.
        if (::mkdir(QFile::encodeName(dir).constData(), S_IRWXU) != 0 && errno != EEXIST) {
            if (error)
                *error = QStringLiteral("Cannot create the folder %1: %2")
                             .arg(dir, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    if (!QFileInfo(path).isDir()) {
        if (error)
            *error = QStringLiteral("Cannot create the folder %1: a file of that name is in the way")
                         .arg(QDir::cleanPath(path));
        return false;
    }
    return true;
}

bool CheckStartupFiles(QString* error)
{
    const QString dir = PMDirectory();
    return MakePrivatePath(dir, error) && MakePrivatePath(dir + QLatin1String(CacheFolderName), error);
}

bool EnsureHtmIconFile(QString* error)
{
    return CreateEmptyFile(PMDirectory() + QLatin1String(HtmIconFileName), error);
}

} // namespace core
