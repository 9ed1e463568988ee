#include "FolderEntries.h"

#include "names/FileNames.h"

#include <QDir>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace platform {

namespace {

bool isFolder(int folderFd, const dirent& entry)
{
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return ::fstatat(folderFd, entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

QStringList folderEntries(const QString& folder, EntryKind kind, const QStringList& patterns)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> handle(::opendir(names::encodeFileName(folder).constData()), ::closedir);
    if (!handle)
        return {};
    QStringList names;
    while (const dirent* entry = ::readdir(handle.get())) {
        const QByteArrayView bytes(entry->d_name);
        if (bytes == "." || bytes == "..")
            continue;
        if (kind != EntryKind::Any && isFolder(::dirfd(handle.get()), *entry) != (kind == EntryKind::Folders))
            continue;
        const QString name = names::decodeFileName(bytes);
        if (patterns.isEmpty() || QDir::match(patterns, names::readableFileName(name)))
            names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

} // namespace platform
