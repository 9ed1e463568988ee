#include "Trash.h"

#include "WholeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace platform {

namespace {

constexpr int GioTimeoutMs = 30000;

bool trashWithGio(const QString& path, QString& error)
{
    QProcess gio;
    gio.start(QStringLiteral("gio"), {QStringLiteral("trash"), QStringLiteral("--"), path});
    if (!gio.waitForFinished(GioTimeoutMs)) {
        error = gio.errorString();
        gio.kill();
        gio.waitForFinished();
        return false;
    }
    if (gio.exitStatus() != QProcess::NormalExit || gio.exitCode() != 0) {
        error = QString::fromLocal8Bit(gio.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}

// The trash keeps an item's original path escaped as in URLs, so a name
// holding "%" or "#" comes back as it was; Qt writes it as it stands. The
// trash's info file for itemInTrash is rewritten with the escaped path.
void EscapeTrashInfoPath(const QString& itemInTrash, const QString& original)
{
    const QFileInfo item(itemInTrash);
    const QString info =
        item.dir().filePath(QStringLiteral("../info/") + item.fileName() + QStringLiteral(".trashinfo"));
    const std::optional<QByteArray> contents = readRegularFile(info);
    if (!contents)
        return;
    QList<QByteArray> lines = contents->split('\n');
    const QByteArray raw = QFile::encodeName(original);
    for (QByteArray& line : lines) {
        if (!line.startsWith("Path="))
            continue;
        const QByteArray value = line.sliced(5);
        // Written already escaped where nothing in it needs escaping.
        if (value.isEmpty() || !raw.endsWith(value))
            return;
        line = "Path=" + value.toPercentEncoding("/");
        replaceFile(info, lines.join('\n'));
        return;
    }
}

} // namespace

TrashResult moveToTrash(const QStringList& paths)
{
    TrashResult result;
    for (const QString& path : paths) {
        const QFileInfo item(path);
        if (!item.exists() && !item.isSymLink()) {
            result.failed.append(path + QStringLiteral(": not found"));
            continue;
        }
        QString error;
        QString inTrash;
        if (QFile::moveToTrash(path, &inTrash)) {
            EscapeTrashInfoPath(inTrash, path);
            result.trashed.append(path);
        } else if (trashWithGio(path, error))
            result.trashed.append(path);
        else
            result.failed.append(path + QStringLiteral(": ") +
                                 (error.isEmpty() ? QStringLiteral("cannot be moved to the trash") : error));
    }
    return result;
}

} // namespace platform
