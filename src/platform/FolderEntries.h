#pragma once

#include <QString>
#include <QStringList>

namespace platform {

enum class EntryKind {
    Folders,    // folders, and links to folders
    NonFolders, // everything else: files, links to them, broken links, devices, pipes, sockets
    Any,
};

// The names of folder's entries of one kind, hidden ones included, "." and
// ".." left out, that match one of the wildcard patterns (all when there are
// none; compared as QDir::match does), in the order of the user's locale
// (names::compareNames). Names that are not valid UTF-8 are listed as
// decodeFileName reads them. Empty when the folder cannot be read.
QStringList folderEntries(const QString& folder, EntryKind kind, const QStringList& patterns = {});

} // namespace platform
