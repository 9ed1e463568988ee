/*
 * Reads application entries from key files, turns an entry's Exec value into an argument list and
 * finds the entry for an id or a window. The index loads files through DesktopEntry::load, which
 * takes raw values from readKeyFile and unescapes them. Exec has two layers of escapes: the key
 * file's come off at load, its own quoting only in expandExec. That function splits before it
 * fills in field codes, so a path with blanks stays one argument.
 */
#include "DesktopEntry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace platform {

// A file that cannot be opened gives the same empty result as an empty file, so callers find no
// group in either case.
KeyFile readKeyFile(const QString& path)
{
    KeyFile groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return groups;
    KeyFileGroup* group = nullptr;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            // The pointer is taken anew at each header, because adding a group to the hash may
            // move the others. A header that comes twice goes on filling the same group.
            group = &groups[line.mid(1, line.size() - 2)];
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // Lines before the first header have no group to go into, and a line such as "=x" has no
        // key.
        if (!group || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (!group->contains(key)) // the first of duplicate keys counts
            group->insert(key, line.mid(eq + 1).trimmed());
    }
    return groups;
}

// Works in one pass from the left, so a character made by one escape is never read as part of the
// next: a double backslash followed by "s" gives a backslash and "s", not a blank.
QString unescapeKeyFileString(const QString& raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != '\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case 's':
            out += ' ';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            out += c;
            out += next;
            break; // not ours: the Exec quoting reads it
        }
    }
    return out;
}

// Splits first and unescapes each item afterwards, so other escapes reach unescapeKeyFileString
// untouched. "a\;b;c;" gives "a;b" and "c"; the empty item after the last separator is dropped.
QStringList splitKeyFileList(const QString& raw)
{
    QStringList items;
    QString current;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == ';') {
            current += ';';
            ++i;
        } else if (raw[i] == ';') {
            items << current;
            current.clear();
        } else {
            current += raw[i];
        }
    }
    items << current;
    QStringList result;
    for (const QString& item : items)
        if (!item.trimmed().isEmpty())
            result << unescapeKeyFileString(item.trimmed());
    return result;
}

namespace {

// Tries the full locale, then the language alone, then the plain key: for de_DE that is
// Name[de_DE], Name[de], Name. A key missing in all three forms gives an empty string.
QString localised(const KeyFileGroup& group, const QString& key)
{
    const QString locale = QLocale::system().name(); // e.g. de_DE
    for (const QString& tag : {locale, locale.section('_', 0, 0)}) {
        const auto it = group.constFind(key + '[' + tag + ']');
        if (it != group.constEnd())
            return unescapeKeyFileString(*it);
    }
    return unescapeKeyFileString(group.value(key));
}

bool isTrue(const QString& value) { return value == "true"; }

} // namespace

std::optional<DesktopEntry> DesktopEntry::load(const QString& path, const QString& id)
{
    const KeyFile file = readKeyFile(path);
    const auto it = file.constFind("Desktop Entry");
    // A missing file, a missing group and another Type all end here; the iterator is tested first
    // because it must not be followed at the end.
    if (it == file.constEnd() || it->value("Type") != "Application")
        return std::nullopt;
    const KeyFileGroup& g = *it;
    DesktopEntry entry;
    entry.id = id;
    entry.path = path;
    entry.name = localised(g, "Name");
    entry.icon = localised(g, "Icon");
    // Only the key file's escapes are removed here. Four backslashes in the file become two, which
    // splitExec reads as one inside double quotes.
    entry.exec = unescapeKeyFileString(g.value("Exec"));
    entry.tryExec = unescapeKeyFileString(g.value("TryExec"));
    entry.mimeTypes = splitKeyFileList(g.value("MimeType"));
    entry.startupWmClass = unescapeKeyFileString(g.value("StartupWMClass"));
    entry.terminal = isTrue(g.value("Terminal"));
    entry.noDisplay = isTrue(g.value("NoDisplay"));
    // A hidden entry is still returned: the index has to see it to leave it out.
    entry.hidden = isTrue(g.value("Hidden"));
    return entry;
}

namespace {

// Splits an Exec value by its own quoting rules: blanks separate arguments,
// double quotes group them, and inside quotes a backslash escapes " ` $ and itself.
std::optional<QStringList> splitExec(const QString& exec)
{
    QStringList args;
    QString current;
    // Kept apart from current being empty, so that "" in quotes counts as an argument while a run
    // of blanks makes none.
    bool inArg = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            // Before any other character the backslash itself is kept, and outside quotes it has
            // no special meaning at all.
            if (c == '\\' && i + 1 < exec.size() && QStringView(u"\"`$\\").contains(exec[i + 1]))
                current += exec[++i];
            else if (c == '"')
                quoted = false;
            else
                current += c;
        } else if (c == ' ' || c == '\t') {
            if (inArg)
                args << current;
            current.clear();
            inArg = false;
        } else {
            inArg = true;
            if (c == '"')
                quoted = true;
            else
                current += c;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inArg)
        args << current;
    return args;
}

QString asLocalPath(const QString& target)
{
    const QUrl url(target);
    return url.isLocalFile() ? url.toLocalFile() : target;
}

bool isFieldCode(const QString& arg) { return arg.size() == 2 && arg[0] == '%'; }

// The position of the argument a POSIX shell runs as a command line
// (`sh -c "..."`, `env A=1 bash -lc "..."`), or -1.
qsizetype shellCommandArg(const QStringList& args)
{
    static const QStringList shells{"sh", "bash", "dash", "zsh", "ksh", "mksh", "ash"};
    qsizetype i = 0;
    // Steps over env and its assignments: in `env A=1 bash -lc "..."` i goes from 0 to 2, where
    // the shell's name stands.
    if (QFileInfo(args.value(0)).fileName() == "env")
        for (++i; i < args.size() && args[i].contains('='); ++i) {
        }
    if (i >= args.size() || !shells.contains(QFileInfo(args[i]).fileName()))
        return -1;
    // Looks through the short options for one with a "c", alone or grouped as in -lc; the command
    // line is the argument after it. If nothing follows, the result is one past the end and
    // matches no argument in expandExec.
    for (++i; i < args.size() && args[i].startsWith('-') && !args[i].startsWith("--"); ++i)
        if (args[i].contains('c'))
            return i + 1;
    return -1;
}

enum class ShellQuoting { None, Single, Double };

// Where a shell command line ends: outside quotes, or inside single or double quotes.
ShellQuoting quotingAtEnd(const QString& command)
{
    // A backslash hides the next character outside quotes and in double quotes, but is an ordinary
    // character in single quotes. So `echo \'"a` ends inside double quotes: the escaped single
    // quote opens nothing.
    ShellQuoting state = ShellQuoting::None;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command[i];
        switch (state) {
        case ShellQuoting::None:
            if (c == '\\')
                ++i;
            else if (c == '\'')
                state = ShellQuoting::Single;
            else if (c == '"')
                state = ShellQuoting::Double;
            break;
        case ShellQuoting::Single:
            if (c == '\'')
                state = ShellQuoting::None;
            break;
        case ShellQuoting::Double:
            if (c == '\\')
                ++i;
            else if (c == '"')
                state = ShellQuoting::None;
            break;
        }
    }
    return state;
}

// A value pasted into a shell command line stays one literal word, whatever
// quotes the line has around it: a file named `$(rm -rf ~)` is only a name.
QString quotedForShell(const QString& command, const QString& value)
{
    QString escaped = value;
    // Single quotes cannot hold a single quote, so each one closes the quotes, adds an escaped
    // quote and opens them again: it's becomes 'it'\''s'. Where the line has already opened single
    // quotes, the outer pair is left out.
    switch (quotingAtEnd(command)) {
    case ShellQuoting::None:
        return '\'' + escaped.replace('\'', "'\\''") + '\'';
    case ShellQuoting::Single:
        return escaped.replace('\'', "'\\''");
    case ShellQuoting::Double:
        // The backslash has to come first, or the backslashes added for the other characters would
        // be doubled too.
        for (const QChar special : {'\\', '$', '`', '"'})
            escaped.replace(special, QString('\\') + special);
        return escaped;
    }
    return escaped;
}

} // namespace

// Walks the split arguments once and builds each result in out. Targets without a place of their
// own are added at the end.
std::optional<QStringList> expandExec(const DesktopEntry& entry, const QStringList& targets)
{
    const std::optional<QStringList> split = splitExec(entry.exec);
    if (!split || split->isEmpty())
        return std::nullopt;

    QStringList paths;
    for (const QString& target : targets)
        paths << asLocalPath(target);
    // Empty when there are no targets, so that %f then expands to nothing.
    const QString firstPath = paths.value(0);

    // Such entries break the rules for Exec but exist: a shell's command
    // line gets its expansions quoted for that shell.
    const qsizetype shellCommand = shellCommandArg(*split);
    QStringList args;
    bool targetsPlaced = false;
    for (qsizetype n = 0; n < split->size(); ++n) {
        const QString& arg = (*split)[n];
        QString out;
        const auto pasted = [&](const QString& value) {
            // out holds the command text up to this point, earlier expansions included, and so
            // tells which quotes surround the value.
            return n == shellCommand ? quotedForShell(out, value) : value;
        };
        // Standing alone, these codes become one argument for each target, or none without
        // targets. A shell's command line must stay a single argument, so there they go through
        // the loop below and take the first path.
        if ((arg == "%F" || arg == "%U") && n != shellCommand) {
            args << paths;
            targetsPlaced = true;
            continue;
        }
        if (arg == "%i") {
            if (!entry.icon.isEmpty())
                args << "--icon" << entry.icon;
            continue;
        }
        for (qsizetype i = 0; i < arg.size(); ++i) {
            // A percent sign at the very end starts no code and is kept.
            if (arg[i] != '%' || i + 1 == arg.size()) {
                out += arg[i];
                continue;
            }
            switch (arg[++i].unicode()) {
            case '%':
                out += '%';
                break;
            case 'f':
            case 'F':
            case 'u':
            case 'U':
                out += pasted(firstPath);
                targetsPlaced = true;
                break;
            case 'c':
                out += pasted(entry.name);
                break;
            case 'k':
                out += pasted(entry.path);
                break;
            default:
                break; // deprecated or unknown codes expand to nothing
            }
        }
        // Drops an argument that was only a code and expanded to nothing: `viewer %f` without
        // targets gives just "viewer". An empty argument written as "" stays.
        if (!out.isEmpty() || !isFieldCode(arg))
            args << out;
    }
    // The first argument is the program to run, so without it there is nothing to start.
    if (args.isEmpty() || args.first().isEmpty())
        return std::nullopt;
    // An Exec without a target code still receives the targets: `viewer --new` with /a and /b
    // gives viewer --new /a /b.
    if (!targetsPlaced)
        args << paths;
    return args;
}

DesktopEntryIndex::DesktopEntryIndex(const QStringList& applicationDirs)
{
    QSet<QString> seen;
    for (const QString& dirPath : applicationDirs) {
        const QDir dir(dirPath);
        QStringList files;
        QDirIterator it(dirPath, {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        // Directory iteration has no fixed order; sorting makes it repeatable which of two files
        // with the same id wins and how entries_ is ordered.
        files.sort();
        for (const QString& file : files) {
            // The id comes from the path below the application folder: "kde/viewer.desktop"
            // becomes "kde-viewer.desktop".
            const QString id = dir.relativeFilePath(file).replace('/', '-');
            if (seen.contains(id))
                continue;
            // Marked before loading, so an entry that is hidden or fails to load still shadows the
            // same id in later folders.
            seen.insert(id);
            std::optional<DesktopEntry> entry = DesktopEntry::load(file, id);
            if (!entry || entry->hidden)
                continue;
            // The position is stored rather than a pointer, since the vector may move its entries
            // as it grows. The size before the push is the new entry's position.
            byId_.insert(id, qsizetype(entries_.size()));
            entries_.push_back(std::move(*entry));
        }
    }
}

// The pointer leads into entries_ and is good only as long as the index lives.
const DesktopEntry* DesktopEntryIndex::byId(const QString& id) const
{
    const auto it = byId_.constFind(id);
    return it == byId_.constEnd() ? nullptr : &entries_[size_t(*it)];
}

// An exact StartupWMClass anywhere in the index beats a match by id, so the first loop covers all
// entries before the second starts. In both, the class is tried before the instance.
const DesktopEntry* DesktopEntryIndex::byWmClass(const QString& instance, const QString& wmClass) const
{
    for (const QString& name : {wmClass, instance}) {
        // An empty name would match the first entry that sets no StartupWMClass.
        if (name.isEmpty())
            continue;
        const auto match = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const DesktopEntry& e) { return e.startupWmClass == name; });
        if (match != entries_.end())
            return &*match;
    }
    for (const QString& name : {wmClass, instance}) {
        if (name.isEmpty())
            continue;
        // The id is compared without regard to case: "Viewer" finds both "viewer.desktop" and
        // "org.example.Viewer.desktop".
        const QString plain = name.toLower() + ".desktop";
        const QString suffix = '.' + plain; // reverse-domain ids such as org.example.Name
        const auto match = std::find_if(entries_.begin(), entries_.end(), [&](const DesktopEntry& e) {
            const QString id = e.id.toLower();
            return id == plain || id.endsWith(suffix);
        });
        if (match != entries_.end())
            return &*match;
    }
    return nullptr;
}

} // namespace platform
