#pragma once

#include "DesktopEntry.h"
#include "XdgDirs.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

class ProcessStarter;

// Which applications open which MIME types, from the freedesktop mimeapps.list
// files and the MimeType= lines of Desktop Entry files. Reads them when made.
class OpenWithChooser {
public:
    OpenWithChooser(const XdgDirs& dirs, const ProcessStarter& programs);

    // The application that opens the type: a default named in mimeapps.list,
    // else the most preferred associated one; the parent types (text/plain for
    // a C source) are tried after the type itself. Null when none.
    const DesktopEntry* defaultFor(const QString& mimeType) const;

    // Associated applications, most preferred first, those of parent types after.
    std::vector<const DesktopEntry*> applicationsFor(const QString& mimeType) const;

    // What the chooser offers: the associated applications, then every other
    // application shown in menus, by name.
    std::vector<const DesktopEntry*> choicesFor(const QString& mimeType) const;

    // The argument list that opens `targets` with the application, inside a
    // terminal for terminal programs. Nothing when it cannot be built.
    std::optional<QStringList> command(const DesktopEntry& entry, const QStringList& targets) const;

private:
    struct ListFile {
        QHash<QString, QStringList> defaults;
        QHash<QString, QStringList> added;
        QHash<QString, QStringList> removed;
    };
    std::vector<ListFile> lists_; // highest precedence first
    DesktopEntryIndex index_;
    const ProcessStarter& programs_;

    const DesktopEntry* usable(const QString& id) const;
    bool usable(const DesktopEntry& entry) const;
    std::vector<const DesktopEntry*> associatedExactly(const QString& mimeType) const;
    QStringList typeAndParents(const QString& mimeType) const;
};

// Asks the user which of `choices` should open `path`; null when cancelled.
using ApplicationPicker =
    std::function<const DesktopEntry*(const QString& path, const std::vector<const DesktopEntry*>& choices)>;

// The picker of the running program: a list in a modal dialog.
const DesktopEntry* pickApplicationInDialog(const QString& path, const std::vector<const DesktopEntry*>& choices);

} // namespace platform
