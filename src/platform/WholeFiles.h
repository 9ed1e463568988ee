#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// The whole contents of a regular file, following a link to one. Anything
// else (a folder, a FIFO, a device) is refused without waiting on it; error
// then says why.
std::optional<QByteArray> readRegularFile(const QString& path, QString* error = nullptr);

// A regular file read a window at a time into one buffer that is used
// again: for a large file that is gone through once, whose copy in fresh
// memory would cost more than the reading itself. It stays the file that was
// opened, whatever takes its name later; one cut short meanwhile reads
// fewer bytes, never a fault.
class FileWindow {
public:
    // Nothing when path is not a regular file that can be opened; error
    // then says why.
    static std::optional<FileWindow> open(const QString& path, QString* error = nullptr);
    FileWindow(FileWindow&& other) noexcept;
    FileWindow& operator=(FileWindow&& other) noexcept;
    ~FileWindow();

    // The size when it was opened.
    qint64 size() const { return size_; }
    // Up to length bytes from offset, valid until the next call: fewer past
    // the end, none when the read fails (failed() then says so).
    QByteArrayView bytes(qint64 offset, qsizetype length);
    bool failed() const { return failed_; }

private:
    FileWindow(int fd, qint64 size) : fd_(fd), size_(size) {}

    int fd_ = -1;
    qint64 size_ = 0;
    bool failed_ = false;
    QByteArray buffer_;
    qint64 bufferOffset_ = 0;
    qsizetype buffered_ = 0;
};

// Which file stands at a name: a write to it or another file put in its
// place gives another stamp.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the item at path itself (a link is not followed); nothing
// when there is none.
std::optional<FileStamp> fileStamp(const QString& path);

// How replaceFile's new contents reach the disk.
enum class Caching {
    // Through the page cache, where the next reader of the file finds them.
    Keep,
    // Straight from the caller's memory where the file system allows, for a
    // large file written again and again: the copy into the page cache would
    // be most of each save's cost. Only bytes that start at a
    // DirectWriteAlignment boundary go this way; others go through the cache.
    Bypass,
};
inline constexpr qsizetype DirectWriteAlignment = 4096;

// Replaces the file at path with contents, whole or not at all: a new file
// (mode 0600) is written and flushed to the disk without a name where the
// file system allows, named beside the target and renamed over it. A link at the name is replaced, never written
// through. On any failure the old file stays as it was and error names the file and the cause.
// written, when given, receives the new file's stamp.
bool replaceFile(const QString& path, QByteArrayView contents, QString* error = nullptr, FileStamp* written = nullptr,
                 Caching caching = Caching::Keep);

// Removes the replacements a killed save left in folder: the regular files
// whose names start with prefix and end as a replacement's do, in
// ".<ext>.XXXXXX". Only for a folder no other running copy writes to.
void removeLeftoverReplacements(const QString& folder, QByteArrayView prefix);

// A write past the file size limit fails like any other write instead of
// ending the process (SIGXFSZ).
void reportFileSizeLimitAsWriteError();

} // namespace platform
