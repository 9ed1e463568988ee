/*
 * Answers questions about items, drives and memory, and carries out trash, copy and rename, mostly
 * by handing the call to a helper. The drive calls and diskSpace() share one mount table, which
 * refreshDrives() renews. Only isNotReady() and rename() hold longer logic of their own: both turn
 * system error numbers into an answer for the caller.
 */
#include "LinuxFiles.h"

#include "Figures.h"
#include "NoReplaceRename.h"
#include "PathStat.h"
#include "SafeCopier.h"
#include "SpecialFolders.h"
#include "Trash.h"
#include "names/FileNames.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace platform {

namespace {

bool isValidName(const QString& name)
{
    // A slash would make the name a path into another folder, and a null character would end it
    // early in a system call.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

FileDetails LinuxFiles::details(const QString& path) const
{
    const PathStat item = pathStat(path);
    FileDetails details;
    details.exists = item.exists;
    details.isFolder = item.isFolder;
    // Cleaning drops a trailing slash, so "/a/b/" is shown as "b". The root has no file name and
    // is shown as "/".
    const QString name = QFileInfo(QDir::cleanPath(path)).fileName();
    details.displayName = name.isEmpty() ? QDir::cleanPath(path) : name;
    return details;
}

bool LinuxFiles::isNotReady(const QString& path) const
{
    const QByteArray local = names::encodeFileName(path);
    struct stat info {};
    if (::stat(local.constData(), &info) != 0)
        return isNotReadyError(errno);
    if (!S_ISDIR(info.st_mode))
        return false;
    // A dead medium often answers stat from the cache and fails only on reading.
    DIR* folder = ::opendir(local.constData());
    if (folder == nullptr)
        return isNotReadyError(errno);
    // readdir returns null both at the end of a folder and on an error, and sets errno only for
    // the error. Without this reset an old value could make an empty folder look unreadable.
    errno = 0;
    // Settled before closedir, which may change errno.
    const bool unreadable = ::readdir(folder) == nullptr && isNotReadyError(errno);
    ::closedir(folder);
    return unreadable;
}

QList<Drive> LinuxFiles::drives() { return m_mounts.list(); }

void LinuxFiles::refreshDrives() { m_mounts.refresh(); }

Drive LinuxFiles::driveOf(const QString& path) { return m_mounts.driveOf(path); }

QString LinuxFiles::specialFolder(SpecialFolder which) const { return specialFolderPath(which); }

SpaceFigures LinuxFiles::diskSpace(const QString& path) const
{
    const Drive drive = m_mounts.driveOf(path);
    // A path with no known drive gives zero figures.
    return drive.root.isEmpty() ? SpaceFigures{} : diskFigures(drive.root);
}

SpaceFigures LinuxFiles::memory() const { return memoryFigures(); }

TrashResult LinuxFiles::moveToTrash(const QStringList& paths) { return platform::moveToTrash(paths); }

CopyResult LinuxFiles::copy(const QStringList& sources, const QString& destinationFolder,
                            const CopyCallbacks& callbacks)
{
    return SafeCopier(callbacks).copy(sources, destinationFolder);
}

QString LinuxFiles::copyRefusal(const QStringList& sources, const QString& destinationFolder) const
{
    return SafeCopier({}).refusal(sources, destinationFolder);
}

RenameResult LinuxFiles::rename(const QString& path, const QString& newName)
{
    RenameResult result;
    if (!isValidName(newName)) {
        result.status = RenameStatus::InvalidName;
        return result;
    }
    // Made absolute and cleaned, so that the comparison with the new path below is between two
    // paths of the same form.
    const QString item = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (!pathStat(item).exists) {
        result.status = RenameStatus::SourceMissing;
        return result;
    }
    result.newPath = QDir(QFileInfo(item).absolutePath()).filePath(newName);
    // Keeping the same name succeeds without a rename.
    if (result.newPath == item) {
        result.status = RenameStatus::Done;
        return result;
    }
    // The target is not looked up beforehand: that its name is taken is learned from the rename's
    // own error, which leaves no gap between a check and the change.
    const int error = renameNoReplace(item, result.newPath);
    switch (error) {
    case 0:
        result.status = RenameStatus::Done;
        break;
    case EEXIST:
    case ENOTEMPTY:
        result.status = RenameStatus::TargetExists;
        break;
    // The item can still vanish after the check above.
    case ENOENT:
        result.status = RenameStatus::SourceMissing;
        break;
    default:
        result.status = RenameStatus::Failed;
        break;
    }
    if (error != 0)
        result.error = QString::fromLocal8Bit(std::strerror(error));
    return result;
}

} // namespace platform
