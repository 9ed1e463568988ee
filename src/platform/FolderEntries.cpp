/*
 * Lists a folder in one pass over readdir, dropping entries by kind first and by pattern second,
 * then sorting what is left.
 */
#include "FolderEntries.h"

#include "names/FileNames.h"
#include "names/NameOrder.h"
#include "names/NamePatterns.h"

#include <QRegularExpression>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace platform {

namespace {

bool isFolder(int folderFd, const dirent& entry)
{
    if (entry.d_type == DT_DIR)
        return true;
    // Links, and entries whose type the file system does not report, need a stat; the type alone
    // settles the others.
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    // With flag 0 the link is followed, so a link to a folder counts as a folder. A broken link
    // fails the call and counts as a non-folder.
    return ::fstatat(folderFd, entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

QStringList folderEntries(const QString& folder, EntryKind kind, const QStringList& patterns)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> handle(::opendir(names::encodeFileName(folder).constData()), ::closedir);
    if (!handle)
        return {};
    // Made once for the folder: QDir::match makes them anew for every name.
    std::vector<QRegularExpression> filters;
    for (const QString& pattern : patterns)
        filters.push_back(names::namePattern(pattern));
    const auto matches = [&filters](const QString& name) {
        return filters.empty() || std::ranges::any_of(filters, [&name](const QRegularExpression& filter) {
                   return filter.match(name).hasMatch();
               });
    };
    QStringList found;
    while (const dirent* entry = ::readdir(handle.get())) {
        const QByteArrayView bytes(entry->d_name);
        if (bytes == "." || bytes == "..")
            continue;
        // For NonFolders the right side is false, so an entry stays only when isFolder() is false
        // too. Any skips the test, and with it the stat.
        if (kind != EntryKind::Any && isFolder(::dirfd(handle.get()), *entry) != (kind == EntryKind::Folders))
            continue;
        QString name = names::decodeFileName(bytes);
        if (matches(names::matchableFileName(name)))
            found.append(std::move(name));
    }
    names::sortNames(found);
    return found;
}

} // namespace platform
