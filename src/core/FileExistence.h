#pragma once

#include <QHash>
#include <QString>

// The existence tests. The lenient one keeps items on storage that may be
// absent (a removable, network or CD-ROM mount, or a folder where such media
// are mounted), so their buttons and boxes survive while it is unplugged.
namespace core {

inline constexpr auto NotAvailableText = " (Not Currently Available)";

// What the file system says about a path; gathered by the caller.
struct PathFacts {
    bool exists = false; // the item is there
    bool isFolder = false;
    bool removableDrive = false; // its mount is removable, network or CD-ROM
};

bool DoesFileExist(const QString& NameOfFile, const PathFacts& facts);
bool DoesFileReallyExist(const QString& NameOfFile, const PathFacts& facts);
bool DoesFolderExist(const QString& path, const PathFacts& facts);
// The item is missing from storage that may be absent.
bool IsDriveNotReady(const PathFacts& facts);

// " (Not Currently Available)" when the item is on absent storage and the
// caption does not carry it yet; "" otherwise.
QString NotAvailableSuffix(const PathFacts& facts, const QString& caption);
// The caption without the suffix once the item is back, on any storage.
QString ClearNotAvailableSuffix(const PathFacts& facts, const QString& caption);
// The caption without the suffix it ends with, whatever the item's state:
// the name the button was given.
QString WithoutNotAvailableSuffix(const QString& caption);

} // namespace core

namespace platform {
class Files;
enum class SpecialFolder;
} // namespace platform

// The same tests with the facts asked of the file system.
namespace core {

PathFacts GetPathFacts(platform::Files& files, const QString& path);

// While one lives, GetPathFacts asks the file system about each path of these
// files once: loading a large TaskBook asks about the same stored items many
// times within a moment. Only for spans in which the program itself makes,
// moves and deletes nothing.
class PathFactsMemo {
public:
    explicit PathFactsMemo(platform::Files& files);
    ~PathFactsMemo();
    PathFactsMemo(const PathFactsMemo&) = delete;
    PathFactsMemo& operator=(const PathFactsMemo&) = delete;

private:
    friend PathFacts GetPathFacts(platform::Files& files, const QString& path);
    platform::Files& files_;
    PathFactsMemo* outer_;
    QHash<QString, PathFacts> facts_;
};

bool DoesFileExist(platform::Files& files, const QString& NameOfFile);
bool DoesFileReallyExist(platform::Files& files, const QString& NameOfFile);
bool DoesFolderExist(platform::Files& files, const QString& path);
// The path lies on a removable, network or CD-ROM mount.
bool IsRemovableDrive(platform::Files& files, const QString& path);
bool IsDriveNotReady(platform::Files& files, const QString& path);
QString NotAvailableSuffix(platform::Files& files, const QString& path, const QString& caption);
QString ClearNotAvailableSuffix(platform::Files& files, const QString& path, const QString& caption);

// The mount point holding an absolute path, ending in "/"; "" for any other text.
QString GetDriveRoot(platform::Files& files, const QString& text);
// The name the item is shown with.
QString GetShellDisplayName(platform::Files& files, const QString& path);
// The folder's path; "" when it has no equivalent here.
QString GetSpecialFolderPath(platform::Files& files, platform::SpecialFolder folder);

} // namespace core
