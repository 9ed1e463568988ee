#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

// A freedesktop key file: groups of key=value lines (Desktop Entry files,
// mimeapps.list). Values are kept raw; see the helpers below.
using KeyFileGroup = QHash<QString, QString>;
using KeyFile = QHash<QString, KeyFileGroup>;

KeyFile readKeyFile(const QString& path);
QString unescapeKeyFileString(const QString& raw); // \s \n \t \r and double backslash
QStringList splitKeyFileList(const QString& raw);  // ";"-separated, "\;" kept, empty items dropped

// An application's Desktop Entry.
struct DesktopEntry {
    QString id; // desktop file id, e.g. "org.example.Viewer.desktop"
    QString path;
    QString name; // translated where the file has the user's language
    QString icon;
    QString exec;
    QString tryExec;
    QStringList mimeTypes;
    QString startupWmClass;
    bool terminal = false;
    bool noDisplay = false;
    bool hidden = false; // the entry is deleted and shadows lower ones

    // Nothing when the file is not an Application entry.
    static std::optional<DesktopEntry> load(const QString& path, const QString& id);
};

// The Exec line split into an argument list with its field codes expanded for
// `targets` (absolute paths or URLs). Targets go in as whole arguments, never
// re-split or interpreted. Nothing when Exec is empty or badly quoted.
std::optional<QStringList> expandExec(const DesktopEntry& entry, const QStringList& targets);

// Every Desktop Entry of the application folders, an id found first shadowing
// the same id further down.
class DesktopEntryIndex {
public:
    explicit DesktopEntryIndex(const QStringList& applicationDirs);

    // Entries that are not hidden, in precedence order.
    const std::vector<DesktopEntry>& entries() const { return entries_; }
    const DesktopEntry* byId(const QString& id) const;
    // The entry of a window's WM_CLASS instance or class name.
    const DesktopEntry* byWmClass(const QString& instance, const QString& wmClass) const;

private:
    std::vector<DesktopEntry> entries_;
    QHash<QString, qsizetype> byId_;
};

} // namespace platform
