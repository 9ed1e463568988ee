/*
 * Answers whether an item is there and whether its absence may be temporary, in two layers. The
 * functions taking PathFacts are rules over facts already gathered; their namesakes taking
 * platform::Files get the facts through GetPathFacts and hand them on. The drive root, display
 * name and special folder questions go straight to the file system instead. While a PathFactsMemo
 * lives, GetPathFacts answers repeated questions from its table, so an answer can be as old as
 * that memo.
 */
#include "core/FileExistence.h"

#include "core/TextHelpers.h"

#include "platform/Files.h"

namespace core {

namespace {

// "//" marks a broken path: never an item.
bool HasDoubleSlash(const QString& path) { return path.contains(QLatin1String("//")); }

// Where removable media and shares are mounted.
bool IsUnderMediaFolder(const QString& path)
{
    for (const char* folder : {"/media/", "/run/media/", "/mnt/"})
        if (path.startsWith(QLatin1String(folder)))
            return true;
    return false;
}

} // namespace

bool DoesFileExist(const QString& NameOfFile, const PathFacts& facts)
{
    if (HasDoubleSlash(NameOfFile))
        return false;
    // A bare name without a slash gets no leniency from its drive. With exists false,
    // "/mnt/usb/a.txt" still passes by its folder, while "/home/a.txt" passes only if
    // removableDrive is set.
    const bool lenientPlace =
        NameOfFile.contains(QLatin1Char('/')) && (facts.removableDrive || IsUnderMediaFolder(NameOfFile));
    // The two fixed names and the "_PM.htm" ending pass whatever the disk says;
    // DoesFileReallyExist makes no such exception.
    return facts.exists || NameOfFile == QLatin1String("Fancy Buttons") ||
           NameOfFile == QLatin1String("Special Folders") || NameOfFile.endsWith(QLatin1String("_PM.htm")) ||
           lenientPlace;
}

bool DoesFileReallyExist(const QString& NameOfFile, const PathFacts& facts)
{
    return !HasDoubleSlash(NameOfFile) && facts.exists;
}

bool DoesFolderExist(const QString& path, const PathFacts& facts)
{
    // The name "Special Folders" is refused here even when the facts report a folder, though the
    // lenient test accepts it.
    return DoesFileReallyExist(path, facts) && path != QLatin1String("Special Folders") && facts.isFolder;
}

bool IsDriveNotReady(const PathFacts& facts) { return facts.removableDrive && !facts.exists; }

QString NotAvailableSuffix(const PathFacts& facts, const QString& caption)
{
    const QString suffix = QLatin1String(NotAvailableText);
    // A caption that already holds the mark gets nothing more, so repeated calls do not stack it.
    return IsDriveNotReady(facts) && !caption.contains(suffix) ? suffix : QString();
}

QString ClearNotAvailableSuffix(const PathFacts& facts, const QString& caption)
{
    const QString suffix = QLatin1String(NotAvailableText);
    if (caption.contains(suffix) && facts.exists)
        return ReturnString(caption, QString(), 1, suffix);
    return caption;
}

QString WithoutNotAvailableSuffix(const QString& caption)
{
    const QLatin1String suffix(NotAvailableText);
    // Only a mark at the very end is cut, and only one; ClearNotAvailableSuffix looks for it
    // anywhere in the caption.
    return caption.endsWith(suffix) ? caption.chopped(suffix.size()) : caption;
}

namespace {

// The innermost living memo, or null when there is none. It is shared without a lock, so memos and
// lookups must stay on one thread.
PathFactsMemo* activeMemo = nullptr;

PathFacts ReadPathFacts(platform::Files& files, const QString& path)
{
    using platform::DriveType;
    const platform::FileDetails details = files.details(path);
    PathFacts facts{details.exists, details.isFolder, false};
    // Only an absolute path is asked about its drive; a bare name keeps removableDrive false.
    if (path.startsWith(QLatin1Char('/'))) {
        const DriveType type = files.driveOf(path).type;
        // An unplugged drive takes its mount with it: what is missing under
        // a media folder is on a drive that is not there now.
        facts.removableDrive = type == DriveType::Removable || type == DriveType::Network || type == DriveType::CdRom ||
                               (!details.exists && IsUnderMediaFolder(path));
    }
    return facts;
}

} // namespace

// Memos nest like a stack: each remembers the one before it and its destructor puts that one back,
// so they must end in the reverse order of their making. The Files object must outlive the memo.
PathFactsMemo::PathFactsMemo(platform::Files& files) : files_(files), outer_(activeMemo) { activeMemo = this; }

PathFactsMemo::~PathFactsMemo() { activeMemo = outer_; }

PathFacts GetPathFacts(platform::Files& files, const QString& path)
{
    // Only the innermost memo is consulted: if it serves another Files object, the facts are read
    // afresh and stored nowhere, even when an outer memo would match.
    if (!activeMemo || &activeMemo->files_ != &files)
        return ReadPathFacts(files, path);
    auto known = activeMemo->facts_.constFind(path);
    // Absence is remembered as well, so an item created during the memo's life still reads as
    // missing.
    if (known == activeMemo->facts_.constEnd())
        known = activeMemo->facts_.insert(path, ReadPathFacts(files, path));
    return *known;
}

bool DoesFileExist(platform::Files& files, const QString& NameOfFile)
{
    return DoesFileExist(NameOfFile, GetPathFacts(files, NameOfFile));
}

bool DoesFileReallyExist(platform::Files& files, const QString& NameOfFile)
{
    return DoesFileReallyExist(NameOfFile, GetPathFacts(files, NameOfFile));
}

bool DoesFolderExist(platform::Files& files, const QString& path)
{
    return DoesFolderExist(path, GetPathFacts(files, path));
}

bool IsRemovableDrive(platform::Files& files, const QString& path) { return GetPathFacts(files, path).removableDrive; }

bool IsDriveNotReady(platform::Files& files, const QString& path) { return IsDriveNotReady(GetPathFacts(files, path)); }

QString NotAvailableSuffix(platform::Files& files, const QString& path, const QString& caption)
{
    return NotAvailableSuffix(GetPathFacts(files, path), caption);
}

QString ClearNotAvailableSuffix(platform::Files& files, const QString& path, const QString& caption)
{
    // Most captions carry no mark: their path is not asked about.
    if (!caption.contains(QLatin1String(NotAvailableText)))
        return caption;
    return ClearNotAvailableSuffix(GetPathFacts(files, path), caption);
}

QString GetDriveRoot(platform::Files& files, const QString& text)
{
    if (!text.startsWith(QLatin1Char('/')))
        return {};
    const QString root = files.driveOf(text).root;
    // An absolute path whose drive reports no root falls back to "/"; otherwise a root such as
    // "/mnt/usb" is returned as "/mnt/usb/".
    if (root.isEmpty())
        return QStringLiteral("/");
    return root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
}

QString GetShellDisplayName(platform::Files& files, const QString& path) { return files.details(path).displayName; }

QString GetSpecialFolderPath(platform::Files& files, platform::SpecialFolder folder)
{
    return files.specialFolder(folder);
}

} // namespace core
