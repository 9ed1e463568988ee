/*
 * Gathers the facts with lstat on the item itself, then, for a link, with stat on what it points
 * to.
 */
#include "PathStat.h"

#include "names/FileNames.h"

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

PathStat pathStat(const QString& path)
{
    PathStat facts;
    if (path.isEmpty())
        return facts;
    const QByteArray local = names::encodeFileName(path);
    struct stat info {};
    if (::lstat(local.constData(), &info) != 0)
        return facts;
    facts.exists = true;
    facts.isSymLink = S_ISLNK(info.st_mode);
    // The second call overwrites info with the target's data, so the folder and file tests below
    // speak of the target.
    if (facts.isSymLink && ::stat(local.constData(), &info) != 0) {
        facts.isDangling = true;
        return facts;
    }
    facts.isFolder = S_ISDIR(info.st_mode);
    facts.isFile = S_ISREG(info.st_mode);
    facts.isExecutable = facts.isFile && ::access(local.constData(), X_OK) == 0;
    return facts;
}

} // namespace platform
