#pragma once

#include <QString>

// The existence tests. The lenient one keeps items on storage that may be
// absent (a removable, network or CD-ROM mount, or a folder where such media
// are mounted), so their buttons and boxes survive while it is unplugged.
namespace core {

inline constexpr auto NotAvailableText = " (Not Currently Available)";

// What the file system says about a path; gathered by the caller.
struct PathFacts {
    bool exists = false;        // the item is there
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
// The caption without the suffix once the item is back.
QString ClearNotAvailableSuffix(const PathFacts& facts, const QString& caption);

} // namespace core
