#pragma once

#include "platform/XdgDirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// A private set of freedesktop directories with the files a test writes.
class XdgTree {
public:
    XdgTree()
    {
        dirs.configHome = root.filePath("config");
        dirs.configDirs = {root.filePath("etc-xdg")};
        dirs.dataHome = root.filePath("data");
        dirs.dataDirs = {root.filePath("usr-local"), root.filePath("usr")};
    }

    // Writes `text` to `relative` under the tree and returns its full path.
    QString write(const QString& relative, const QByteArray& text)
    {
        const QString path = root.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text);
        return path;
    }

    // A minimal application entry in the system folder.
    QString application(const QString& id, const QByteArray& name, const QByteArray& exec, const QByteArray& extra = {})
    {
        return write("usr/applications/" + id,
                     "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n" + extra);
    }

    QTemporaryDir root;
    platform::XdgDirs dirs;
};
