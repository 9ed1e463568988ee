/*
 * Decides which installed applications can open a MIME type and builds the command line that
 * starts one. The constructor reads the association lists once into lists_, and the lookups
 * combine them with the types that desktop entries claim themselves. choicesFor() builds on
 * applicationsFor(), which builds on defaultFor() and associatedExactly(); all leave out entries
 * that usable() rejects. The results point to entries of index_, so they must not be used after
 * the chooser is gone.
 */
#include "OpenWithChooser.h"

#include "ProcessStarter.h"
#include "names/FileNames.h"
#include "names/NameOrder.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QMimeDatabase>
#include <QSet>

#include <algorithm>

namespace platform {

namespace {

// The order is the precedence: the user's configuration first, the shared data folders last, and
// in each folder the lists of the current desktops before the general one. lists_ keeps this
// order, and the lookups rely on it.
QStringList listFilePaths(const XdgDirs& dirs)
{
    QStringList folders{dirs.configHome};
    folders << dirs.configDirs << dirs.dataHome + "/applications";
    for (const QString& dir : dirs.dataDirs)
        folders << dir + "/applications";
    QStringList paths;
    for (const QString& folder : folders) {
        for (const QString& desktop : dirs.currentDesktops)
            paths << folder + '/' + desktop + "-mimeapps.list";
        paths << folder + "/mimeapps.list";
    }
    return paths;
}

QHash<QString, QStringList> listGroup(const KeyFile& file, const QString& name)
{
    QHash<QString, QStringList> group;
    const KeyFileGroup raw = file.value(name);
    for (auto it = raw.constBegin(); it != raw.constEnd(); ++it)
        group.insert(it.key(), splitKeyFileList(it.value()));
    return group;
}

// Accepts null, so the result of usable(id) can be passed unchecked. Duplicates are found by
// address, which works because the entries all come from index_; the first place in the list is
// kept.
void appendUnique(std::vector<const DesktopEntry*>& list, const DesktopEntry* entry)
{
    if (entry && std::find(list.begin(), list.end(), entry) == list.end())
        list.push_back(entry);
}

} // namespace

OpenWithChooser::OpenWithChooser(const XdgDirs& dirs, const ProcessStarter& programs)
    : index_(dirs.applicationDirs()), programs_(programs)
{
    for (const QString& path : listFilePaths(dirs)) {
        if (!QFileInfo::exists(path))
            continue;
        const KeyFile file = readKeyFile(path);
        lists_.push_back({listGroup(file, "Default Applications"), listGroup(file, "Added Associations"),
                          listGroup(file, "Removed Associations")});
    }
}

bool OpenWithChooser::usable(const DesktopEntry& entry) const
{
    // An entry without a command cannot be started, and one that names a tryExec program counts
    // only while that program is found.
    return !entry.exec.isEmpty() && (entry.tryExec.isEmpty() || !programs_.findProgram(entry.tryExec).isEmpty());
}

const DesktopEntry* OpenWithChooser::usable(const QString& id) const
{
    const DesktopEntry* entry = index_.byId(id);
    return entry && usable(*entry) ? entry : nullptr;
}

// The type itself comes first and its ancestors after it, so that callers meet the closest match
// first: text/x-csrc is followed by text/plain.
QStringList OpenWithChooser::typeAndParents(const QString& mimeType) const
{
    QStringList types{mimeType};
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    if (!type.isValid())
        return types; // scheme handlers and the like have no parents
    if (type.name() != mimeType)
        types << type.name(); // an alias: its canonical name counts too
    for (const QString& parent : type.allAncestors())
        // Everything descends from the raw byte type; its viewers are no default for anything else.
        if (parent != "application/octet-stream")
            types << parent;
    return types;
}

std::vector<const DesktopEntry*> OpenWithChooser::associatedExactly(const QString& mimeType) const
{
    std::vector<const DesktopEntry*> result;
    QSet<QString> removed;
    for (const ListFile& list : lists_) {
        // Additions are read before the same list's removals, so a removal affects only lists of
        // lower precedence and the claims of the desktop entries below.
        for (const QString& id : list.added.value(mimeType))
            if (!removed.contains(id))
                appendUnique(result, usable(id));
        for (const QString& id : list.removed.value(mimeType))
            removed.insert(id);
    }
    for (const DesktopEntry& entry : index_.entries())
        if (entry.mimeTypes.contains(mimeType) && !removed.contains(entry.id) && usable(entry))
            appendUnique(result, &entry);
    return result;
}

// Each type is tried in full, defaults and then associations, before its parents: any program for
// the exact type beats a default set for a parent. A default that is not usable is passed over for
// the next one.
const DesktopEntry* OpenWithChooser::defaultFor(const QString& mimeType) const
{
    for (const QString& type : typeAndParents(mimeType)) {
        for (const ListFile& list : lists_)
            for (const QString& id : list.defaults.value(type))
                if (const DesktopEntry* entry = usable(id))
                    return entry;
        const auto associated = associatedExactly(type);
        if (!associated.empty())
            return associated.front();
    }
    return nullptr;
}

std::vector<const DesktopEntry*> OpenWithChooser::applicationsFor(const QString& mimeType) const
{
    std::vector<const DesktopEntry*> result;
    // The default goes in first, and appendUnique() keeps it there when it turns up again among
    // the associations.
    appendUnique(result, defaultFor(mimeType));
    for (const QString& type : typeAndParents(mimeType))
        for (const DesktopEntry* entry : associatedExactly(type))
            appendUnique(result, entry);
    return result;
}

std::vector<const DesktopEntry*> OpenWithChooser::choicesFor(const QString& mimeType) const
{
    std::vector<const DesktopEntry*> result = applicationsFor(mimeType);
    std::vector<const DesktopEntry*> others;
    // Entries marked noDisplay are left out of this remainder only; one associated with the type
    // is already in result and stays. The sort leaves the associated programs ahead of the rest.
    for (const DesktopEntry& entry : index_.entries())
        if (!entry.noDisplay && usable(entry) && std::find(result.begin(), result.end(), &entry) == result.end())
            others.push_back(&entry);
    std::stable_sort(others.begin(), others.end(), [](const DesktopEntry* a, const DesktopEntry* b) {
        return names::compareNames(a->name, b->name) < 0;
    });
    result.insert(result.end(), others.begin(), others.end());
    return result;
}

std::optional<QStringList> OpenWithChooser::command(const DesktopEntry& entry, const QStringList& targets) const
{
    std::optional<QStringList> args = expandExec(entry, targets);
    if (!args || !entry.terminal)
        return args;
    // A terminal program is wrapped, for example as /usr/bin/xterm -e vim notes.txt. The -e comes
    // last of the terminal's own arguments because what follows it is the command to run. Without
    // either terminal there is no command.
    for (const QString& terminal : {QStringLiteral("x-terminal-emulator"), QStringLiteral("xterm")}) {
        const QString path = programs_.findProgram(terminal);
        if (!path.isEmpty())
            return QStringList{path, "-e"} + *args;
    }
    return std::nullopt;
}

const DesktopEntry* pickApplicationInDialog(const QString& path, const std::vector<const DesktopEntry*>& choices)
{
    QStringList names;
    for (const DesktopEntry* entry : choices) {
        // The dialog returns only the chosen text, so entries that share a name get their id
        // added; otherwise indexOf() below would find the first of them whichever was picked.
        const bool shared = std::count_if(choices.begin(), choices.end(),
                                          [&](const DesktopEntry* e) { return e->name == entry->name; }) > 1;
        names << (shared ? entry->name + " (" + entry->id + ')' : entry->name);
    }
    bool ok = false;
    const QString picked = QInputDialog::getItem(
        nullptr, QObject::tr("Open With"),
        QObject::tr("Choose the program to open %1:").arg(names::readableFileName(QFileInfo(path).fileName())), names,
        0, false, &ok);
    // names and choices run in step, so a position in one serves for the other. Cancelling gives
    // null.
    const qsizetype at = names.indexOf(picked);
    return ok && at >= 0 ? choices[size_t(at)] : nullptr;
}

} // namespace platform
