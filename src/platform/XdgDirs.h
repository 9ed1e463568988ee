#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace platform {

// The freedesktop base directories, highest precedence first.
struct XdgDirs {
    QString configHome;
    QStringList configDirs;
    QString dataHome;
    QStringList dataDirs;
    QStringList currentDesktops; // from XDG_CURRENT_DESKTOP, lower case

    static XdgDirs fromEnvironment(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

    // Where Desktop Entry files live, highest precedence first.
    QStringList applicationDirs() const;
};

} // namespace platform
