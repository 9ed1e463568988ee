#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace platform {

// Numbered as the classic drive types, so stored or shown numbers keep their meaning.
enum class DriveType { Unknown = 0, Removable = 2, Fixed = 3, Network = 4, CdRom = 5, RamDisk = 6 };

struct Drive {
    QString root; // mount point, "/" for the root file system
    QString device;
    QByteArray fileSystemType;
    DriveType type = DriveType::Unknown;
};

enum class SpecialFolder {
    Desktop,
    Documents,
    Pictures,
    Music,
    Videos,
    Downloads,
    Templates,
    Public,
    ApplicationData,
    StartMenuUser,
    StartMenuAll,
    Startup,
    ProgramFiles,
    SystemFolder,
};

struct FileDetails {
    bool exists = false; // the item is there (a dangling link counts: it can still be removed)
    bool isFolder = false;
    QString displayName; // the name the item is shown with
};

// Byte counts; used = total - free. Zero everywhere when the figures cannot be read.
struct SpaceFigures {
    std::uint64_t total = 0;
    std::uint64_t free = 0;
};

struct TrashResult {
    QStringList trashed;
    QStringList failed; // "path: reason"
};

enum class ReplaceAnswer { Replace, ReplaceAll, Skip, Cancel };

struct CopyCallbacks {
    // Asked before an existing file is replaced; without it nothing is ever replaced.
    std::function<ReplaceAnswer(const QString& existingTarget)> askReplace;
    // Polled between files and between chunks; true stops the copy.
    std::function<bool()> cancelRequested;
};

enum class CopyStatus {
    Done,      // everything asked for was copied or deliberately skipped
    Refused,   // nothing was copied: bad destination, or a copy onto itself or into its own subfolder
    Cancelled, // the user stopped it; what was finished stays
    Failed,    // some items could not be copied; see failures
};

struct CopyResult {
    CopyStatus status = CopyStatus::Done;
    QStringList copied;   // targets written
    QStringList failures; // "path: reason", or the refusal
};

enum class RenameStatus { Done, InvalidName, TargetExists, SourceMissing, Failed };

struct RenameResult {
    RenameStatus status = RenameStatus::Failed;
    QString newPath;
    QString error;
};

// The file system as the program needs it: items, drives, special folders,
// figures, and the three operations that change files (trash, copy, rename).
class Files {
public:
    virtual ~Files() = default;

    virtual FileDetails details(const QString& path) const = 0;
    // An unreadable mount: no medium, I/O error, a dead network share.
    virtual bool isNotReady(const QString& path) const = 0;

    // Mount points, read once and kept until refreshDrives().
    virtual QList<Drive> drives() = 0;
    virtual void refreshDrives() = 0;
    // The drive holding path: its longest mount-point prefix.
    virtual Drive driveOf(const QString& path) = 0;

    // Empty when the folder does not exist here; ApplicationData is always given.
    virtual QString specialFolder(SpecialFolder which) const = 0;

    virtual SpaceFigures diskSpace(const QString& path) const = 0;
    virtual SpaceFigures memory() const = 0;

    // Never deletes permanently.
    virtual TrashResult moveToTrash(const QStringList& paths) = 0;
    virtual CopyResult copy(const QStringList& sources, const QString& destinationFolder,
                            const CopyCallbacks& callbacks) = 0;
    // Why copy() would refuse these, in its words; empty when it would not.
    virtual QString copyRefusal(const QStringList& sources, const QString& destinationFolder) const = 0;
    // Renames within the item's own folder; never replaces an existing name.
    virtual RenameResult rename(const QString& path, const QString& newName) = 0;
};

} // namespace platform
