#include "WholeFiles.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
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
// bytes keeps what is left to write.
int WriteAll(int fd, QByteArrayView& bytes)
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

// The same for a file opened for direct writes: the whole blocks go straight
// to the disk, the last part of a block through the page cache. A file
// system that refuses a direct write (EINVAL) gets the rest through the
// cache as well.
int WriteDirect(int fd, QByteArrayView bytes)
{
    const qsizetype tail = bytes.size() % DirectWriteAlignment;
    QByteArrayView blocks = bytes.first(bytes.size() - tail);
    if (const int err = WriteAll(fd, blocks); err != 0 && err != EINVAL)
        return err;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_DIRECT) != 0)
        return errno;
    QByteArrayView rest = bytes.last(blocks.size() + tail);
    return WriteAll(fd, rest);
}

int OpenUnnamed(const QByteArray& folder, int flags)
{
    return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC | flags, S_IRUSR | S_IWUSR);
}

bool IsDirectWritable(QByteArrayView bytes)
{
    return bytes.size() >= DirectWriteAlignment && reinterpret_cast<quintptr>(bytes.data()) % DirectWriteAlignment == 0;
}

constexpr QByteArrayView NameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr qsizetype SuffixLength = 6;

// "<name>.<ext>.XXXXXX": a replacement's name while it takes the target's place.
bool IsReplacementName(QByteArrayView name)
{
    const qsizetype dot = name.size() - SuffixLength - 1;
    if (dot <= 0 || name[dot] != '.' || !name.first(dot).contains('.'))
        return false;
    return std::ranges::all_of(name.sliced(dot + 1), [](char c) { return NameLetters.contains(c); });
}

// Gives the unnamed file fd a fresh name beside target, which temporary
// receives; 0 or the errno of the failure.
int NameUnnamedFile(int fd, const QByteArray& target, QByteArray* temporary)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = target + '.';
        for (qsizetype i = 0; i < SuffixLength; ++i)
            name += NameLetters[QRandomGenerator::global()->bounded(int(NameLetters.size()))];
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            *temporary = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

FileStamp StampOf(const struct stat& info)
{
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

} // namespace

std::optional<FileStamp> fileStamp(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return StampOf(info);
}

namespace {

// The descriptor and stat of a regular file opened for reading; -1 with
// error said otherwise.
int OpenRegular(const QString& path, struct stat& info, QString* error)
{
    const auto fail = [&](int err) {
        if (error)
            *error = Failure(QStringLiteral("Cannot read"), path, err);
        return -1;
    };
    // Without O_NONBLOCK a FIFO would hold the open until a writer comes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    if (::fstat(fd, &info) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(err);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("Cannot read %1: it is not a regular file").arg(path);
        return -1;
    }
    return fd;
}

} // namespace

std::optional<QByteArray> readRegularFile(const QString& path, QString* error)
{
    const auto fail = [&](int err) -> std::optional<QByteArray> {
        if (error)
            *error = Failure(QStringLiteral("Cannot read"), path, err);
        return std::nullopt;
    };
    struct stat info {};
    const int fd = OpenRegular(path, info, error);
    if (fd < 0)
        return std::nullopt;
    // The size is a hint only: the file may still grow or shrink while read,
    // and a huge one is not taken at its word. Reads go straight into the
    // buffer, which doubles when a growing file fills it: appending chunk by
    // chunk would copy what was read so far again and again. A damaged data
    // file of a hundred megabytes is still read without a copy.
    constexpr qint64 MaxHint = qint64(1) << 30;
    constexpr qsizetype MinRead = 65536;
    QByteArray contents;
    // One byte more than the size, so that the read that finds the end
    // needs no larger buffer.
    contents.resize(qsizetype(std::clamp<qint64>(info.st_size, 0, MaxHint)) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == contents.size())
            contents.resize(std::max(contents.size() * 2, MinRead));
        const ssize_t n = ::read(fd, contents.data() + filled, size_t(contents.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return fail(err);
        }
        if (n == 0)
            break;
        filled += n;
    }
    contents.truncate(filled);
    ::close(fd);
    return contents;
}

std::optional<FileWindow> FileWindow::open(const QString& path, QString* error)
{
    struct stat info {};
    const int fd = OpenRegular(path, info, error);
    if (fd < 0)
        return std::nullopt;
    return FileWindow(fd, qint64(info.st_size));
}

FileWindow::FileWindow(FileWindow&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), failed_(other.failed_), buffer_(std::move(other.buffer_)),
      bufferOffset_(other.bufferOffset_), buffered_(std::exchange(other.buffered_, 0))
{}

FileWindow& FileWindow::operator=(FileWindow&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        failed_ = other.failed_;
        buffer_ = std::move(other.buffer_);
        bufferOffset_ = other.bufferOffset_;
        buffered_ = std::exchange(other.buffered_, 0);
    }
    return *this;
}

FileWindow::~FileWindow()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QByteArrayView FileWindow::bytes(qint64 offset, qsizetype length)
{
    // Big enough that reading through costs few calls, small enough to stay
    // in the cache.
    constexpr qsizetype Window = qsizetype(1) << 20;
    if (offset < 0 || length <= 0)
        return {};
    if (offset < bufferOffset_ || offset + length > bufferOffset_ + buffered_) {
        buffer_.resize(std::max(Window, length));
        bufferOffset_ = offset;
        buffered_ = 0;
        while (buffered_ < buffer_.size()) {
            const ssize_t n =
                ::pread(fd_, buffer_.data() + buffered_, size_t(buffer_.size() - buffered_), off_t(offset + buffered_));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                failed_ = true;
                buffered_ = 0;
                return {};
            }
            if (n == 0)
                break;
            buffered_ += n;
        }
    }
    const qsizetype from = qsizetype(offset - bufferOffset_);
    return QByteArrayView(buffer_).sliced(from, std::min(length, buffered_ - from));
}

bool replaceFile(const QString& path, QByteArrayView contents, QString* error, FileStamp* written, Caching caching)
{
    const QByteArray target = QFile::encodeName(path);
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    QByteArray temporary;
    // The new contents go into a file without a name, which a kill during the
    // save takes with it; it gets a name only once whole and on the disk.
    int fd = caching == Caching::Bypass && IsDirectWritable(contents) ? OpenUnnamed(folder, O_DIRECT) : -1;
    const bool direct = fd >= 0;
    if (!direct)
        fd = OpenUnnamed(folder, 0);
    const bool unnamed = fd >= 0;
    if (!unnamed && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // A file system without unnamed files: mkostemp creates the file new
        // and private (mode 0600) beside the target.
        temporary = target + ".XXXXXX";
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    }
    if (fd < 0) {
        if (error)
            *error = Failure(QStringLiteral("Cannot write"), path, errno);
        return false;
    }
    // fsync reports a failure the file system only finds when it writes out.
    QByteArrayView unwritten = contents;
    int err = direct ? WriteDirect(fd, contents) : WriteAll(fd, unwritten);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (err == 0 && unnamed)
        err = NameUnnamedFile(fd, target, &temporary);
    struct stat info {};
    if (err == 0 && written && ::fstat(fd, &info) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        err = errno;
    if (err == 0) {
        if (written)
            *written = StampOf(info);
        return true;
    }
    if (!temporary.isEmpty())
        ::unlink(temporary.constData());
    if (error)
        *error = Failure(QStringLiteral("Cannot write"), path, err);
    return false;
}

void removeLeftoverReplacements(const QString& folder, QByteArrayView prefix)
{
    const QByteArray dirName = QFile::encodeName(folder);
    DIR* dir = ::opendir(dirName.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (!name.startsWith(prefix) || !IsReplacementName(name))
            continue;
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

void reportFileSizeLimitAsWriteError() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace platform
