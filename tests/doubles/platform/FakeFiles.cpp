/*
 * Models a file system as a map from path to a folder flag. Trash, copy and rename log their call
 * first and then take one of two ways. With onDisk set, the real files do the work and the map is
 * updated from their result; without it, the map or a prepared result gives the answer.
 */
#include "FakeFiles.h"

#include "platform/Mounts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace platform {

namespace {

// A relative name is read against the working folder, as the real file system
// reads it: a test that sets the working folder sees what a user's program would.
QString Resolved(const QString& path)
{
    // An empty path stays empty instead of turning into the working folder.
    return path.isEmpty() || QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path);
}

} // namespace

void FakeFiles::addFile(const QString& path) { items.insert(Resolved(path), false); }

void FakeFiles::addFolder(const QString& path) { items.insert(Resolved(path), true); }

void FakeFiles::addRealTree(const QString& root)
{
    // The climb stops before the root, which is why "/" is added separately. For /tmp/a it adds
    // /tmp/a and /tmp.
    for (QDir up(root); !up.isRoot(); up.cdUp())
        addFolder(up.absolutePath());
    addFolder(QStringLiteral("/"));
    // Hidden and System bring in dot files and special files such as sockets. Links to folders are
    // listed but not entered.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        items.insert(info.absoluteFilePath(), info.isDir());
    }
}

FileDetails FakeFiles::details(const QString& given) const
{
    const QString path = Resolved(given);
    FileDetails details;
    // A folder answers with or without its trailing "/".
    const QString known = items.contains(path) ? path : QDir::cleanPath(path);
    // An unknown path gives false for both exists and isFolder.
    details.exists = items.contains(known);
    details.isFolder = items.value(known, false);
    // The path is cleaned first because a trailing "/" would leave an empty file name. The root
    // has no name even then, so it shows as given. Display names are looked up by the path as the
    // caller wrote it, not the resolved one.
    const QString name = QFileInfo(QDir::cleanPath(path)).fileName();
    details.displayName = displayNames.value(given, name.isEmpty() ? given : name);
    return details;
}

bool FakeFiles::isNotReady(const QString& given) const
{
    const QString path = Resolved(given);
    // Either spelling counts, so an entry "/media/cd" also covers "/media/cd/".
    return notReady.contains(path) || notReady.contains(QDir::cleanPath(path));
}

QList<Drive> FakeFiles::drives() { return driveList; }

void FakeFiles::refreshDrives() { ++driveRefreshes; }

Drive FakeFiles::driveOf(const QString& path) { return longestPrefixMount(driveList, path); }

QString FakeFiles::specialFolder(SpecialFolder which) const { return specialFolders.value(which); }

SpaceFigures FakeFiles::diskSpace(const QString& path) const
{
    // The figures belong to the drive whose root is the longest prefix of the path; a root without
    // an entry gives default figures.
    return space.value(longestPrefixMount(driveList, path).root);
}

SpaceFigures FakeFiles::memory() const { return memoryFigures; }

TrashResult FakeFiles::moveToTrash(const QStringList& paths)
{
    trashCalls.append(paths);
    if (onDisk) {
        const TrashResult result = onDisk->moveToTrash(paths);
        for (const QString& path : result.trashed)
            items.remove(path);
        return result;
    }
    TrashResult result;
    for (const QString& path : paths) {
        // Each path is judged on its own, so one call can both trash and fail. A path given twice
        // is trashed the first time and not found the second.
        if (items.remove(Resolved(path)) > 0)
            result.trashed.append(path);
        else
            result.failed.append(path + QStringLiteral(": not found"));
    }
    return result;
}

QString FakeFiles::copyRefusal(const QStringList& sources, const QString& destinationFolder) const
{
    return onDisk ? onDisk->copyRefusal(sources, destinationFolder) : QString();
}

CopyResult FakeFiles::copy(const QStringList& sources, const QString& destinationFolder, const CopyCallbacks& callbacks)
{
    copyCalls.append({sources, destinationFolder});
    if (onDisk) {
        const CopyResult result = onDisk->copy(sources, destinationFolder, callbacks);
        // A copied folder is read back from the disk, so the map also gains what lies below it.
        for (const QString& target : result.copied)
            if (QFileInfo(target).isDir())
                addRealTree(target);
            else
                addFile(target);
        return result;
    }
    // The sources are not looked at here. The prepared result stays in place for later calls until
    // the test changes it.
    for (const QString& target : nextCopyResult.copied)
        items.insert(target, false);
    return nextCopyResult;
}

RenameResult FakeFiles::rename(const QString& given, const QString& newName)
{
    renameCalls.append({given, newName});
    const QString path = Resolved(given);
    if (onDisk) {
        const RenameResult result = onDisk->rename(given, newName);
        if (result.status == RenameStatus::Done)
            items.insert(result.newPath, items.take(path));
        return result;
    }
    RenameResult result;
    // The checks run in order: bad name, missing source, taken target. A bad name is therefore
    // reported even when the source is missing.
    if (newName.isEmpty() || newName.contains(QLatin1Char('/')) || newName == QLatin1String("..") ||
        newName == QLatin1String(".")) {
        result.status = RenameStatus::InvalidName;
        return result;
    }
    if (!items.contains(path)) {
        result.status = RenameStatus::SourceMissing;
        return result;
    }
    result.newPath = QDir(QFileInfo(path).path()).filePath(newName);
    // Renaming an item to its own name is not a clash and ends as Done.
    if (items.contains(result.newPath) && result.newPath != path) {
        result.status = RenameStatus::TargetExists;
        return result;
    }
    // Taking the old entry out hands its folder flag to the new path.
    items.insert(result.newPath, items.take(path));
    result.status = RenameStatus::Done;
    return result;
}

} // namespace platform
