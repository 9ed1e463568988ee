#include "FolderWatch.h"

#include "names/FileNames.h"

#include <QSet>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr uint32_t FolderChanges =
    IN_ATTRIB | IN_MOVE | IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

QString parentOf(const QString& folder)
{
    const qsizetype slash = folder.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : folder.left(slash);
}

int addWatch(int fd, const QString& folder)
{
    return ::inotify_add_watch(fd, names::encodeFileName(folder).constData(), FolderChanges);
}

// The watch of folder; where it is not there, -1 and a lookout for it on the
// nearest folder above it that is.
int lookFor(int fd, const QString& folder, QSet<int>& lookouts)
{
    for (;;) {
        const int wd = addWatch(fd, folder);
        if (wd >= 0 || errno != ENOENT)
            return wd;
        QString below = folder;
        for (QString above = parentOf(folder);; below = above, above = parentOf(above)) {
            if (const int lookout = addWatch(fd, above); lookout >= 0) {
                lookouts.insert(lookout);
                break;
            }
            if (errno != ENOENT || above == QStringLiteral("/"))
                return -1;
        }
        // What was made before the lookout was set is not told of: looked
        // for once more from there.
        struct stat made {};
        if (::lstat(names::encodeFileName(below).constData(), &made) != 0)
            return -1;
    }
}

} // namespace

InotifyFolderWatch::InotifyFolderWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    // Without inotify (the limit of instances reached) folders are listed as
    // before, only not followed.
    if (fd_ < 0)
        return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InotifyFolderWatch::readEvents);
}

InotifyFolderWatch::~InotifyFolderWatch()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void InotifyFolderWatch::watch(const QStringList& folders)
{
    if (fd_ < 0)
        return;
    const QSet<QString> wanted(folders.begin(), folders.end());
    for (auto it = folders_.begin(); it != folders_.end();) {
        if (wanted.contains(it.value())) {
            ++it;
            continue;
        }
        const int wd = it.key();
        it = folders_.erase(it);
        if (!folders_.contains(wd) && !lookouts_.contains(wd))
            ::inotify_rm_watch(fd_, wd);
    }
    lost_.removeIf([&wanted](const QString& folder) { return !wanted.contains(folder); });
    const QList<QString> present = folders_.values();
    QSet<QString> known(present.begin(), present.end());
    known.unite(QSet<QString>(lost_.begin(), lost_.end()));
    // A folder that is not there is waited for; one that cannot be watched
    // otherwise (the watch limit reached) is listed as before, only not
    // followed.
    for (const QString& folder : wanted - known) {
        const int wd = addWatch(fd_, folder);
        if (wd >= 0)
            folders_.insert(wd, folder);
        else if (errno == ENOENT)
            lost_ << folder;
    }
    followLost();
}

// A folder that is gone is looked for from the nearest folder above it that
// is there; once it is back it is watched again and told, to be listed afresh.
void InotifyFolderWatch::followLost()
{
    QSet<int> lookouts;
    QStringList still;
    for (const QString& folder : std::exchange(lost_, {})) {
        if (const int wd = lookFor(fd_, folder, lookouts); wd >= 0) {
            folders_.insert(wd, folder);
            note(folder);
        } else {
            still << folder;
        }
    }
    lost_ = still;
    for (const int wd : lookouts_ - lookouts)
        if (!folders_.contains(wd))
            ::inotify_rm_watch(fd_, wd);
    lookouts_ = lookouts;
}

void InotifyFolderWatch::readEvents()
{
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        bool follow = false;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            // Changes were dropped, of any folder: all are listed afresh.
            if (event->mask & IN_Q_OVERFLOW) {
                for (const QString& folder : folders_)
                    note(folder);
                follow = true;
                continue;
            }
            const QList<QString> folders = folders_.values(event->wd);
            for (const QString& folder : folders)
                note(folder);
            follow = follow || lookouts_.contains(event->wd);
            // The folder went: its watch is gone with it.
            if (event->mask & IN_IGNORED) {
                folders_.remove(event->wd);
                lookouts_.remove(event->wd);
                lost_ << folders;
                follow = true;
            }
        }
        if (follow)
            followLost();
    }
}

void InotifyFolderWatch::note(const QString& folder)
{
    // A copy of many files changes the folder many times: one telling for
    // all the changes that are already in.
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, &InotifyFolderWatch::tell);
    if (!pending_.contains(folder))
        pending_ << folder;
}

void InotifyFolderWatch::tell()
{
    const QStringList folders = std::exchange(pending_, {});
    for (const QString& folder : folders)
        if (changed)
            changed(folder);
}

} // namespace platform
