/*
 * Finds a file's MIME type, leaving it to Qt unless the name has undecodable bytes; then folders
 * are told apart first and other items judged by name and leading bytes.
 */
#include "FileType.h"

#include "PathStat.h"
#include "names/FileNames.h"

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

QMimeType fileMimeType(const QMimeDatabase& types, const QString& path)
{
    if (!names::hasUndecodableBytes(path))
        return types.mimeTypeForFile(path);
    if (pathStat(path).isFolder)
        return types.mimeTypeForName(QStringLiteral("inode/directory"));
    constexpr qsizetype HeadSize = 16384;
    QByteArray head(HeadSize, Qt::Uninitialized);
    const int fd = ::open(names::encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    const ssize_t got = fd < 0 ? 0 : ::read(fd, head.data(), HeadSize);
    if (fd >= 0)
        ::close(fd);
    // A failed open or read leaves no data, so the name alone decides.
    head.truncate(std::max<ssize_t>(got, 0));
    return types.mimeTypeForFileNameAndData(names::readableFileName(path), head);
}

} // namespace platform
