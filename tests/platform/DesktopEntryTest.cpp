/*
 * Checks how an Exec line turns into an argument list, how one desktop entry is read from a file,
 * and how an index over several application folders answers lookups. The Exec tests build an entry
 * in memory, then compare the expanded list or start it as a real process in a temporary folder.
 * The file and index tests write entries into a temporary XDG tree first and load them back from
 * there.
 */
#include "platform/DesktopEntry.h"
#include "XdgTree.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The %i, %c and %k cases expect this icon, name and path word for word, so a change here needs
// the same change in their expected lists.
DesktopEntry entryWithExec(const QString& exec)
{
    DesktopEntry e;
    e.id = "viewer.desktop";
    e.path = "/usr/share/applications/viewer.desktop";
    e.name = "Viewer";
    e.icon = "viewer-icon";
    e.exec = exec;
    return e;
}

} // namespace

TEST(DesktopEntryExec, ExpandsFieldCodesIntoWholeArguments)
{
    // One file name with spaces, a command substitution, both kinds of quote, a semicolon and a
    // pipe. It has to come out as a single argument, unchanged.
    const QString odd = "/home/u/-rf $(touch x) \"q\" 'a'; b|c.txt";
    struct Case {
        const char* exec;
        QStringList targets;
        // Holds nullopt where no command can be made: an unterminated quote, an empty line, or a
        // lone %f that leaves no program once it expands to nothing.
        std::optional<QStringList> expected;
    };
    const Case cases[] = {
        {"viewer %f", {odd}, QStringList{"viewer", odd}},
        {"viewer %U", {"/a b", "http://x/y"}, QStringList{"viewer", "/a b", "http://x/y"}},
        {"viewer %u", {"file:///tmp/a%20b"}, QStringList{"viewer", "/tmp/a b"}},
        {"viewer --file=%f --x", {"/p"}, QStringList{"viewer", "--file=/p", "--x"}},
        {"viewer %F", {}, QStringList{"viewer"}},
        {"viewer %f", {}, QStringList{"viewer"}},
        {"viewer", {"/p q"}, QStringList{"viewer", "/p q"}},
        {"viewer %i %c %k",
         {},
         QStringList{"viewer", "--icon", "viewer-icon", "Viewer", "/usr/share/applications/viewer.desktop"}},
        {"viewer 100%% %d %D %n %N %v %m %f", {"/p"}, QStringList{"viewer", "100%", "/p"}},
        {"\"/opt/My App/bin/app\" -x %f", {"/p"}, QStringList{"/opt/My App/bin/app", "-x", "/p"}},
        {"app \"a \\\"b\\\" \\$c \\`d\\` \\\\e\"", {}, QStringList{"app", "a \"b\" $c `d` \\e"}},
        {"  app   two  ", {}, QStringList{"app", "two"}},
        {"app \"unterminated", {}, std::nullopt},
        {"", {}, std::nullopt},
        {"%f", {}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expandExec(entryWithExec(QString::fromUtf8(c.exec)), c.targets), c.expected) << c.exec;
}

// Entries that paste the file into a shell's command line, against the rules
// for Exec: the shell sees the name as one word, however it is quoted there.
TEST(DesktopEntryExec, AShellCommandLineGetsTheNameAsOneWord)
{
    QTemporaryDir dir;
    // The names say "touch PWNED" with a relative path, so the mark lands here only because the
    // process runs with this folder as its working directory.
    const QString pwned = dir.filePath("PWNED");
    const QStringList names{"x$(touch PWNED).py", "x`touch PWNED`.py", "a'b\" $(touch PWNED) c\\d.txt",
                            "it's; touch PWNED"};
    // The file code stands bare, in single quotes and in double quotes, behind a combined -lc and
    // behind env. In the last line the name itself is the whole command.
    const char* execs[] = {
        "sh -c \"cat %f\"",         "sh -c \"cat '%f'\"",         "sh -c \"cat \\\"%f\\\"\"",
        "/bin/bash -lc \"cat %f\"", "env A=1 dash -c \"cat %u\"", "sh -c %f",
    };
    for (const QString& name : names) {
        const QString file = dir.filePath(name);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contents");
        // Closing flushes the buffered text, so cat finds it on disk.
        f.close();
        for (const char* exec : execs) {
            SCOPED_TRACE(std::string(exec) + " on " + name.toStdString());
            const auto args = expandExec(entryWithExec(QString::fromUtf8(exec)), {file});
            ASSERT_TRUE(args);
            QProcess run;
            run.setWorkingDirectory(dir.path());
            // A login shell reads the user's profile: keep it to the test's
            // folder, and give it no input to wait on.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), dir.path());
            run.setProcessEnvironment(env);
            // QProcess passes the arguments on without a shell of its own, so the one shell at
            // work is the one the Exec line starts.
            run.start(args->first(), args->mid(1));
            run.closeWriteChannel();
            ASSERT_TRUE(run.waitForFinished(10000));
            EXPECT_FALSE(QFile::exists(pwned)) << args->join(u'|').toStdString();
            // With "sh -c %f" no cat runs and no contents can be expected; there the missing mark
            // is the whole check.
            if (QString::fromUtf8(exec) != "sh -c %f") {
                EXPECT_EQ(run.readAllStandardOutput(), "contents") << args->join(u'|').toStdString();
            }
            // Clears the mark of a failed case, or the cases after it would fail too.
            QFile::remove(pwned);
        }
    }
}

TEST(DesktopEntryFile, ReadsTheApplicationGroupOnly)
{
    XdgTree tree;
    // The action group stands first with its own Name and Exec, so a reader that ignores group
    // headings would return "Wrong". In the file, viewer\s--flag uses the escape for a space, and
    // the doubled semicolon must not add an empty MIME type.
    const QString path = tree.write("app.desktop", "# comment\n"
                                                   "[Desktop Action new]\nName=Wrong\nExec=wrong\n"
                                                   "[Desktop Entry]\n"
                                                   "Type=Application\n"
                                                   "Name=Text Viewer\n"
                                                   "Exec=viewer\\s--flag %f\n"
                                                   "MimeType=text/plain;text/x-csrc;;\n"
                                                   "Terminal=true\n"
                                                   "StartupWMClass=ViewerWin\n");
    const auto entry = DesktopEntry::load(path, "app.desktop");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, "Text Viewer");
    EXPECT_EQ(entry->exec, "viewer --flag %f");
    EXPECT_EQ(entry->mimeTypes, (QStringList{"text/plain", "text/x-csrc"}));
    EXPECT_TRUE(entry->terminal);
    EXPECT_FALSE(entry->noDisplay);
    EXPECT_EQ(entry->startupWmClass, "ViewerWin");

    // An entry of another type gives no result, just as a missing file does.
    const QString link = tree.write("link.desktop", "[Desktop Entry]\nType=Link\nName=L\nURL=http://x\n");
    EXPECT_FALSE(DesktopEntry::load(link, "link.desktop"));
    EXPECT_FALSE(DesktopEntry::load(tree.root.filePath("missing.desktop"), "missing.desktop"));
}

TEST(DesktopEntryIndex, UserEntriesShadowSystemOnesAndHiddenOnesDelete)
{
    XdgTree tree;
    tree.application("viewer.desktop", "System Viewer", "viewer");
    tree.write("data/applications/viewer.desktop",
               "[Desktop Entry]\nType=Application\nName=My Viewer\nExec=viewer --mine\n");
    tree.application("gone.desktop", "Gone", "gone");
    // This entry has neither Name nor Exec; Hidden=true alone is enough to take the id away from
    // the other folder's entry.
    tree.write("data/applications/gone.desktop", "[Desktop Entry]\nType=Application\nHidden=true\n");
    tree.application("vendor/editor.desktop", "Editor", "editor", "StartupWMClass=EdWin\n");
    tree.application("org.example.Painter.desktop", "Painter", "painter");

    const DesktopEntryIndex index(tree.dirs.applicationDirs());
    ASSERT_TRUE(index.byId("viewer.desktop"));
    EXPECT_EQ(index.byId("viewer.desktop")->name, "My Viewer");
    EXPECT_FALSE(index.byId("gone.desktop"));
    ASSERT_TRUE(index.byId("vendor-editor.desktop")) << "sub-folders join the id with '-'";

    EXPECT_EQ(index.byWmClass("editor", "EdWin"), index.byId("vendor-editor.desktop"));
    // Found although the id without its suffix, org.example.Painter, equals neither of the two
    // names passed.
    EXPECT_EQ(index.byWmClass("painter", "Painter"), index.byId("org.example.Painter.desktop"));
    EXPECT_EQ(index.byWmClass("viewer", "Viewer"), index.byId("viewer.desktop"));
    EXPECT_FALSE(index.byWmClass("nothing", "Nothing"));
}
