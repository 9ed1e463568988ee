/*
 * Checks how a LinuxShell turns requests for items, addresses, commands and settings panels into
 * program starts, and how a QProcessStarter carries starts out. The shell tests use a
 * FakeProcessStarter, which keeps a list of the starts asked for, and an XdgTree, whose desktop
 * files decide which application takes what. They compare that list with an exact expected one, so
 * an extra start fails a test just as a missing one does. The QProcessStarter tests run real
 * programs in temporary folders and judge them by the files they make, the end they report or the
 * refusal to start.
 */
#include "XdgTree.h"
#include "names/FileNames.h"
#include "platform/FakeProcessStarter.h"
#include "platform/LinuxShell.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using names::decodeFileName;
using Started = FakeProcessStarter::Started;

namespace {

// Member order matters: the shell is built from starter and tree.dirs, and its picker uses
// pickerCalls and pickId through this, so it is declared last and destroyed first. Each test gets
// a fixture of its own, so starts recorded in one are not seen in another.
class ShellTest : public ::testing::Test {
protected:
    XdgTree tree;
    QTemporaryDir items;
    FakeProcessStarter starter;
    std::vector<std::pair<QString, QStringList>> pickerCalls;
    QString pickId; // what the scripted user picks; empty cancels
    // The picker records the path and the ids in the order offered before it chooses, so a
    // cancelled choice leaves a record too. It returns one of the pointers it was offered.
    LinuxShell shell{starter, tree.dirs, [this](const QString& path, const auto& choices) {
                         QStringList ids;
                         for (const DesktopEntry* e : choices)
                             ids << e->id;
                         pickerCalls.push_back({path, ids});
                         for (const DesktopEntry* e : choices)
                             if (e->id == pickId)
                                 return e;
                         // The cast gives both returns the same type; the lambda's return type is
                         // deduced, and a bare nullptr beside a DesktopEntry pointer would not
                         // compile.
                         return static_cast<const DesktopEntry*>(nullptr);
                     }};

    // QTemporaryDir cannot remove names that are not UTF-8.
    void TearDown() override { std::filesystem::remove_all(QFile::encodeName(items.path()).toStdString()); }

    // The shell member already exists when these desktop files are written, so the tests rely on
    // it reading them at the time of a request.
    void SetUp() override
    {
        tree.application("viewer.desktop", "Viewer", "viewer --open %f", "MimeType=text/plain;\n");
        tree.application("files.desktop", "Files", "files %U", "MimeType=inode/directory;\n");
        // These three schemes decide what openWebAddress can hand over here; %u takes a single
        // address, while %f in the viewer's line takes a local path.
        tree.application("browser.desktop", "Browser", "browser %u",
                         "MimeType=x-scheme-handler/http;"
                         "x-scheme-handler/https;x-scheme-handler/ftp;\n");
        // No item in these tests is a PNG, so paint is started just when the picker is told to
        // choose it.
        tree.application("paint.desktop", "Paint", "paint %f", "MimeType=image/png;\n");
    }

    // The default content makes an item plain text even when its name has no extension, which
    // leads it to the viewer. A second call with the same name overwrites the file, and the QFile
    // destructor flushes and closes it before the caller gets to use the path.
    QString item(const QString& name, const QByteArray& content = "text\n")
    {
        const QString path = items.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // Nothing the test hands over may reach a shell.
    void expectNoShell()
    {
        for (const Started& s : starter.started) {
            // The slash in front of the name limits the match to the whole last path component:
            // "/usr/bin/bash" is caught as bash, while "/usr/bin/fish" is not mistaken for sh.
            for (const char* shellName : {"sh", "bash", "dash", "zsh"})
                EXPECT_FALSE(s.program.endsWith(QString("/") + shellName) || s.program == shellName);
            EXPECT_FALSE(s.arguments.contains("-c"));
        }
    }
};

// Waits up to 250 times 20 ms, about 5 seconds, since a started program works on after start() has
// returned. It proves that the name exists, not that the contents are complete, so a program that
// writes for longer has to rename its finished file into place.
bool waitUntilExists(const QString& path)
{
    for (int i = 0; i < 250 && !QFileInfo::exists(path); ++i)
        QThread::msleep(20);
    return QFileInfo::exists(path);
}

} // namespace

TEST_F(ShellTest, AwkwardFileNamesTravelAsOneUnchangedArgument)
{
    // The names mix leading dashes, quotes, shell operators, a command substitution and a line
    // break. None holds a slash, so each is a legal single file name. "-" has no extension and is
    // typed by its text alone.
    const char* names[] = {
        "-rf.txt",       "-",         "my notes.txt", "it's \"quoted\".txt", "$(touch pwned).txt", "a;b&c|d`e`>f.txt",
        "new\nline.txt", "--help.txt"};
    starter.installed.insert("lp");
    for (const char* name : names) {
        starter.started.clear();
        const QString path = item(QString::fromUtf8(name));

        EXPECT_TRUE(shell.openItem(path).started()) << name;
        EXPECT_TRUE(shell.printFile(path).started()) << name;
        EXPECT_TRUE(shell.showInFolder(path).started()) << name;
        // Printing puts "--" before the path to end lp's options; the viewer gets just what its
        // Exec line says, so the absolute path is what keeps "-rf.txt" from being read as an
        // option. Showing in a folder passes the parent folder, not the item.
        const std::vector<Started> expected{
            {"viewer", {"--open", path}, {}},
            {"/usr/bin/lp", {"--", path}, {}},
            {"files", {items.path()}, {}},
        };
        EXPECT_EQ(starter.started, expected) << name;
        expectNoShell();
    }
}

// A name that is not UTF-8 is found, typed by its contents, and handed over
// as the same path; a missing one shows its folder, named so too.
TEST_F(ShellTest, NamesThatAreNotUtf8AreOpenedAsTheyAre)
{
    // The byte 0xff occurs in no valid UTF-8 text, and 0xe9 at the end of a name is the start of
    // an unfinished sequence. The folder and file are therefore made with POSIX calls on raw
    // bytes, without a trip through QString.
    const QByteArray folder = QFile::encodeName(items.path()) + "/sub\xff";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const int fd = ::open((folder + "/caf\xe9").constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_EQ(::write(fd, "plain text\n", 11), 11);
    ::close(fd);
    // These strings must stand for the same bytes when turned back into a path, otherwise the
    // shell would not find the file and would show the folder instead of starting the viewer.
    // "caf\xe9" has no extension, so its type has to come from the 11 bytes written above.
    const QString file = decodeFileName(folder + "/caf\xe9");
    const QString missing = decodeFileName(folder + "/gone\xe9");

    EXPECT_TRUE(shell.openItem(file).started());
    EXPECT_TRUE(shell.openItem(missing).started());
    EXPECT_TRUE(shell.openItem(decodeFileName(folder)).started());
    const std::vector<Started> expected{
        {"viewer", {"--open", file}, {}},
        {"files", {decodeFileName(folder)}, {}},
        {"files", {decodeFileName(folder)}, {}},
    };
    EXPECT_EQ(starter.started, expected);
}

TEST_F(ShellTest, RelativeItemsBecomeAbsoluteSoNoneIsReadAsAnOption)
{
    // The item is asked for as a bare "-n", which both programs could take for an option. The
    // shell has to complete it from the working folder at the time of the request.
    starter.installed.insert("lp");
    const QString before = QDir::currentPath();
    QDir::setCurrent(items.path());
    item("-n");
    const bool printed = shell.printFile("-n").started();
    const bool opened = shell.openItem("-n").started();
    // The working folder belongs to the whole process, so it is put back before the first ASSERT,
    // which would leave the test at once. That is why the two results are kept in variables and
    // judged afterwards.
    QDir::setCurrent(before);
    ASSERT_TRUE(printed && opened);
    ASSERT_EQ(starter.started.size(), 2u);
    EXPECT_EQ(starter.started[0].arguments, (QStringList{"--", items.filePath("-n")}));
    EXPECT_EQ(starter.started[1].arguments, (QStringList{"--open", items.filePath("-n")}));
}

// Missing items that are not paths would open the program's working folder.
TEST_F(ShellTest, AMissingItemThatIsNoPathCannotBeOpened)
{
    // Each text looks like something else: an option, a script address, a home folder shortcut, a
    // relative path, and a file address without an absolute path. None may be completed from the
    // working folder and then shown as its nearest existing parent.
    for (const char* text : {"-rf", "javascript:alert(1)", "~/x", "notes/missing.txt", "file:relative"}) {
        const QString item = QString::fromUtf8(text);
        // Both requests run while the list is built, before the loop body looks at the first
        // result.
        for (const ShellResult& result : {shell.openItem(item), shell.showInFolder(item)}) {
            EXPECT_EQ(result.outcome, ShellResult::Outcome::Failed) << text;
            EXPECT_TRUE(result.message.contains(QStringLiteral("\"%1\" cannot be opened").arg(item))) << text;
        }
    }
    // One check after the loops covers all ten requests, five texts asked in two ways.
    EXPECT_TRUE(starter.started.empty());
}

// A typed command: the program found on PATH or by its full path, started
// with the arguments as they stand; a name found nowhere is not run.
TEST_F(ShellTest, CommandsRunTheirProgramWithTheirArguments)
{
    starter.installed.insert("ls");
    EXPECT_TRUE(shell.runCommand("ls", {"-l", "a b;rm"}).started());
    // "/opt/tool" was not added to installed, so this passes just when a full path is used as
    // given instead of being looked up by name.
    EXPECT_TRUE(shell.runCommand("/opt/tool", {}).started());
    // "a b;rm" stays one argument: it is neither split at the space nor cut at the semicolon.
    EXPECT_EQ(starter.started, (std::vector<Started>{{"/usr/bin/ls", {"-l", "a b;rm"}, {}}, {"/opt/tool", {}, {}}}));
    const ShellResult missing = shell.runCommand("nosuchprogram", {"x"});
    EXPECT_FALSE(missing.started());
    EXPECT_TRUE(missing.message.contains("nosuchprogram"));
    EXPECT_EQ(starter.started.size(), 2u);
}

// Every program a request starts answers the asker once it has ended: a
// failure in the program's own words, a success with nothing.
TEST_F(ShellTest, AStartedProgramsFailureReachesTheAskerInItsWords)
{
    starter.installed.insert("lp");
    starter.installed.insert("ls");
    // Each request is kept as a function because the loop below asks it twice, once for a program
    // that succeeds and once for one that fails. The items are written anew at each call.
    const struct {
        const char* request;
        std::function<ShellResult()> ask;
    } requests[] = {
        {"print", [&] { return shell.printFile(item("a.txt")); }},
        {"command", [&] { return shell.runCommand("ls", {"-l"}); }},
        {"file in its application", [&] { return shell.openItem(item("b.txt")); }},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.request);
        for (const bool fails : {false, true}) {
            const ShellResult result = r.ask();
            ASSERT_TRUE(result.started() && result.later);
            QStringList told;
            // The listener is set after the request has returned, which is early enough because
            // the end is reported later. It refers to told, so the end has to be played while this
            // round's list still exists.
            result.later->failed = [&told](const QString& why) { told << why; };
            EXPECT_TRUE(told.isEmpty()) << "nothing before the program ends";
            // The list of starts is not cleared between rounds, so the newest start is at size() -
            // 1: index 0 for the first print, 1 for the second, and so on.
            starter.end(starter.started.size() - 1, {fails, fails ? QStringLiteral("no printer") : QString()});
            // Success must leave the list empty; a call with an empty reason would add one empty
            // string and fail here.
            EXPECT_EQ(told, fails ? QStringList{"no printer"} : QStringList{});
        }
    }
}

TEST_F(ShellTest, OpensFoldersProgramsAndMissingItems)
{
    // Both files get the execute bit. The "#!" line makes the first a program to run, while
    // notes.txt holds plain text and still goes to the viewer.
    const QString program = item("tool", QByteArray("#!/bin/sh\necho\n"));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString executableText = item("notes.txt");
    QFile::setPermissions(executableText, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(items.path()).mkdir("sub folder");

    EXPECT_TRUE(shell.openItem(items.filePath("sub folder")).started());
    EXPECT_TRUE(shell.openItem(program).started());
    EXPECT_TRUE(shell.openItem(executableText).started());
    // Neither "gone" nor "gone/deeper" exists, so the search for a folder climbs from the missing
    // file past both of them to the items folder.
    EXPECT_TRUE(shell.openItem(items.filePath("gone/deeper/file.txt")).started());
    EXPECT_TRUE(shell.openItem(QUrl::fromLocalFile(executableText).toString()).started());
    const std::vector<Started> expected{
        {"files", {items.filePath("sub folder")}, {}},
        {program, {}, {}},                          // where the organiser runs, as a command line with arguments
        {"viewer", {"--open", executableText}, {}}, // an execute bit alone makes no program
        {"files", {items.path()}, {}},              // the nearest folder that exists
        {"viewer", {"--open", executableText}, {}},
    };
    EXPECT_EQ(starter.started, expected);
}

// The trash goes to the file manager that takes addresses, the printers
// without a settings program to the printing system's page in the browser.
TEST_F(ShellTest, TheTrashAndThePrintersOpenInTheProgramsThatTakeThem)
{
    // The fake has no installed programs in this test, so no printer settings program is found and
    // the printers go out as an http address, which browser.desktop handles.
    EXPECT_TRUE(shell.openTrash().started());
    EXPECT_TRUE(shell.openPrintersPanel().started());
    const std::vector<Started> expected{
        {"files", {"trash:///"}, {}},
        {"browser", {"http://localhost:631/printers"}, {}},
    };
    EXPECT_EQ(starter.started, expected);
}

TEST_F(ShellTest, AFileWithoutApplicationGoesToThePicker)
{
    // The length is passed explicitly, and the control bytes keep the contents from being taken
    // for text, so neither name nor contents leads to an application.
    const QString path = item("data.unknownext", QByteArray("\x01\x02\x03", 3));

    // No entry has an empty id, so the picker returns null. That counts as Cancelled, a different
    // outcome from Failed, and starts nothing.
    pickId.clear();
    EXPECT_EQ(shell.openItem(path).outcome, ShellResult::Outcome::Cancelled);
    EXPECT_TRUE(starter.started.empty());
    ASSERT_EQ(pickerCalls.size(), 1u);
    EXPECT_EQ(pickerCalls[0].first, path);
    EXPECT_EQ(pickerCalls[0].second,
              (QStringList{"browser.desktop", "files.desktop", "paint.desktop", "viewer.desktop"}));

    pickId = "paint.desktop";
    EXPECT_TRUE(shell.openItem(path).started());
    EXPECT_EQ(starter.started, (std::vector<Started>{{"paint", {path}, {}}}));

    // pickId still names paint, so the request succeeds; what matters is the order of the choices.
    // Without an application for the type the list began with browser.desktop, but for a text file
    // viewer.desktop comes first.
    EXPECT_TRUE(shell.openWith(item("other.txt")).started()) << "the picker for a type that has an application";
    EXPECT_EQ(pickerCalls.back().second.first(), "viewer.desktop");
}

TEST_F(ShellTest, OnlyWebAddressesReachTheBrowser)
{
    struct Case {
        const char* address;
        const char* passed; // null: refused
    };
    // Accepted addresses are passed on in normalized form: scheme and host become lower case while
    // the path keeps its case, a space becomes %20 and a double quote %22. Refused ones lack a
    // scheme, a host or a web scheme, or begin with a dash.
    const Case cases[] = {
        {"http://example.com/", "http://example.com/"},
        {"HTTPS://Example.com/a?b=c&d=e", "https://example.com/a?b=c&d=e"},
        {"ftp://files.example.com/pub", "ftp://files.example.com/pub"},
        {"http://example.com/a b\"c'$(x)", "http://example.com/a%20b%22c'$(x)"},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"www.example.com", nullptr},
        {"-http://example.com", nullptr},
        {"http://", nullptr},
        {"mailto:someone@example.com", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // Clearing the list lets each case compare it with its own single start, and lets a
        // refused case demand that it is empty.
        starter.started.clear();
        const ShellResult r = shell.openWebAddress(QString::fromUtf8(c.address));
        if (c.passed) {
            EXPECT_TRUE(r.started()) << c.address;
            EXPECT_EQ(starter.started, (std::vector<Started>{{"browser", {c.passed}, {}}})) << c.address;
        } else {
            EXPECT_EQ(r.outcome, ShellResult::Outcome::Failed) << c.address;
            EXPECT_FALSE(r.message.isEmpty()) << c.address;
            EXPECT_TRUE(starter.started.empty()) << c.address;
        }
    }
    starter.started.clear();
    EXPECT_TRUE(shell.openItem("Ftp://example.com/x").started()) << "an address given as an item";
    EXPECT_EQ(starter.started, (std::vector<Started>{{"browser", {"ftp://example.com/x"}, {}}}));
}

TEST(ShellWithoutApplications, FallsBackToXdgOpenOrSaysWhatIsMissing)
{
    XdgTree empty;
    FakeProcessStarter starter;
    // With no desktop files there is nothing to choose from, and this picker would cancel anyway,
    // so a success below has to come from a helper program found through the starter.
    LinuxShell shell(starter, empty.dirs, [](const QString&, const auto&) { return nullptr; });
    QTemporaryDir items;

    const ShellResult browser = shell.openWebAddress("http://example.com/");
    EXPECT_EQ(browser.outcome, ShellResult::Outcome::Failed);
    EXPECT_FALSE(browser.message.isEmpty());
    EXPECT_FALSE(shell.showInFolder(items.path()).started());
    EXPECT_FALSE(shell.openTrash().started());
    // The file "x" is never created and lp is not installed; the check asks for an explanation
    // without fixing which of the two reasons it gives.
    EXPECT_FALSE(shell.printFile(items.filePath("x")).message.isEmpty());
    EXPECT_FALSE(shell.openPrintersPanel().message.isEmpty());
    EXPECT_TRUE(starter.started.empty());

    starter.installed.insert("xdg-open");
    starter.installed.insert("gio");
    EXPECT_TRUE(shell.openWebAddress("http://example.com/").started());
    // The path is itself a folder, so it is passed on as it is; for a file it would be the parent.
    EXPECT_TRUE(shell.showInFolder(items.path()).started());
    // A helper that starts and then finds nothing to show the trash or the
    // printers with is no success: these need a program that takes them.
    EXPECT_FALSE(shell.openTrash().started());
    EXPECT_FALSE(shell.openPrintersPanel().started());
    const std::vector<Started> expected{
        {"/usr/bin/xdg-open", {"http://example.com/"}, {}},
        {"/usr/bin/xdg-open", {items.path()}, {}},
    };
    EXPECT_EQ(starter.started, expected);

    // The helper is still installed from here on, but starting it fails. This is another way to
    // fail than finding no program, and it needs a message too. It comes after the comparison
    // above so that the attempt cannot disturb the list.
    starter.failStarts = true;
    const ShellResult failed = shell.openWebAddress("http://example.com/");
    EXPECT_EQ(failed.outcome, ShellResult::Outcome::Failed);
    EXPECT_FALSE(failed.message.isEmpty());
}

TEST(ShellPanels, TheFirstInstalledToolIsStartedElseAMessage)
{
    // The open member points to a function of the Shell interface, which lets one loop test three
    // different panels. An empty expected value means that the request must fail with a message
    // and start nothing.
    struct Case {
        const char* name;
        ShellResult (Shell::*open)();
        QStringList installed;
        std::optional<Started> expected;
    };
    // Several cases list a less preferred tool first, so the choice has to follow the shell's own
    // order. With systemsettings and gnome-control-center both present the latter wins;
    // systemsettings in turn goes before xfce4-datetime-settings. The monitor falls back to top in
    // a terminal, with x-terminal-emulator ahead of xterm.
    const Case cases[] = {
        {"printers",
         &Shell::openPrintersPanel,
         {"system-config-printer", "xdg-open"},
         Started{"/usr/bin/system-config-printer", {}, {}}},
        {"date gnome",
         &Shell::openDateTimeSettings,
         {"systemsettings", "gnome-control-center"},
         Started{"/usr/bin/gnome-control-center", {"datetime"}, {}}},
        {"date kde",
         &Shell::openDateTimeSettings,
         {"systemsettings", "xfce4-datetime-settings"},
         Started{"/usr/bin/systemsettings", {"kcm_clock"}, {}}},
        {"date xfce",
         &Shell::openDateTimeSettings,
         {"xfce4-datetime-settings"},
         Started{"/usr/bin/xfce4-datetime-settings", {}, {}}},
        {"date none", &Shell::openDateTimeSettings, {"xterm"}, std::nullopt},
        {"monitor gnome",
         &Shell::openSystemMonitor,
         {"lxtask", "gnome-system-monitor"},
         Started{"/usr/bin/gnome-system-monitor", {}, {}}},
        {"monitor plasma",
         &Shell::openSystemMonitor,
         {"plasma-systemmonitor", "xterm"},
         Started{"/usr/bin/plasma-systemmonitor", {}, {}}},
        {"monitor xfce",
         &Shell::openSystemMonitor,
         {"xfce4-taskmanager"},
         Started{"/usr/bin/xfce4-taskmanager", {}, {}}},
        {"monitor mate",
         &Shell::openSystemMonitor,
         {"mate-system-monitor"},
         Started{"/usr/bin/mate-system-monitor", {}, {}}},
        {"monitor lxde", &Shell::openSystemMonitor, {"lxtask"}, Started{"/usr/bin/lxtask", {}, {}}},
        {"monitor top in a terminal",
         &Shell::openSystemMonitor,
         {"xterm", "x-terminal-emulator"},
         Started{"/usr/bin/x-terminal-emulator", {"-e", "top"}, {}}},
        {"monitor top in xterm", &Shell::openSystemMonitor, {"xterm"}, Started{"/usr/bin/xterm", {"-e", "top"}, {}}},
        {"monitor none", &Shell::openSystemMonitor, {}, std::nullopt},
    };
    XdgTree empty;
    for (const Case& c : cases) {
        // A new starter for each case keeps the tools and starts of one row out of the next; the
        // empty tree can be shared because nothing is added to it.
        FakeProcessStarter starter;
        for (const QString& program : c.installed)
            starter.installed.insert(program);
        LinuxShell shell(starter, empty.dirs, [](const QString&, const auto&) { return nullptr; });
        const ShellResult r = (shell.*c.open)();
        if (c.expected) {
            EXPECT_TRUE(r.started()) << c.name;
            EXPECT_EQ(starter.started, std::vector<Started>{*c.expected}) << c.name;
        } else {
            EXPECT_EQ(r.outcome, ShellResult::Outcome::Failed) << c.name;
            EXPECT_FALSE(r.message.isEmpty()) << c.name;
            EXPECT_TRUE(starter.started.empty()) << c.name;
        }
    }
}

TEST(QProcessStarter, PassesArgumentsToTheProgramUntouched)
{
    QProcessStarter starter;
    const QString touch = starter.findProgram("touch");
    if (touch.isEmpty())
        GTEST_SKIP() << "no touch program here";
    EXPECT_TRUE(starter.findProgram("no-such-program-here").isEmpty());

    QTemporaryDir dir;
    // A shell on the way would run the substitution and create "pwned", or split the name at its
    // spaces and semicolon. The folder listing below therefore demands exactly one file with this
    // exact name.
    const QString name = dir.filePath("$(touch pwned) 'a' \"b\"; c");
    ASSERT_TRUE(starter.start(touch, {"--", name}, dir.path()));
    EXPECT_TRUE(waitUntilExists(name));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(name).fileName()});

    // A name that is not UTF-8 reaches the program as its own bytes, in a
    // working folder named so too.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/sub\xff";
    // Set up before the folder is made, so an ASSERT that leaves the test early still has it
    // cleaned up. It is destroyed before dir, which cannot remove such a name itself.
    const RemovedAtEnd removed{folder};
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // The file name is relative, so the file turns up in the folder just when the working folder
    // was passed on byte for byte.
    ASSERT_TRUE(starter.start(touch, {"--", decodeFileName("caf\xe9")}, decodeFileName(folder)));
    struct stat made {};
    // Polls with lstat on the raw bytes for up to 5 seconds; the check is repeated after the loop
    // because the file may appear during the last sleep.
    for (int i = 0; i < 250 && ::lstat((folder + "/caf\xe9").constData(), &made) != 0; ++i)
        QThread::msleep(20);
    EXPECT_EQ(::lstat((folder + "/caf\xe9").constData(), &made), 0);
    // A missing program and a missing working folder are both reported by start() itself, so the
    // caller need not wait for an end that would not come.
    EXPECT_FALSE(starter.start(QStringLiteral("/no/such/program"), {}, {}));
    EXPECT_FALSE(starter.start(touch, {}, dir.filePath(QStringLiteral("no such folder"))));
}

// How a started program ended, heard from the event loop once it has: a
// status other than 0 or a crash is a failure, told in the last lines the
// program wrote to its error output, else in words of its status; a program
// closed on request has not failed.
TEST(QProcessStarter, TellsHowEachProgramEndedInItsOwnWords)
{
    QProcessStarter starter;
    const QString shell = starter.findProgram("sh");
    if (shell.isEmpty())
        GTEST_SKIP() << "no sh here";
    const struct {
        const char* script;
        ProgramEnd end;
    } programs[] = {
        {"echo 'lp: Error - No default destination.' >&2; exit 1",
         {true, QStringLiteral("lp: Error - No default destination.")}},
        {"echo 'a warning only' >&2", {}},
        {"exit 3", {true, QStringLiteral("sh ended with status 3.")}},
        {"kill -TERM $$", {}},
        {"kill -SEGV $$", {true, QStringLiteral("sh ended by signal 11 (Segmentation fault).")}},
        {"for i in $(seq 2000); do printf 'line %s\\033[0m\\n\\n' $i >&2; done; exit 2",
         {true, QStringLiteral("line 1998 [0m / line 1999 [0m / line 2000 [0m")}},
    };
    for (const auto& p : programs) {
        SCOPED_TRACE(p.script);
        std::optional<ProgramEnd> heard;
        ASSERT_TRUE(starter.start(shell, {"-c", p.script}, {}, [&heard](const ProgramEnd& end) { heard = end; }));
        EXPECT_FALSE(heard) << "never before the start returns";
        QDeadlineTimer deadline(30000);
        // The end is delivered through the event loop, so the test has to run it; merely sleeping
        // would never let the callback in. The 30 second deadline keeps a lost report from hanging
        // the test.
        while (!heard && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->failed, p.end.failed);
        EXPECT_EQ(heard->reason, p.end.reason);
    }
}

// An executable file the system cannot run (text without "#!", or nothing)
// fails only in the started process: that failure is still reported.
TEST(QProcessStarter, AFileTheSystemCannotRunIsNotStarted)
{
    QProcessStarter starter;
    QTemporaryDir dir;
    // The kernel refuses to execute both contents. A starter that fell back to sh, as execvp does,
    // would run the first one and wrongly count as started.
    for (const QByteArray& content : {QByteArray("echo started > started\n"), QByteArray()}) {
        SCOPED_TRACE(content.toStdString());
        const QString program = dir.filePath(QStringLiteral("program"));
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closed before the start: Linux refuses to execute a file that is open for writing, and
        // the test would then see a failure for the wrong reason.
        file.close();
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        EXPECT_FALSE(starter.start(program, {}, dir.path()));
    }
}

TEST(QProcessStarter, AStartedProgramDoesNotInheritTheIgnoredFileSizeSignal)
{
    QProcessStarter starter;
    const QString shell = starter.findProgram("sh");
    if (shell.isEmpty())
        GTEST_SKIP() << "no sh here";
    // An ignored signal stays ignored across exec, unlike one with a handler, so the child
    // inherits this setting unless the starter resets it.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QTemporaryDir dir;
    const QString done = dir.filePath("done");
    // $$ is the process id of the started sh, whose own signal mask grep reads. The result is
    // written to "seen" and then renamed, so "done" never appears half written.
    const bool started =
        starter.start(shell, {"-c", "grep ^SigIgn: /proc/$$/status > seen && mv seen done"}, dir.path());
    // Restored before the first ASSERT can leave the test, since the setting holds for the whole
    // process.
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(started);
    ASSERT_TRUE(waitUntilExists(done));
    QFile seen(done);
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    // mid(7) skips the seven characters of "SigIgn:", and the rest is a hexadecimal mask in which
    // bit n - 1 stands for signal n. Where SIGXFSZ is 25, the bit tested is 24, or 0x1000000.
    const quint64 ignored = seen.readAll().mid(7).trimmed().toULongLong(nullptr, 16);
    EXPECT_EQ(ignored & (quint64(1) << (SIGXFSZ - 1)), 0u);
}
