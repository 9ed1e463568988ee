#pragma once

#include "Files.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// The drive type of a mount, from its file-system type, its mount point and the
// removable flag of its block device.
DriveType classifyDrive(const QByteArray& fileSystemType, const QString& mountPoint, bool removableDevice);

// The user-visible mounts of a mount table in the /proc/self/mounts format, without
// types; later entries on the same mount point hide earlier ones.
QList<Drive> parseMountTable(const QByteArray& table);

// The mount whose mount point is the longest prefix of path (whole components).
Drive longestPrefixMount(const QList<Drive>& drives, const QString& path);

// An errno that means the medium or share behind a path cannot be read.
bool isNotReadyError(int error);

class Mounts {
public:
    Mounts();
    ~Mounts();
    Mounts(const Mounts&) = delete;
    Mounts& operator=(const Mounts&) = delete;

    QList<Drive> list();
    // Reads the mount table again when it changed since the last read.
    void refresh();
    Drive driveOf(const QString& path);

private:
    bool changedSinceRead();

    QList<Drive> m_drives;
    bool m_loaded = false;
    // The mount table, kept open: the kernel's poll() on it tells of a
    // change, so a refresh of an unchanged table costs no reading.
    int m_watch = -1;
};

} // namespace platform
