/*
 * Turns the kernel's mount table into the list of drives a user would recognise and finds the
 * drive a path lies on. refresh() reads the table, parseMountTable() filters its lines, and
 * classifyDrive() then gives each drive its type, with sysfs asked whether the disk is removable.
 * list() and driveOf() answer from the stored result and load it at first use only, so a later
 * change shows after the next refresh().
 */
#include "Mounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// The added slash keeps whole components: /media covers /media/usb but not /mediafiles. The folder
// / would become // here and miss what lies below it, so longestPrefixMount() tests it apart.
bool isUnder(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool isNetworkType(const QByteArray& type)
{
    static const QByteArrayList types{"nfs", "nfs4", "cifs", "smb3", "sshfs", "fuse.sshfs", "davfs"};
    return types.contains(type);
}

bool isOpticalType(const QByteArray& type) { return type == "iso9660" || type == "udf"; }

// Kernel and runtime folders are not drives a person keeps files on.
bool isSystemMountPoint(const QString& mountPoint)
{
    static const QStringList hidden{QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
                                    QStringLiteral("/var/run"), QStringLiteral("/var/lock")};
    if (std::any_of(hidden.begin(), hidden.end(), [&](const QString& folder) { return isUnder(mountPoint, folder); }))
        return true;
    return isUnder(mountPoint, QStringLiteral("/run")) && !isUnder(mountPoint, QStringLiteral("/run/media"));
}

// Mount tables escape blanks, tabs, newlines and backslashes as three octal digits.
QString unescapeMountField(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // The digits 040 are octal for 32, so My\040Disk becomes "My Disk"; i += 3 passes the
        // digits and the loop's own step the backslash. An unfinished escape, or one above 255,
        // stays as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QFile::decodeName(out);
}

bool blockDeviceIsRemovable(const QString& device)
{
    // Sources such as tmpfs or host:/share name no device node.
    if (!device.startsWith(QLatin1Char('/')))
        return false;
    const QString node = QFileInfo(device).canonicalFilePath();
    if (node.isEmpty())
        return false;
    const QString sysNode =
        QFileInfo(QStringLiteral("/sys/class/block/") + QFileInfo(node).fileName()).canonicalFilePath();
    if (sysNode.isEmpty())
        return false;
    // A partition carries no flag of its own; its disk is the parent folder.
    for (const QString& folder : {sysNode, QFileInfo(sysNode).path()}) {
        // The first flag file that opens decides: a whole disk is answered by its own, a partition
        // such as sdb1 by that of sdb.
        QFile flag(folder + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1";
    }
    return false;
}

} // namespace

DriveType classifyDrive(const QByteArray& fileSystemType, const QString& mountPoint, bool removableDevice)
{
    // The order settles overlaps: a disc or a network share mounted under /media keeps its own
    // type and is not called removable.
    if (isOpticalType(fileSystemType))
        return DriveType::CdRom;
    if (isNetworkType(fileSystemType))
        return DriveType::Network;
    if (removableDevice || isUnder(mountPoint, QStringLiteral("/media")) ||
        isUnder(mountPoint, QStringLiteral("/run/media")))
        return DriveType::Removable;
    if (fileSystemType == "tmpfs")
        return DriveType::RamDisk;
    return DriveType::Fixed;
}

QList<Drive> parseMountTable(const QByteArray& table)
{
    QList<Drive> drives;
    for (const QByteArray& line : table.split('\n')) {
        // Fields are split first and unescaped after: a blank inside a name is still an escape
        // here and cannot break the field in two.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        Drive drive;
        drive.device = unescapeMountField(fields[0]);
        drive.root = unescapeMountField(fields[1]);
        drive.fileSystemType = fields[2];
        if (!drive.root.startsWith(QLatin1Char('/')) || isSystemMountPoint(drive.root))
            continue;
        const bool wanted = drive.root == QLatin1String("/") || drive.device.startsWith(QLatin1Char('/')) ||
                            drive.fileSystemType == "tmpfs" || isNetworkType(drive.fileSystemType) ||
                            isOpticalType(drive.fileSystemType);
        if (!wanted)
            continue;
        drives.removeIf([&](const Drive& d) { return d.root == drive.root; });
        drives.append(drive);
    }
    return drives;
}

Drive longestPrefixMount(const QList<Drive>& drives, const QString& path)
{
    // Dots are removed before comparing, so /home/../media/usb is looked up as /media/usb.
    const QString clean = QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    Drive best;
    for (const Drive& drive : drives) {
        const bool contains = drive.root == QLatin1String("/") || isUnder(clean, drive.root);
        // With / and /home mounted, /home/ann matches both and the longer root wins, 5 characters
        // against 1. No match leaves a Drive with an empty root.
        if (contains && (best.root.isEmpty() || drive.root.size() > best.root.size()))
            best = drive;
    }
    return best;
}

bool isNotReadyError(int error)
{
    return error == ENOMEDIUM || error == EIO || error == ENOTCONN || error == EHOSTDOWN || error == ESTALE;
}

QList<Drive> Mounts::list()
{
    if (!m_loaded)
        refresh();
    return m_drives;
}

Mounts::Mounts() : m_watch(::open("/proc/self/mounts", O_RDONLY | O_CLOEXEC)) {}

Mounts::~Mounts()
{
    if (m_watch >= 0)
        ::close(m_watch);
}

bool Mounts::changedSinceRead()
{
    if (m_watch < 0)
        return true;
    // The kernel flags a change once: asking also marks it as seen. The timeout of 0 makes the
    // call return at once.
    pollfd watch{m_watch, POLLPRI, 0};
    return ::poll(&watch, 1, 0) != 0; // an error reads the table too
}

void Mounts::refresh()
{
    // The poll comes before the read, on the first load too: a mount made between the two is
    // reported next time instead of being lost.
    if (!changedSinceRead() && m_loaded)
        return;
    QFile table(QStringLiteral("/proc/self/mounts"));
    m_drives = table.open(QIODevice::ReadOnly) ? parseMountTable(table.readAll()) : QList<Drive>{};
    for (Drive& drive : m_drives)
        drive.type = classifyDrive(drive.fileSystemType, drive.root, blockDeviceIsRemovable(drive.device));
    m_loaded = true;
}

Drive Mounts::driveOf(const QString& path) { return longestPrefixMount(list(), path); }

} // namespace platform
