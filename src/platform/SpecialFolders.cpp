/*
 * Maps a SpecialFolder value to a path, taking the user's own folders from user-dirs.dirs in the
 * configuration folder and the others from XDG base folders or fixed system paths.
 * specialFolderPath gets a path from candidate, which for user folders goes through userDir and
 * readUserDir to the parser, userDirFromConfig. Nothing is cached, so a change to the file shows
 * at the next lookup. An empty string means "no such folder" at every stage.
 */
#include "SpecialFolders.h"
#include "XdgDirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

QString readUserDir(const QByteArray& key)
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QFile file(config + QStringLiteral("/user-dirs.dirs"));
    // A file that cannot be opened counts as empty text, in which no key is found.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return userDirFromConfig(text, key, QDir::homePath());
}

// An empty answer covers both a missing key and one switched off, so with a fallback name (only
// Desktop has one) either case gives that folder under home.
QString userDir(const QByteArray& key, const QString& fallbackName = {})
{
    const QString configured = readUserDir(key);
    if (!configured.isEmpty() || fallbackName.isEmpty())
        return configured;
    return QDir::homePath() + QLatin1Char('/') + fallbackName;
}

QString dataHome() { return XdgDirs::dataHomeFromEnvironment(); }

QString candidate(SpecialFolder which)
{
    switch (which) {
    case SpecialFolder::Desktop:
        return userDir("XDG_DESKTOP_DIR", QStringLiteral("Desktop"));
    case SpecialFolder::Documents:
        return userDir("XDG_DOCUMENTS_DIR");
    case SpecialFolder::Pictures:
        return userDir("XDG_PICTURES_DIR");
    case SpecialFolder::Music:
        return userDir("XDG_MUSIC_DIR");
    case SpecialFolder::Videos:
        return userDir("XDG_VIDEOS_DIR");
    case SpecialFolder::Downloads:
        return userDir("XDG_DOWNLOAD_DIR");
    case SpecialFolder::Templates:
        return userDir("XDG_TEMPLATES_DIR");
    case SpecialFolder::Public:
        return userDir("XDG_PUBLICSHARE_DIR");
    case SpecialFolder::ApplicationData:
        return dataHome();
    case SpecialFolder::StartMenuUser:
        return dataHome() + QStringLiteral("/applications");
    case SpecialFolder::StartMenuAll:
        return QStringLiteral("/usr/share/applications");
    case SpecialFolder::Startup:
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    case SpecialFolder::ProgramFiles:
        return QStringLiteral("/opt");
    case SpecialFolder::SystemFolder:
        return QStringLiteral("/usr/bin");
    }
    return {};
}

} // namespace

QString userDirFromConfig(const QByteArray& userDirs, const QByteArray& key, const QString& home)
{
    for (const QByteArray& rawLine : userDirs.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        // The '=' keeps a key from matching a longer one that begins with it. The first line that
        // matches decides, even when its value is then rejected.
        if (!line.startsWith(key + '='))
            continue;
        QByteArray value = line.mid(key.size() + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        QString path = QFile::decodeName(value);
        // mid(5) drops "$HOME" but keeps the slash: with home "/home/u", "$HOME/Music" becomes
        // "/home/u/Music". "$HOMEX/a" is not expanded and fails the absolute path test below.
        if (path == QLatin1String("$HOME") || path.startsWith(QLatin1String("$HOME/")))
            path = home + path.mid(5);
        if (!QDir::isAbsolutePath(path))
            return {};
        path = QDir::cleanPath(path);
        // Both sides are cleaned, so "$HOME/" also counts as the home folder.
        return path == QDir::cleanPath(home) ? QString() : path;
    }
    return {};
}

QString specialFolderPath(SpecialFolder which)
{
    const QString path = candidate(which);
    // An empty candidate is not a directory and so stays empty. ApplicationData skips the test, so
    // its path may not exist yet.
    if (which == SpecialFolder::ApplicationData || QFileInfo(path).isDir())
        return path;
    return {};
}

} // namespace platform
