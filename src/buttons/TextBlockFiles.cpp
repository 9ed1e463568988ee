/*
 * Writes a Text Block's text to a temporary file, hands it to the shell to open and notes its path
 * for removal. The write relies on TextBlockFolder, which makes or checks a per-user folder, and
 * on WritePrivateFile, which reports success only for a complete file. Paths gather in TimerRmF's
 * Tag for the removal at exit; RemoveLeftoverTextBlockFiles clears by name what an earlier run
 * left behind.
 */
#include "buttons/TextBlockFiles.h"

#include "core/BaseForm.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "lifecycle/Lifecycle.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace buttons {

namespace {

const QString Prefix = QStringLiteral("_PMtemp-");

// Reads errno, so it must run before close, unlink or any other call that can change it.
QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Replaces any old file of the name, then creates the new one exclusively.
bool WritePrivateFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0 && errno != ENOENT) {
        *error = SystemError();
        return false;
    }
    // O_EXCL makes the open fail if the name has come back since the unlink, so the text does not
    // land in a file made by someone else. The mode lets just this user read and write.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        *error = SystemError();
        return false;
    }
    qsizetype written = 0;
    // A write may take only part of the bytes, so the loop goes on from written; one interrupted
    // by a signal is tried again.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = SystemError();
            ::close(fd);
            ::unlink(name.constData());
            return false;
        }
        written += n;
    }
    // close can still report a failed write, so the file counts as complete only after it.
    if (::close(fd) != 0) {
        *error = SystemError();
        ::unlink(name.constData());
        return false;
    }
    return true;
}

// The second trim removes a blank left by the cut: "Call Bob" is cut to "Call " and ends as
// "Call".
QString NamePart(const QString& text) { return SafeFileNamePart(text).trimmed().left(5).trimmed(); }

} // namespace

QString SafeFileNamePart(QString text)
{
    text.remove(QStringLiteral("\r\n"));
    for (const QChar c : QStringLiteral("\\/:*?<>|\""))
        text.remove(c);
    return text;
}

QString TextBlockFolder(QString* error)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/pendrowmack-") + QString::number(::getuid());
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        *error = folder + QStringLiteral(": ") + SystemError();
        return {};
    }
    struct stat facts {};
    // lstat looks at a link itself, where stat would report the folder it points to.
    if (::lstat(name.constData(), &facts) != 0) {
        *error = folder + QStringLiteral(": ") + SystemError();
        return {};
    }
    // Someone else's folder, or a link planted in its place, is not used.
    if (!S_ISDIR(facts.st_mode) || facts.st_uid != ::getuid() || (facts.st_mode & 0777) != S_IRWXU) {
        *error = folder + QStringLiteral(" is not a private folder of this user.");
        return {};
    }
    return folder;
}

void OpenTextBlockAsFile(core::BaseForm& form, int bidx)
{
    const forms::TextBox* block = form.ButtText.find(bidx);
    const QString text = block ? block->Text() : QString();
    const QString name = NamePart(text);
    QString error;
    const QString folder = TextBlockFolder(&error);
    const QString path = folder + u'/' + Prefix + name + u'-' + QString::number(bidx) + QStringLiteral(".txt");
    const QByteArray contents =
        (QStringLiteral("**Note: This file(") + path +
         QStringLiteral(") is a temporary file that gets deleted by Pendrowmack.**\r\n\r\n") + text)
            .toUtf8();
    // The folder is tested before the write: without one, path would start at the root directory.
    if (folder.isEmpty() || name.contains(QChar(0)) || !WritePrivateFile(path, contents, &error)) {
        infobar::SetMainTitle(form, QStringLiteral("The Text Block could not be opened as a file: ") + error);
        return;
    }
    engine::ShellOpenItem(form, path);
    // SafeFileNamePart takes any | out of the name, so the character can part the paths here.
    form.TimerRmF.Tag += path + u'|';
}

void RemoveTextBlockFiles(core::BaseForm& form) { lifecycle::TimerRmF_Timer(form); }

void RemoveLeftoverTextBlockFiles()
{
    QString error;
    const QString folder = TextBlockFolder(&error);
    if (folder.isEmpty())
        return;
    QDir dir(folder);
    // The prefix and ending limit the removal to names of the kind OpenTextBlockAsFile gives;
    // other files in the folder stay.
    for (const QString& file : dir.entryList({Prefix + QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden))
        dir.remove(file);
}

} // namespace buttons
