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
    // The data home alone, as fromEnvironment finds it, for the callers that
    // need nothing else: $XDG_DATA_HOME, or ~/.local/share where that is
    // unset or not an absolute path.
    static QString dataHomeFromEnvironment();

    // Where Desktop Entry files live, highest precedence first.
    QStringList applicationDirs() const;
};

} // namespace platform
