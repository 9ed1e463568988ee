/*
 * Checks how items are opened and printed from the form, with a shell double that records each
 * call as text instead of launching anything. ShellOpenItem, StartURL and PrintItem take the form
 * and an item, and the tests then read shell.calls for "web", "open" or "print" followed by the
 * item. While shell.failWith is set the calls fail with that text, which surfaces on the form's
 * info bar or, for printing, in prompts.
 */
#include "engine/Engine.h"

#include "core/BaseForm.h"

#include "support/ShellFormFixture.h"

#include <gtest/gtest.h>

namespace {

struct OpenItems : ShellFormFixture, ::testing::Test {};

TEST_F(OpenItems, WebAddressesGoToTheBrowserAndEverythingElseToItsApplication)
{
    const struct {
        const char* item;
        const char* call;
    } cases[] = {
        {"FTP://files.example.org/a", "web FTP://files.example.org/a"},
        {"Https://example.org", "web Https://example.org"},
        {"/home/u/notes.txt", "open /home/u/notes.txt"},
        {"/home/u/missing folder/x.odt", "open /home/u/missing folder/x.odt"},
        {"www.example.org", "open www.example.org"},
    };
    for (const auto& c : cases) {
        shell.calls.clear();
        engine::ShellOpenItem(form, QString::fromUtf8(c.item));
        EXPECT_EQ(shell.calls, QStringList{QString::fromUtf8(c.call)});
    }
}

TEST_F(OpenItems, OpeningPutsTheCaddieAway)
{
    form.Floater.setVisible(true);
    engine::ShellOpenItem(form, QStringLiteral("/tmp"));
    EXPECT_EQ(form.Floater.container(), &form.PageBack);
    EXPECT_FALSE(form.Floater.Visible());
}

TEST_F(OpenItems, AFailedOpenIsExplainedOnTheInfoBar)
{
    shell.failWith = QStringLiteral("No web browser is installed.");
    EXPECT_FALSE(engine::StartURL(form, QStringLiteral("http://example.org")).started());
    EXPECT_EQ(form.InfoCaption.Caption(), shell.failWith);
    // A caption reads a single & as a shortcut mark, so the message's & is doubled to show as one.
    shell.failWith = QStringLiteral("No program & no luck.");
    engine::ShellOpenItem(form, QStringLiteral("/x"));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("No program && no luck."));
}

TEST_F(OpenItems, AFailedPrintShowsTwoMessages)
{
    // A print that succeeds asks nothing; the two prompts below belong to failure alone.
    engine::PrintItem(form, QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("print /tmp/a.txt")});
    EXPECT_TRUE(services.prompt.shown().isEmpty());

    shell.failWith = QStringLiteral("lp is not installed.");
    services.prompt.expect(
        QStringLiteral("'Minor Oopsey' error in trying to print this item: Error: lp is not installed."));
    services.prompt.expect(QStringLiteral("Try printing the item from the program that opens it"));
    engine::PrintItem(form, QStringLiteral("/tmp/a.txt"));
    EXPECT_TRUE(services.prompt.allAnswered());
}

} // namespace
