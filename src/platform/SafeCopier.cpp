#include "SafeCopier.h"

#include "NoReplaceRename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

constexpr qint64 ChunkSize = 1 << 20;

bool isInside(const QString& path, const QString& folder)
{
    return path == folder || folder == QLatin1String("/") || path.startsWith(folder + QLatin1Char('/'));
}

bool itemExists(const QFileInfo& info) { return info.exists() || info.isSymLink(); }

std::filesystem::path localPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Replacing is one atomic rename; otherwise the name must still be free.
int moveIntoPlace(const QString& from, const QString& to, bool replace)
{
    if (!replace)
        return renameNoReplace(from, to);
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

QString errnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace

SafeCopier::SafeCopier(CopyCallbacks callbacks) : m_callbacks(std::move(callbacks)) {}

CopyResult SafeCopier::copy(const QStringList& sources, const QString& destinationFolder)
{
    m_result = {};
    m_replaceAll = false;
    m_cancelled = false;

    const QString why = refusal(sources, destinationFolder);
    if (!why.isEmpty()) {
        m_result.status = CopyStatus::Refused;
        m_result.failures.append(why);
        return m_result;
    }

    const QString destination = QFileInfo(destinationFolder).canonicalFilePath();
    for (const QString& path : sources) {
        const QFileInfo source(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
        if (!itemExists(source)) {
            fail(path, QStringLiteral("not found"));
            continue;
        }
        if (copyItem(source, QDir(destination).filePath(source.fileName())) == Step::Stop)
            break;
    }

    if (m_cancelled)
        m_result.status = CopyStatus::Cancelled;
    else if (!m_result.failures.isEmpty())
        m_result.status = CopyStatus::Failed;
    return m_result;
}

QString SafeCopier::refusal(const QStringList& sources, const QString& destination) const
{
    const QFileInfo target(destination);
    if (!QDir::isAbsolutePath(destination) || !target.isDir())
        return destination + QStringLiteral(": not an existing folder");
    const QString canonicalTarget = target.canonicalFilePath();
    for (const QString& path : sources) {
        const QFileInfo source(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
        if (!itemExists(source))
            continue;
        if (QFileInfo(source.absolutePath()).canonicalFilePath() == canonicalTarget)
            return path + QStringLiteral(": already in this folder");
        if (source.isDir() && !source.isSymLink() && isInside(canonicalTarget, source.canonicalFilePath()))
            return path + QStringLiteral(": cannot be copied into itself");
    }
    return {};
}

SafeCopier::Step SafeCopier::copyItem(const QFileInfo& source, const QString& target)
{
    if (cancelled())
        return Step::Stop;
    if (source.isSymLink())
        return copyLink(source, target);
    if (source.isDir())
        return copyFolder(source, target);
    if (source.isFile())
        return copyFile(source, target);
    fail(source.filePath(), QStringLiteral("not a regular file"));
    return Step::Go;
}

SafeCopier::Step SafeCopier::copyFolder(const QFileInfo& source, const QString& target)
{
    const QFileInfo existing(target);
    const bool created = !itemExists(existing);
    if (!created) {
        // An existing folder is merged into; each file in it is asked about on its own.
        if (!existing.isDir() || existing.isSymLink()) {
            fail(target, QStringLiteral("a file of that name is in the way"));
            return Step::Go;
        }
    } else if (!QDir().mkdir(target)) {
        fail(target, QStringLiteral("cannot create the folder"));
        return Step::Go;
    }
    m_result.copied.append(target);
    const Step step = copyFolderContents(source, target);
    // A read-only source folder would have locked us out while filling the copy.
    if (created)
        QFile::setPermissions(target, source.permissions());
    return step;
}

SafeCopier::Step SafeCopier::copyFolderContents(const QFileInfo& source, const QString& target)
{
    const QDir folder(source.filePath());
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (!folder.isReadable())
        fail(source.filePath(), QStringLiteral("cannot read the folder"));
    for (const QFileInfo& entry : entries) {
        if (copyItem(entry, QDir(target).filePath(entry.fileName())) == Step::Stop)
            return Step::Stop;
    }
    return Step::Go;
}

SafeCopier::Step SafeCopier::mayReplace(const QString& target, bool& replace)
{
    replace = false;
    const QFileInfo existing(target);
    if (!itemExists(existing))
        return Step::Go;
    if (existing.isDir() && !existing.isSymLink()) {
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

SafeCopier::Step SafeCopier::copyFile(const QFileInfo& source, const QString& target)
{
    bool replace = false;
    if (mayReplace(target, replace) == Step::Stop)
        return Step::Stop;
    if (itemExists(QFileInfo(target)) && !replace)
        return Step::Go;

    QFile input(source.filePath());
    if (!input.open(QIODevice::ReadOnly)) {
        fail(source.filePath(), input.errorString());
        return Step::Go;
    }
    const QFileInfo targetInfo(target);
    QTemporaryFile output(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName() +
                          QStringLiteral(".XXXXXX"));
    if (!output.open()) {
        fail(target, output.errorString());
        return Step::Go;
    }
    // Read until a read gives nothing: a file whose size reads as 0, as in
    // /proc, still has contents. Fewer bytes than its size is a failed copy.
    const qint64 expected = input.size();
    qint64 copied = 0;
    for (;;) {
        if (cancelled())
            return Step::Stop;
        const QByteArray chunk = input.read(ChunkSize);
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError) {
            fail(source.filePath(), input.errorString());
            return Step::Go;
        }
        if (chunk.isEmpty())
            break;
        copied += chunk.size();
        if (output.write(chunk) != chunk.size()) {
            fail(target, output.errorString());
            return Step::Go;
        }
    }
    if (copied < expected) {
        fail(source.filePath(), QStringLiteral("it could not be read whole"));
        return Step::Go;
    }
    if (!output.flush()) {
        fail(target, output.errorString());
        return Step::Go;
    }
    output.setPermissions(source.permissions());
    output.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);

    if (const int error = moveIntoPlace(output.fileName(), target, replace); error != 0) {
        fail(target, errnoText(error));
        return Step::Go;
    }
    output.setAutoRemove(false);
    m_result.copied.append(target);
    return Step::Go;
}

SafeCopier::Step SafeCopier::copyLink(const QFileInfo& source, const QString& target)
{
    bool replace = false;
    if (mayReplace(target, replace) == Step::Stop)
        return Step::Stop;
    if (itemExists(QFileInfo(target)) && !replace)
        return Step::Go;

    // The link's own text is copied, so relative links stay relative.
    std::error_code error;
    const std::filesystem::path linkText = std::filesystem::read_symlink(localPath(source.filePath()), error);
    if (error) {
        fail(source.filePath(), QString::fromStdString(error.message()));
        return Step::Go;
    }
    const QString temporary = QFileInfo(target).absolutePath() + QStringLiteral("/.") + QFileInfo(target).fileName() +
                              QStringLiteral(".link");
    std::filesystem::create_symlink(linkText, localPath(temporary), error);
    if (error) {
        fail(target, QString::fromStdString(error.message()));
        return Step::Go;
    }
    if (const int failure = moveIntoPlace(temporary, target, replace); failure != 0) {
        QFile::remove(temporary);
        fail(target, errnoText(failure));
        return Step::Go;
    }
    m_result.copied.append(target);
    return Step::Go;
}

bool SafeCopier::cancelled()
{
    if (!m_cancelled && m_callbacks.cancelRequested && m_callbacks.cancelRequested())
        m_cancelled = true;
    return m_cancelled;
}

void SafeCopier::fail(const QString& path, const QString& reason)
{
    m_result.failures.append(path + QStringLiteral(": ") + reason);
}

} // namespace platform
