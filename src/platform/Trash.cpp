#include "Trash.h"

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
        if (QFile::moveToTrash(path) || trashWithGio(path, error))
            result.trashed.append(path);
        else
            result.failed.append(path + QStringLiteral(": ") +
                                 (error.isEmpty() ? QStringLiteral("cannot be moved to the trash") : error));
    }
    return result;
}

} // namespace platform
