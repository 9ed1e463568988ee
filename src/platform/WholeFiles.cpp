#include "WholeFiles.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString Failure(const QString& what, const QString& path, int err)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(err)));
}

// 0, or the errno of the first write that failed; a short write is retried.
int WriteAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t n = ::write(fd, bytes.data(), std::size_t(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        bytes = bytes.sliced(n);
    }
    return 0;
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString& path, QString* error)
{
    const auto fail = [&](int err) -> std::optional<QByteArray> {
        if (error)
            *error = Failure(QStringLiteral("Cannot read"), path, err);
        return std::nullopt;
    };
    // Without O_NONBLOCK a FIFO would hold the open until a writer comes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(err);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("Cannot read %1: it is not a regular file").arg(path);
        return std::nullopt;
    }
    QByteArray contents;
    // The size is a hint only: the file may still grow or shrink while read,
    // and a huge one is not taken at its word.
    constexpr qint64 MaxReserve = qint64(64) << 20;
    contents.reserve(qsizetype(std::clamp<qint64>(info.st_size, 0, MaxReserve)));
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return fail(err);
        }
        if (n == 0)
            break;
        contents.append(chunk, n);
    }
    ::close(fd);
    return contents;
}

bool replaceFile(const QString& path, QByteArrayView contents, QString* error)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + ".XXXXXX";
    // mkostemp creates the file new and private (mode 0600).
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = Failure(QStringLiteral("Cannot write"), path, errno);
        return false;
    }
    // fsync reports a failure the file system only finds when it writes out.
    int err = WriteAll(fd, contents);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        err = errno;
    if (err == 0)
        return true;
    ::unlink(temporary.constData());
    if (error)
        *error = Failure(QStringLiteral("Cannot write"), path, err);
    return false;
}

void reportFileSizeLimitAsWriteError() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace platform
