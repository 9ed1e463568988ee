#include "FolderWatch.h"

#include <QFileSystemWatcher>
#include <QTimer>

#include <utility>

namespace platform {

QtFolderWatch::QtFolderWatch() : watcher_(new QFileSystemWatcher(this))
{
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &QtFolderWatch::note);
}

QtFolderWatch::~QtFolderWatch() = default;

void QtFolderWatch::watch(const QStringList& folders)
{
    const QStringList present = watcher_->directories();
    const QSet<QString> watched(present.begin(), present.end());
    const QSet<QString> wanted(folders.begin(), folders.end());
    if (const QSet<QString> gone = watched - wanted; !gone.isEmpty())
        watcher_->removePaths(gone.values());
    // A folder that cannot be watched (gone, or the watch limit reached) is
    // listed as before, only not followed.
    if (const QSet<QString> added = wanted - watched; !added.isEmpty())
        watcher_->addPaths(added.values());
}

void QtFolderWatch::note(const QString& folder)
{
    // A copy of many files changes the folder many times: one telling for
    // all the changes that are already in.
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, &QtFolderWatch::tell);
    if (!pending_.contains(folder))
        pending_ << folder;
}

void QtFolderWatch::tell()
{
    const QStringList folders = std::exchange(pending_, {});
    for (const QString& folder : folders)
        if (changed)
            changed(folder);
}

} // namespace platform
