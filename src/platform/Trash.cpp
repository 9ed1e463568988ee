#include "Trash.h"

#include "ErrnoText.h"
#include "XdgDirs.h"
#include "names/FileNames.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int GioTimeoutMs = 30000;

bool trashWithGio(const QString& path, QString& error)
{
    QProcess gio;
    gio.start(QStringLiteral("gio"),
              {QStringLiteral("trash"), QStringLiteral("--"), QString::fromLatin1(names::fileUri(path))});
    if (!gio.waitForFinished(GioTimeoutMs)) {
        error = gio.errorString();
        gio.kill();
        gio.waitForFinished();
        return false;
    }
    if (gio.exitStatus() != QProcess::NormalExit || gio.exitCode() != 0) {
        error = QString::fromLocal8Bit(gio.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

QByteArray parentOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

bool makeFolder(const QByteArray& path)
{
    if (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST)
        return true;
    if (errno != ENOENT || path == parentOf(path))
        return false;
    return makeFolder(parentOf(path)) && (::mkdir(path.constData(), 0700) == 0 || errno == EEXIST);
}

// A trash folder: its files and info folders, and the folder the paths it
// keeps are relative to (empty: kept absolute).
struct TrashFolder {
    QByteArray root;
    QByteArray base;
};

bool isUsable(const QByteArray& root, dev_t device)
{
    struct stat info {};
    return makeFolder(root + "/files") && makeFolder(root + "/info") &&
           ::stat((root + "/files").constData(), &info) == 0 && info.st_dev == device;
}

// A mount's trash folder for this user, made where it is missing: on a
// folder others can write to, anyone may have put a link or a folder of
// their own at its name, so it is checked itself before anything is made
// inside it.
bool isOwnTrash(const QByteArray& root, dev_t device)
{
    struct stat own {};
    if (::mkdir(root.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return ::lstat(root.constData(), &own) == 0 && S_ISDIR(own.st_mode) && own.st_uid == ::getuid() &&
           (own.st_mode & 0777) == 0700 && own.st_dev == device && isUsable(root, device);
}

QByteArray homeTrash() { return names::encodeFileName(XdgDirs::dataHomeFromEnvironment() + "/Trash"); }

// The top folder of the mount that holds path, on device.
QByteArray mountTop(QByteArray path, dev_t device)
{
    struct stat info {};
    while (path != "/") {
        const QByteArray parent = parentOf(path);
        if (::stat(parent.constData(), &info) != 0 || info.st_dev != device)
            break;
        path = parent;
    }
    return path;
}

// The home trash when it is on the item's file system, else the mount's own
// trash: the shared ".Trash/<uid>" where the administrator made one (a real
// folder with the sticky bit), else ".Trash-<uid>".
std::optional<TrashFolder> trashFor(const QByteArray& item, dev_t device)
{
    if (const QByteArray home = homeTrash(); isUsable(home, device))
        return TrashFolder{home, {}};
    const QByteArray top = mountTop(parentOf(item), device);
    const QByteArray prefix = top == "/" ? QByteArray() : top;
    const QByteArray uid = QByteArray::number(::getuid());
    struct stat shared {};
    if (::lstat((prefix + "/.Trash").constData(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
        (shared.st_mode & S_ISVTX) && isOwnTrash(prefix + "/.Trash/" + uid, device))
        return TrashFolder{prefix + "/.Trash/" + uid, top};
    if (const QByteArray mine = prefix + "/.Trash-" + uid; isOwnTrash(mine, device))
        return TrashFolder{mine, top};
    return std::nullopt;
}

constexpr QByteArrayView InfoSuffix = ".trashinfo";

// "report.txt", then "report 2.txt", "report 3.txt", ... A name too long to
// take the info file's suffix is kept shortened, at a character's start
// where it is text; the info file's Path keeps it whole.
QByteArray nameInTrash(const QByteArray& name, int attempt)
{
    const qsizetype room = NAME_MAX - InfoSuffix.size();
    const QByteArray number = attempt == 1 ? QByteArray() : ' ' + QByteArray::number(attempt);
    const qsizetype dot = name.lastIndexOf('.');
    qsizetype end = dot > 0 ? dot : name.size();
    if (name.size() - end + number.size() >= room)
        end = name.size(); // an extension that leaves no room is cut as well
    qsizetype kept = std::min(end, room - (name.size() - end) - number.size());
    // A cut inside a character moves back to its first byte; bytes that are
    // not part of one are cut where they fall.
    qsizetype lead = kept;
    while (lead > 0 && lead < end && kept - lead < 3 && (uchar(name[lead]) & 0xC0) == 0x80)
        --lead;
    if (lead < kept && uchar(name[lead]) >= 0xC2)
        kept = lead;
    return name.left(kept) + number + name.mid(end);
}

// Moves item into trash: first its info file is made under a free name,
// which reserves that name, then the item is renamed into the files folder.
// Zero, or the errno of what failed.
int moveInto(const TrashFolder& trash, const QByteArray& item)
{
    const QByteArray kept = trash.base.isEmpty() ? item : item.mid(trash.base == "/" ? 1 : trash.base.size() + 1);
    const QByteArray info = "[Trash Info]\nPath=" + kept.toPercentEncoding("/") + "\nDeletionDate=" +
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() +
                            '\n';
    const QByteArray name = item.mid(item.lastIndexOf('/') + 1);
    for (int attempt = 1;; ++attempt) {
        const QByteArray candidate = nameInTrash(name, attempt);
        const QByteArray infoPath = trash.root + "/info/" + candidate + InfoSuffix.toByteArray();
        const QByteArray filesPath = trash.root + "/files/" + candidate;
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return errno;
        struct stat taken {};
        int error = ::lstat(filesPath.constData(), &taken) == 0 ? EEXIST : 0;
        if (error == 0 && ::write(fd, info.constData(), info.size()) != info.size())
            error = errno != 0 ? errno : EIO;
        if (::close(fd) != 0 && error == 0)
            error = errno;
        if (error == 0 && ::rename(item.constData(), filesPath.constData()) != 0)
            error = errno;
        if (error == 0)
            return 0;
        ::unlink(infoPath.constData());
        if (error != EEXIST)
            return error;
    }
}

} // namespace

TrashResult moveToTrash(const QStringList& paths)
{
    TrashResult result;
    for (const QString& path : paths) {
        const QByteArray item = names::encodeFileName(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
        struct stat info {};
        if (::lstat(item.constData(), &info) != 0) {
            result.failed.append(path + QStringLiteral(": not found"));
            continue;
        }
        QString error;
        if (const std::optional<TrashFolder> trash = trashFor(item, info.st_dev)) {
            const int failure = moveInto(*trash, item);
            if (failure == 0) {
                result.trashed.append(path);
                continue;
            }
            error = errnoText(failure);
        }
        if (trashWithGio(path, error))
            result.trashed.append(path);
        else
            result.failed.append(path + QStringLiteral(": ") +
                                 (error.isEmpty() ? QStringLiteral("cannot be moved to the trash") : error));
    }
    return result;
}

} // namespace platform
