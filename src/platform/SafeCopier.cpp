/*
 * Copies files, folders and links into an existing folder, collecting failures instead of ending
 * at the first one. copy checks the whole request before writing, then sends each source through
 * copyItem, which picks the method for its kind; copyFolder comes back to copyItem for each entry.
 * Files and links are built under a temporary name and renamed into place, so a half-written copy
 * does not appear under the target's name. Step::Stop, returned on a cancel, unwinds the
 * recursion, while a failed item is noted in m_result and gives Step::Go.
 */
#include "SafeCopier.h"

#include "ErrnoText.h"
#include "FolderEntries.h"
#include "NoReplaceRename.h"
#include "PathStat.h"
#include "names/FileNames.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

constexpr qsizetype ChunkSize = 1 << 20;

bool isInside(const QString& path, const QString& folder)
{
    // The added slash keeps /a/bc from counting as inside /a/b. The root is tested by itself, as
    // "//" would match no clean path.
    return path == folder || folder == QLatin1String("/") || path.startsWith(folder + QLatin1Char('/'));
}

std::filesystem::path localPath(const QString& path)
{
    return std::filesystem::path(names::encodeFileName(path).toStdString());
}

// Cleaning also drops a trailing slash, so that /a/b/ still yields the file name b for the target.
QString absolute(const QString& path) { return QDir::cleanPath(QDir::current().absoluteFilePath(path)); }

// The path with every link resolved; empty when it is not there.
QString canonical(const QString& path)
{
    // Given a null buffer, realpath allocates the result with malloc, hence the free as deleter.
    const std::unique_ptr<char, decltype(&std::free)> resolved(
        ::realpath(names::encodeFileName(path).constData(), nullptr), std::free);
    return resolved ? names::decodeFileName(resolved.get()) : QString();
}

// Replacing is one atomic rename; otherwise the name must still be free.
int moveIntoPlace(const QString& from, const QString& to, bool replace)
{
    if (!replace)
        return renameNoReplace(from, to);
    return std::rename(names::encodeFileName(from).constData(), names::encodeFileName(to).constData()) == 0 ? 0 : errno;
}

// A file descriptor closed when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Writes all of data; false with errno set when it cannot.
bool writeAll(int fd, const char* data, qsizetype size)
{
    // A write may take only part of the data, so the loop goes on from where it ended.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

SafeCopier::SafeCopier(CopyCallbacks callbacks) : m_callbacks(std::move(callbacks)) {}

CopyResult SafeCopier::copy(const QStringList& sources, const QString& destinationFolder)
{
    m_result = {};
    m_replaceAll = false;
    m_cancelled = false;

    // One refused source refuses the whole request, before anything is written.
    const QString why = refusal(sources, destinationFolder);
    if (!why.isEmpty()) {
        m_result.status = CopyStatus::Refused;
        m_result.failures.append(why);
        return m_result;
    }

    const QString destination = canonical(destinationFolder);
    for (const QString& path : sources) {
        const QString source = absolute(path);
        if (!pathStat(source).exists) {
            fail(path, QStringLiteral("not found"));
            continue;
        }
        if (copyItem(source, QDir(destination).filePath(QFileInfo(source).fileName())) == Step::Stop)
            break;
    }

    // A cancel outranks failures in the status, but the failures stay listed. Items copied before
    // it are not removed.
    if (m_cancelled)
        m_result.status = CopyStatus::Cancelled;
    else if (!m_result.failures.isEmpty())
        m_result.status = CopyStatus::Failed;
    return m_result;
}

QString SafeCopier::refusal(const QStringList& sources, const QString& destination) const
{
    if (!QDir::isAbsolutePath(destination) || !pathStat(destination).isFolder)
        return destination + QStringLiteral(": not an existing folder");
    const QString canonicalTarget = canonical(destination);
    for (const QString& path : sources) {
        const QString source = absolute(path);
        const PathStat item = pathStat(source);
        // A missing source does not refuse the request; copy reports it and goes on with the
        // others.
        if (!item.exists)
            continue;
        // Only the parent folder is resolved, not the item: a link kept elsewhere may be copied
        // here even when it points into this folder.
        if (canonical(QFileInfo(source).absolutePath()) == canonicalTarget)
            return path + QStringLiteral(": already in this folder");
        // Copying /a into /a/b would keep descending into the copy being made. A link to a folder
        // is exempt because it is copied as a link, without being entered.
        if (item.isFolder && !item.isSymLink && isInside(canonicalTarget, canonical(source)))
            return path + QStringLiteral(": cannot be copied into itself");
    }
    return {};
}

SafeCopier::Step SafeCopier::copyItem(const QString& source, const QString& target)
{
    if (cancelled())
        return Step::Stop;
    const PathStat item = pathStat(source);
    // Links must be tested first: pathStat follows them for isFolder and isFile, so a link to a
    // folder would otherwise be copied as that folder.
    if (item.isSymLink)
        return copyLink(source, target);
    if (item.isFolder)
        return copyFolder(source, target);
    if (item.isFile)
        return copyFile(source, target);
    fail(source, QStringLiteral("not a regular file"));
    return Step::Go;
}

SafeCopier::Step SafeCopier::copyFolder(const QString& source, const QString& target)
{
    const PathStat existing = pathStat(target);
    const bool created = !existing.exists;
    if (!created) {
        // An existing folder is merged into; each file in it is asked about on its own.
        if (!existing.isFolder || existing.isSymLink) {
            fail(target, QStringLiteral("a file of that name is in the way"));
            return Step::Go;
        }
    } else if (::mkdir(names::encodeFileName(target).constData(), 0777) != 0) {
        fail(target, QStringLiteral("cannot create the folder"));
        return Step::Go;
    }
    m_result.copied.append(target);
    const Step step = copyFolderContents(source, target);
    // A read-only source folder would have locked us out while filling the copy.
    struct stat info {};
    // The mode is set only after the contents are in, and only on a folder made here; one merged
    // into keeps its own. A source of mode 0555 set earlier would block the files inside it.
    if (created && ::stat(names::encodeFileName(source).constData(), &info) == 0)
        ::chmod(names::encodeFileName(target).constData(), info.st_mode & 0777);
    return step;
}

SafeCopier::Step SafeCopier::copyFolderContents(const QString& source, const QString& target)
{
    // Listing a folder takes read permission and reaching its entries takes search permission. The
    // failure is noted, and whatever can be listed is still tried.
    if (::access(names::encodeFileName(source).constData(), R_OK | X_OK) != 0)
        fail(source, QStringLiteral("cannot read the folder"));
    for (const QString& name : folderEntries(source, EntryKind::Any)) {
        if (copyItem(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name) == Step::Stop)
            return Step::Stop;
    }
    return Step::Go;
}

// Step::Go with replace false means either that the name is free or that the item is to be left
// out. Callers tell the two apart by asking whether the target exists.
SafeCopier::Step SafeCopier::mayReplace(const QString& target, bool& replace)
{
    replace = false;
    const PathStat existing = pathStat(target);
    if (!existing.exists)
        return Step::Go;
    // Tested before m_replaceAll, so a real folder is not replaced by a file or link even after
    // the user chose to replace all.
    if (existing.isFolder && !existing.isSymLink) {
        fail(target, QStringLiteral("a folder of that name is in the way"));
        return Step::Go;
    }
    if (m_replaceAll) {
        replace = true;
        return Step::Go;
    }
    if (!m_callbacks.askReplace) {
        fail(target, QStringLiteral("exists, not replaced"));
        return Step::Go;
    }
    switch (m_callbacks.askReplace(target)) {
    case ReplaceAnswer::ReplaceAll:
        // Holds for the rest of this copy call, subfolders included; the next call resets it.
        m_replaceAll = true;
        replace = true;
        break;
    case ReplaceAnswer::Replace:
        replace = true;
        break;
    case ReplaceAnswer::Skip:
        break;
    case ReplaceAnswer::Cancel:
        m_cancelled = true;
        return Step::Stop;
    }
    return Step::Go;
}

SafeCopier::Step SafeCopier::copyFile(const QString& source, const QString& target)
{
    bool replace = false;
    if (mayReplace(target, replace) == Step::Stop)
        return Step::Stop;
    if (pathStat(target).exists && !replace)
        return Step::Go;

    Descriptor input{::open(names::encodeFileName(source).constData(), O_RDONLY | O_CLOEXEC)};
    struct stat info {};
    // The size, mode and time come from the open descriptor, so they belong to the very file being
    // read even if its name is reused meanwhile.
    if (input.fd < 0 || ::fstat(input.fd, &info) != 0) {
        fail(source, errnoText(errno));
        return Step::Go;
    }
    // Written beside the target under a hidden name, then renamed into place.
    const QFileInfo targetInfo(target);
    // Staying in the target's folder keeps the rename on one file system. mkostemp fills in the
    // six X in place, so temporary then holds the real name.
    QByteArray temporary =
        names::encodeFileName(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName()) + ".XXXXXX";
    Descriptor output{::mkostemp(temporary.data(), O_CLOEXEC)};
    if (output.fd < 0) {
        fail(target, errnoText(errno));
        return Step::Go;
    }
    // The error is passed by value, so the unlink cannot change the errno that gets reported.
    const auto abandon = [&](const QString& path, int error) {
        ::unlink(temporary.constData());
        fail(path, errnoText(error));
        return Step::Go;
    };
    // Read until a read gives nothing: a file whose size reads as 0, as in
    // /proc, still has contents. Fewer bytes than its size is a failed copy.
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    qint64 copied = 0;
    for (;;) {
        // Asked before each chunk, so a cancel during a large file waits for at most 1 MiB more of
        // reading and writing.
        if (cancelled()) {
            ::unlink(temporary.constData());
            return Step::Stop;
        }
        const ssize_t got = ::read(input.fd, chunk.data(), size_t(chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return abandon(source, errno);
        if (got == 0)
            break;
        copied += got;
        if (!writeAll(output.fd, chunk.constData(), got))
            return abandon(target, errno);
    }
    // A file of 10 bytes that yields 6 fails here; one that grew while being read passes.
    if (copied < info.st_size) {
        ::unlink(temporary.constData());
        fail(source, QStringLiteral("it could not be read whole"));
        return Step::Go;
    }
    // The access time is left alone. The modification time is set after the last write, which
    // would otherwise have renewed it.
    const struct timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    ::fchmod(output.fd, info.st_mode & 0777);
    ::futimens(output.fd, times);
    // The descriptor is set to -1 first so that its destructor does not close it again. Some file
    // systems report a failed write only on close, so the result is checked before the rename.
    if (::close(std::exchange(output.fd, -1)) != 0)
        return abandon(target, errno);

    if (const int error = moveIntoPlace(names::decodeFileName(temporary), target, replace); error != 0) {
        ::unlink(temporary.constData());
        fail(target, errnoText(error));
        return Step::Go;
    }
    m_result.copied.append(target);
    return Step::Go;
}

SafeCopier::Step SafeCopier::copyLink(const QString& source, const QString& target)
{
    bool replace = false;
    if (mayReplace(target, replace) == Step::Stop)
        return Step::Stop;
    if (pathStat(target).exists && !replace)
        return Step::Go;

    // The link's own text is copied, so relative links stay relative.
    std::error_code error;
    const std::filesystem::path linkText = std::filesystem::read_symlink(localPath(source), error);
    if (error) {
        fail(source, QString::fromStdString(error.message()));
        return Step::Go;
    }
    // For /d/a the link is first made as /d/.a.link: creating a link cannot replace an existing
    // name, but a rename can.
    const QString temporary = QFileInfo(target).absolutePath() + QStringLiteral("/.") + QFileInfo(target).fileName() +
                              QStringLiteral(".link");
    std::filesystem::create_symlink(linkText, localPath(temporary), error);
    if (error) {
        fail(target, QString::fromStdString(error.message()));
        return Step::Go;
    }
    if (const int failure = moveIntoPlace(temporary, target, replace); failure != 0) {
        // The removal writes its own outcome to error; the reason reported is the rename's, held
        // in failure.
        std::filesystem::remove(localPath(temporary), error);
        fail(target, errnoText(failure));
        return Step::Go;
    }
    m_result.copied.append(target);
    return Step::Go;
}

bool SafeCopier::cancelled()
{
    // Once set, the flag stays set and the callback is not asked again, so every level of the
    // recursion sees the same answer.
    if (!m_cancelled && m_callbacks.cancelRequested && m_callbacks.cancelRequested())
        m_cancelled = true;
    return m_cancelled;
}

void SafeCopier::fail(const QString& path, const QString& reason)
{
    m_result.failures.append(path + QStringLiteral(": ") + reason);
}

} // namespace platform
