/*
 * Opens files, folders, web addresses, the trash and settings tools in other programs. openItem()
 * sorts its text into web address, missing item, folder, program or document, and each kind takes
 * its own path. Once a program or desktop entry is chosen, launch() or run() leads to start(),
 * which hands it to the process starter. The result says at once whether the start was accepted; a
 * failure that shows later arrives through the shared LaterAnswer.
 */
#include "LinuxShell.h"

#include "FileType.h"
#include "PathStat.h"
#include "ProcessStarter.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

namespace platform {

namespace {

const QString XdgOpen = QStringLiteral("xdg-open");
const QString TrashLocation = QStringLiteral("trash:///");
const QString PrintersPage = QStringLiteral("http://localhost:631/printers");

bool isWebScheme(const QString& scheme) { return scheme == "http" || scheme == "https" || scheme == "ftp"; }

// Text that starts with a web scheme is an address, never a file name.
bool looksLikeWebAddress(const QString& text)
{
    // Blanks around the text and the case of the scheme do not matter here; openWebAddress() trims
    // and lowers them again for itself.
    const QString t = text.trimmed();
    for (const char* prefix : {"http://", "https://", "ftp://"})
        if (t.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return true;
    return false;
}

// An absolute path, so that no item can pass for an option ("-rf") or for
// standard input ("-") in an argument list.
QString absolutePath(const QString& item)
{
    const QUrl url(item);
    // A file address is turned into its local path; other text is taken as a path, and a relative
    // one is resolved against the working folder.
    const QString path = url.isLocalFile() ? url.toLocalFile() : item;
    return QFileInfo(path).absoluteFilePath();
}

// A path the user could have meant: absolute, or a file address. Anything
// else would be read against the program's own working folder.
bool isFullPath(const QString& item)
{
    const QUrl url(item);
    return QDir::isAbsolutePath(url.isLocalFile() ? url.toLocalFile() : item);
}

bool isProgram(const QString& path, const PathStat& file)
{
    if (!file.isExecutable)
        return false;
    // Files on Windows-formatted drives often carry the execute bit whatever they are.
    const QMimeType type = fileMimeType(QMimeDatabase(), path);
    // Position-independent programs are often typed as shared libraries, so both types count. The
    // execute bit alone is not enough: a picture that carries it is opened as a document.
    return type.inherits("application/x-executable") || type.inherits("application/x-sharedlib");
}

QString nearestExistingFolder(const QString& path)
{
    QString folder = QDir::cleanPath(path);
    // Climbs one folder at a time: for "/a/b/c.txt" with only "/a" there, it ends at "/a". The
    // root is its own parent, so without the second test an unreadable root would loop forever.
    // The path must be absolute.
    while (!pathStat(folder).isFolder && folder != QLatin1String("/"))
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

} // namespace

LinuxShell::LinuxShell(ProcessStarter& starter, XdgDirs dirs, ApplicationPicker picker)
    : starter_(starter), dirs_(std::move(dirs)), picker_(std::move(picker))
{}

OpenWithChooser LinuxShell::chooser() const { return OpenWithChooser(dirs_, starter_); }

ShellResult LinuxShell::start(const QString& program, const QStringList& arguments, const QString& name)
{
    // Shared by the callback and the returned result, so a handler the caller sets after this
    // returns is still reached. A failure that comes while no handler is set is dropped.
    auto later = std::make_shared<LaterAnswer>();
    const bool started = starter_.start(program, arguments, {}, [later](const ProgramEnd& end) {
        if (end.failed && later->failed)
            later->failed(end.reason);
    });
    if (!started)
        return ShellResult::failed(QObject::tr("%1 could not be started.").arg(name));
    return ShellResult::programStarted(std::move(later));
}

ShellResult LinuxShell::run(const QString& program, const QStringList& arguments)
{
    return start(program, arguments, program);
}

ShellResult LinuxShell::launch(const OpenWithChooser& chooser, const DesktopEntry& entry, const QString& target)
{
    // No command means the entry cannot be turned into one; otherwise the first part is the
    // program and the rest are its arguments.
    const std::optional<QStringList> command = chooser.command(entry, {target});
    if (!command)
        return ShellResult::failed(QObject::tr("%1 cannot be started: its desktop entry is damaged "
                                               "or it needs a terminal that is not installed.")
                                       .arg(entry.name));
    return start(command->first(), command->mid(1), entry.name);
}

ShellResult LinuxShell::openWithDefault(const QString& mimeType, const QString& target, const QString& missing)
{
    const OpenWithChooser apps = chooser();
    // The user's default program comes first, then xdg-open, which finds a program by itself. The
    // caller's message is used only when neither is there.
    if (const DesktopEntry* entry = apps.defaultFor(mimeType))
        return launch(apps, *entry, target);
    const QString xdgOpen = starter_.findProgram(XdgOpen);
    if (!xdgOpen.isEmpty())
        return run(xdgOpen, {target});
    return ShellResult::failed(missing);
}

ShellResult LinuxShell::openFolder(const QString& folder)
{
    return openWithDefault("inode/directory", folder, QObject::tr("No file manager is installed."));
}

ShellResult LinuxShell::openItem(const QString& item)
{
    // Must come before the path steps, which would take an address for a relative file name and
    // find nothing there.
    if (looksLikeWebAddress(item))
        return openWebAddress(item);
    if (item.trimmed().isEmpty())
        return ShellResult::failed(QObject::tr("There is nothing to open."));
    const QString path = absolutePath(item);
    const PathStat file = pathStat(path);
    // The text is passed on as given, not the absolute path: showInFolder() can then refuse a bare
    // name, which would otherwise open a folder near the working folder.
    if (!file.exists || file.isDangling)
        return showInFolder(item);
    if (file.isFolder)
        return openFolder(path);
    // Tested before the type lookup, so a program is run rather than opened as a document in
    // another one.
    if (isProgram(path, file))
        return run(path, {});

    const QString type = fileMimeType(QMimeDatabase(), path).name();
    const OpenWithChooser apps = chooser();
    // Without a default the user is asked through openWith(), unlike openWithDefault(), which
    // turns to xdg-open.
    if (const DesktopEntry* entry = apps.defaultFor(type))
        return launch(apps, *entry, path);
    return openWith(path);
}

ShellResult LinuxShell::showInFolder(const QString& path)
{
    // "notes.txt" is refused, while a missing "/a/notes.txt" opens "/a" if that folder exists.
    if (!isFullPath(path))
        return ShellResult::failed(
            QObject::tr("\"%1\" cannot be opened: it is not the full path of a file or folder.").arg(path));
    return openFolder(nearestExistingFolder(absolutePath(path)));
}

ShellResult LinuxShell::openWith(const QString& path)
{
    const QString absolute = absolutePath(path);
    const OpenWithChooser apps = chooser();
    const auto choices = apps.choicesFor(fileMimeType(QMimeDatabase(), absolute).name());
    if (choices.empty())
        return ShellResult::failed(QObject::tr("No program is installed that could open this item."));
    // The picker may return null when nothing was chosen; that is reported as cancelled, not as a
    // failure.
    const DesktopEntry* picked = picker_(absolute, choices);
    if (!picked)
        return ShellResult::cancelled();
    return launch(apps, *picked, absolute);
}

ShellResult LinuxShell::runCommand(const QString& program, const QStringList& arguments)
{
    const QString found = starter_.findProgram(program);
    if (found.isEmpty())
        return ShellResult::failed(QObject::tr("There is no program \"%1\" to run.").arg(program));
    return run(found, arguments);
}

ShellResult LinuxShell::openWebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    // The host test refuses a scheme with nothing after it, and the scheme test refuses everything
    // but the three web schemes, however the caller got here.
    if (!url.isValid() || url.host().isEmpty() || !isWebScheme(url.scheme().toLower()))
        return ShellResult::failed(
            QObject::tr("Only web addresses that start with http://, https:// or ftp:// are opened."));
    // Fully encoded, the address is one plain argument: no blanks, no quotes.
    const QString encoded = url.toString(QUrl::FullyEncoded);
    // The scheme picks the handler, so an https address asks for the https default and an ftp
    // address for the ftp one.
    return openWithDefault("x-scheme-handler/" + url.scheme().toLower(), encoded,
                           QObject::tr("No web browser is installed."));
}

ShellResult LinuxShell::printFile(const QString& path)
{
    const QString lp = starter_.findProgram("lp");
    if (lp.isEmpty())
        return ShellResult::failed(QObject::tr("Printing needs the lp command of CUPS, which is not installed."));
    // The "--" ends lp's options, so what follows is read as a file name.
    return run(lp, {"--", absolutePath(path)});
}

// Only a program that takes the trash's address can show it. The helpers
// gio and xdg-open hand the address on and fail after they have started,
// which would leave a click that does nothing and says nothing.
ShellResult LinuxShell::openTrash()
{
    const OpenWithChooser apps = chooser();
    for (const char* type : {"x-scheme-handler/trash", "inode/directory"}) {
        const DesktopEntry* manager = apps.defaultFor(QLatin1String(type));
        // In a desktop entry %u and %U stand for addresses, while %f and %F stand for local files,
        // which the trash's address is not. The trash's own handler is tried before the general
        // file manager.
        if (manager && (manager->exec.contains("%u") || manager->exec.contains("%U")))
            return launch(apps, *manager, TrashLocation);
    }
    return ShellResult::failed(QObject::tr("No file manager that can show the trash is installed. "
                                           "Open the trash from your file manager or your desktop."));
}

// The printer settings program, else the printing system's own page in the
// default browser.
ShellResult LinuxShell::openPrintersPanel()
{
    if (const QString tool = starter_.findProgram("system-config-printer"); !tool.isEmpty())
        return run(tool, {});
    const OpenWithChooser apps = chooser();
    if (const DesktopEntry* browser = apps.defaultFor(QStringLiteral("x-scheme-handler/http")))
        return launch(apps, *browser, PrintersPage);
    return ShellResult::failed(QObject::tr("Neither printer settings nor a web browser are installed. "
                                           "Set your printers up in your desktop's print settings."));
}

ShellResult LinuxShell::openDateTimeSettings()
{
    // The order is the preference: with both of the first two installed, the first one is started.
    return runFirstInstalled(
        {{"gnome-control-center", {"datetime"}}, {"systemsettings", {"kcm_clock"}}, {"xfce4-datetime-settings", {}}},
        QObject::tr("No date and time settings are installed."));
}

ShellResult LinuxShell::openSystemMonitor()
{
    // The last two entries show top in a terminal, for desktops with none of the graphical
    // monitors.
    return runFirstInstalled({{"gnome-system-monitor", {}},
                              {"plasma-systemmonitor", {}},
                              {"xfce4-taskmanager", {}},
                              {"mate-system-monitor", {}},
                              {"lxtask", {}},
                              {"x-terminal-emulator", {"-e", "top"}},
                              {"xterm", {"-e", "top"}}},
                             QObject::tr("No system monitor is installed."));
}

ShellResult LinuxShell::runFirstInstalled(const std::vector<Command>& commands, const QString& missing)
{
    for (const Command& command : commands) {
        const QString program = starter_.findProgram(command.program);
        // The first program found decides the result: if its start fails, the later ones are not
        // tried.
        if (!program.isEmpty())
            return run(program, command.arguments);
    }
    return ShellResult::failed(missing);
}

} // namespace platform
