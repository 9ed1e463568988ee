#include "FolderWatch.h"

#include "names/FileNames.h"

#include <QSet>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr uint32_t FolderChanges =
    IN_ATTRIB | IN_MOVE | IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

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
        if (!folders_.contains(wd))
            ::inotify_rm_watch(fd_, wd);
    }
    const QList<QString> present = folders_.values();
    const QSet<QString> watched(present.begin(), present.end());
    // A folder that cannot be watched (gone, or the watch limit reached) is
    // listed as before, only not followed.
    for (const QString& folder : wanted - watched) {
        const int wd = ::inotify_add_watch(fd_, names::encodeFileName(folder).constData(), FolderChanges);
        if (wd >= 0)
            folders_.insert(wd, folder);
    }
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
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            for (const QString& folder : folders_.values(event->wd))
                note(folder);
            // The folder went: its watch is gone with it.
            if (event->mask & IN_IGNORED)
                folders_.remove(event->wd);
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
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
