/*
 * Checks which applications are offered for a MIME type, which one is the default, and what
 * command line starts it. The fixture writes desktop entries into a private XDG tree, and a fake
 * process starter decides by its `installed` set which programs exist. A chooser is built on both;
 * after changing the files or a TryExec program, the tests build a new one before they ask again.
 */
#include "platform/OpenWithChooser.h"
#include "XdgTree.h"
#include "platform/FakeProcessStarter.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

QStringList ids(const std::vector<const DesktopEntry*>& entries)
{
    QStringList result;
    for (const DesktopEntry* e : entries)
        result << e->id;
    return result;
}

// A null entry becomes an empty id, so a missing default fails the comparison instead of crashing
// the test.
QString idOf(const DesktopEntry* e) { return e ? e->id : QString(); }

class OpenWithChooserTest : public ::testing::Test {
protected:
    XdgTree tree;
    FakeProcessStarter programs;

    void SetUp() override
    {
        // Sorting by name gives another order than sorting by id: Browser, Editor, Hexer, IDE,
        // Notes are d, a, e, c, b. The test of the full list relies on that.
        tree.application("a-editor.desktop", "Editor", "editor %f", "MimeType=text/plain;\n");
        tree.application("b-notes.desktop", "Notes", "notes %f", "MimeType=text/plain;\n");
        tree.application("c-ide.desktop", "IDE", "ide %F", "MimeType=text/x-csrc;\n");
        tree.application("d-browser.desktop", "Browser", "browser %u", "MimeType=x-scheme-handler/http;text/html;\n");
        tree.application("e-hexer.desktop", "Hexer", "hexer %f", "MimeType=application/octet-stream;\n");
        tree.application("f-hidden-tool.desktop", "Tool", "tool", "NoDisplay=true\n");
        tree.application("g-absent.desktop", "Absent", "absent %f", "TryExec=absent\nMimeType=text/plain;\n");
        tree.application("h-paint.desktop", "Paint", "paint %f", "MimeType=image/png;\n");
    }
};

} // namespace

TEST_F(OpenWithChooserTest, AssociatedApplicationsInPreferenceOrder)
{
    const OpenWithChooser chooser(tree.dirs, programs);
    EXPECT_EQ(ids(chooser.applicationsFor("text/plain")), (QStringList{"a-editor.desktop", "b-notes.desktop"}))
        << "an entry whose TryExec program is missing is left out";
    EXPECT_EQ(idOf(chooser.defaultFor("text/plain")), "a-editor.desktop");
    EXPECT_EQ(ids(chooser.applicationsFor("text/x-csrc")),
              (QStringList{"c-ide.desktop", "a-editor.desktop", "b-notes.desktop"}))
        << "the parent type's applications follow the type's own";
    EXPECT_EQ(idOf(chooser.defaultFor("x-scheme-handler/http")), "d-browser.desktop");
    EXPECT_EQ(chooser.defaultFor("application/x-executable"), nullptr)
        << "the raw byte type's viewer is nobody's default";

    // With its TryExec program present, g-absent.desktop joins the editor and the notes, which
    // makes three.
    programs.installed.insert("absent");
    EXPECT_EQ(OpenWithChooser(tree.dirs, programs).applicationsFor("text/plain").size(), 3u);
}

TEST_F(OpenWithChooserTest, MimeAppsListsChooseAddAndRemove)
{
    tree.write("usr/applications/mimeapps.list", "[Default Applications]\ntext/plain=b-notes.desktop\n");
    // The user's first default isn't installed, so the second one counts, even though
    // h-paint.desktop declares only image/png itself. For image/png the lists overrule the
    // entries: the editor is added without declaring the type, and the paint program is removed
    // although it does.
    tree.write("config/mimeapps.list", "[Default Applications]\n"
                                       "text/plain=not-installed.desktop;h-paint.desktop;\n"
                                       "[Added Associations]\n"
                                       "image/png=a-editor.desktop;\n"
                                       "[Removed Associations]\n"
                                       "image/png=h-paint.desktop;\n");
    const OpenWithChooser chooser(tree.dirs, programs);
    EXPECT_EQ(idOf(chooser.defaultFor("text/plain")), "h-paint.desktop")
        << "the user's list wins and skips what is not installed";
    EXPECT_EQ(ids(chooser.applicationsFor("image/png")), (QStringList{"a-editor.desktop"}));

    // The user's file names no default any more and takes the editor away, which leaves
    // b-notes.desktop, the system list's choice.
    tree.write("config/mimeapps.list", "[Removed Associations]\ntext/plain=a-editor.desktop;\n");
    EXPECT_EQ(idOf(OpenWithChooser(tree.dirs, programs).defaultFor("text/plain")), "b-notes.desktop");
}

TEST_F(OpenWithChooserTest, ChoicesListTheTypesApplicationsThenEveryOtherByName)
{
    const OpenWithChooser chooser(tree.dirs, programs);
    // Paint handles the type and comes first; the other five follow by name, not by id.
    EXPECT_EQ(ids(chooser.choicesFor("image/png")),
              (QStringList{"h-paint.desktop", "d-browser.desktop", "a-editor.desktop", "e-hexer.desktop",
                           "c-ide.desktop", "b-notes.desktop"}))
        << "no NoDisplay entries, none whose program is missing";
}

TEST_F(OpenWithChooserTest, TerminalProgramsRunInsideATerminal)
{
    tree.application("top.desktop", "Top", "top -d 1", "Terminal=true\n");
    const OpenWithChooser chooser(tree.dirs, programs);
    // The list looped over is a temporary, but the entry is used after the loop, so this relies on
    // the chooser keeping its entries alive.
    const DesktopEntry* top = nullptr;
    for (const DesktopEntry* e : chooser.choicesFor("text/plain"))
        if (e->id == "top.desktop")
            top = e;
    ASSERT_TRUE(top);
    // No terminal is installed in the fake yet, so there is no command to give.
    EXPECT_FALSE(chooser.command(*top, {}));

    programs.installed.insert("xterm");
    // The same chooser now finds xterm, so the terminal is looked up at each call and not when the
    // chooser is built. The entry's own command follows -e, split into separate words.
    EXPECT_EQ(chooser.command(*top, {}), (QStringList{"/usr/bin/xterm", "-e", "top", "-d", "1"}));
}
