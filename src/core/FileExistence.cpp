#include "core/FileExistence.h"

#include "core/TextHelpers.h"

namespace core {

namespace {

// "//" marks a broken path: never an item.
bool HasDoubleSlash(const QString& path)
{
    return path.contains(QLatin1String("//"));
}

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
    const bool lenientPlace = NameOfFile.contains(QLatin1Char('/'))
        && (facts.removableDrive || IsUnderMediaFolder(NameOfFile));
    return facts.exists || NameOfFile == QLatin1String("Fancy Buttons")
        || NameOfFile == QLatin1String("Special Folders") || NameOfFile.endsWith(QLatin1String("_PM.htm"))
        || lenientPlace;
}

bool DoesFileReallyExist(const QString& NameOfFile, const PathFacts& facts)
{
    return !HasDoubleSlash(NameOfFile) && facts.exists;
}

bool DoesFolderExist(const QString& path, const PathFacts& facts)
{
    return DoesFileReallyExist(path, facts) && path != QLatin1String("Special Folders") && facts.isFolder;
}

bool IsDriveNotReady(const PathFacts& facts)
{
    return facts.removableDrive && !facts.exists;
}

QString NotAvailableSuffix(const PathFacts& facts, const QString& caption)
{
    const QString suffix = QLatin1String(NotAvailableText);
    return IsDriveNotReady(facts) && !caption.contains(suffix) ? suffix : QString();
}

QString ClearNotAvailableSuffix(const PathFacts& facts, const QString& caption)
{
    const QString suffix = QLatin1String(NotAvailableText);
    if (caption.contains(suffix) && facts.removableDrive && facts.exists)
        return ReturnString(caption, QString(), 1, suffix);
    return caption;
}

} // namespace core
