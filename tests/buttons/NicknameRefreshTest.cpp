/*
 * Checks the refresh icon beside a nickname: where it comes up, which name a click on it restores,
 * and what the InfoBar says about it. Moving the pointer over the right half of a name shows the
 * icon, and clicking it rebuilds the name from the button's source. Files and drives come from
 * os.files and page titles from os.http, so a test makes an item reachable simply by adding it
 * there. NicknameHints extends the same fixture and compares the InfoBar text over a table of
 * classes, button parts and containers.
 */
#include "PressFixture.h"

#include "buttons/NicknameRefresh.h"
#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "engine/Engine.h"
#include "lifecycle/Timers.h"

#include "forms/CheckBox.h"

namespace {

using platform::DriveType;

struct NicknameRefresh : PressFixture {
    NicknameRefresh()
    {
        // A path such as /media/stick/gone.txt lies under both roots. The tests need it taken as
        // being on the removable drive, not on the fixed one at "/".
        os.files.driveList = {
            {"/", "/dev/sda1", "ext4", DriveType::Fixed},
            {"/media/stick", "/dev/sdb1", "vfat", DriveType::Removable},
        };
    }

    // The pointer over the right half of the nickname of button bidx shows
    // the refresh icon beside it, which the user then clicks.
    void clickIconOf(int bidx)
    {
        forms::Label& nick = form.ButtNickname[bidx];
        // Three quarters across is well inside the right half: on a label 2000 wide the pointer is
        // at x = 1500, and the half begins at 1000.
        input.move(nick, QPointF(nick.Width() * 3 / 4, nick.Height() / 2));
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // own checks. It also needs the helper to return void.
        ASSERT_TRUE(form.ButtNickRefresh.Visible());
        // One icon serves all the buttons, so its container tells which button it was brought up
        // for.
        ASSERT_EQ(form.ButtNickRefresh.container(), &form.ButtTray[bidx]);
        input.click(form.ButtNickRefresh);
    }
};

TEST_F(NicknameRefresh, NicknameFollowsTheSourceAgainByClass)
{
    struct Case {
        const char* what;
        int cls;
        QString kind;
        QString fullname;
        QString nickname;
    };
    // The source gives the name by class: a page button takes its full name as it is, a box clone
    // turns "/data/photos" into "New /photos box" from the last folder, and a stored file takes
    // the file name "a.txt" from its path.
    const Case cases[] = {
        {"page button", 20, "2", "Page 2", "Page 2"},
        {"box-clone button", 25, "*.txt", "/data/photos", "New /photos box"},
        {"stored file", 0, "/data/a.txt", "/data/a.txt", "a.txt"},
    };
    os.files.addFile(QStringLiteral("/data/a.txt"));
    int bidx = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int b = button(++bidx, c.cls, c.kind, form.AllStoredTray);
        form.ButtFullname[b].Tag = c.fullname;
        // A filled tooltip marks classes 20 and 25 as renamed, which gives the refresh something
        // to undo.
        form.ButtNickname[b].setToolTipText(QStringLiteral("renamed"));
        clickIconOf(b);
        EXPECT_EQ(form.ButtNickname[b].Tag, c.nickname);
        // Once the name matches its source there is nothing left to restore, so the icon goes.
        EXPECT_FALSE(form.ButtNickRefresh.Visible());
        // For classes 20 and 25 the refresh clears the tooltip, and with it the renamed mark. For
        // class 0 the tooltip is no such mark and must still hold text.
        EXPECT_EQ(form.ButtNickname[b].ToolTipText().isEmpty(), c.cls != 0);
    }
}

TEST_F(NicknameRefresh, ItemOnARemovableDriveIsMarkedWhileItCannotBeReached)
{
    const QString path = QStringLiteral("/media/stick/report.odt");
    // The path is not added to os.files yet, so the item counts as out of reach although its drive
    // is listed.
    const int b = button(20, 0, path, form.AllStoredTray);
    form.ButtNickname[b].Tag = QStringLiteral("My report");
    click(b);
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("My report (Not Currently Available)"));

    // Marked once only; the mark goes once the stick is back.
    click(b);
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("My report (Not Currently Available)"));
    os.files.addFile(path);
    clickIconOf(b);
    // Only the mark is taken off. The name given by the user stays and is not replaced by
    // "report.odt", the file's own name.
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("My report"));
}

// The icon shows only where a refresh would change something: not for a
// file button that already has its file's name, nor over the left half.
TEST_F(NicknameRefresh, IconShowsOnlyOverTheRightHalfOfARenewableNickname)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    // Both buttons point to the same file and differ in name and place, so the name alone decides
    // whether the icon comes up.
    const int same = button(23, 0, QStringLiteral("/data/a.txt"), form.AllStoredTray, 0);
    form.ButtNickname[same].Tag = QStringLiteral("a.txt");
    const int other = button(24, 0, QStringLiteral("/data/a.txt"), form.AllStoredTray, 900);
    forms::Label& nick = form.ButtNickname[other];
    input.move(nick, QPointF(nick.Width() / 4, nick.Height() / 2));
    EXPECT_FALSE(form.ButtNickRefresh.Visible());
    input.move(nick, QPointF(nick.Width() * 3 / 4, nick.Height() / 2));
    EXPECT_TRUE(form.ButtNickRefresh.Visible());
    EXPECT_EQ(form.NickRefreshBidx, other);
    forms::Label& plain = form.ButtNickname[same];
    // The icon is on show for the other button at this point, so this move has to hide it, not
    // just fail to bring it up.
    input.move(plain, QPointF(plain.Width() * 3 / 4, plain.Height() / 2));
    EXPECT_FALSE(form.ButtNickRefresh.Visible());
}

// On a Button Strip the icon serves the member whose name it was shown for,
// never the strip.
TEST_F(NicknameRefresh, AStripMembersIconRefreshesTheMember)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    forms::PictureBox& members = strip(30, form.AllStoredTray);
    const int m = button(31, 0, QStringLiteral("/data/a.txt"), members, 1500);
    form.ButtNickname[m].Tag = QStringLiteral("renamed");
    // The strip gets a name and tooltip of its own, so that a refresh reaching it by mistake would
    // show in the last check.
    form.ButtNickname[30].Tag = QStringLiteral("Tools");
    form.ButtNickname[30].setToolTipText(QStringLiteral("Tools"));
    forms::PictureBox& member = form.ButtTray[m];
    // The member's name comes up when the pointer is over the member, so this move has to precede
    // the one over the name.
    input.move(member, QPointF(member.Width() / 2, member.Height() / 2));
    forms::Label& nick = form.ButtNickname[m];
    ASSERT_TRUE(nick.Visible());
    // The right half of the member, over its name.
    const double x = members.Left() + member.Left() + member.Width() * 3 / 4 - nick.Left();
    input.move(nick, QPointF(x, nick.Height() / 2));
    ASSERT_TRUE(form.ButtNickRefresh.Visible());
    ASSERT_EQ(form.NickRefreshBidx, m);
    input.click(form.ButtNickRefresh);
    EXPECT_EQ(form.ButtNickname[m].Tag, QStringLiteral("a.txt"));
    EXPECT_EQ(form.ButtNickname[30].Tag, QStringLiteral("Tools"));
}

TEST_F(NicknameRefresh, PressOfAnItemOnARemovableDriveRefreshesItsNickname)
{
    const int b = button(21, 0, QStringLiteral("/media/stick/gone.txt"), form.AllStoredTray);
    form.ButtNickname[b].Tag = QStringLiteral("gone.txt");
    click(b);
    // Being out of reach does not stop the press: the open is still requested, and the name is
    // marked as well.
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open /media/stick/gone.txt")});
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("gone.txt (Not Currently Available)"));
}

TEST_F(NicknameRefresh, WebLinkTakesThePageTitleOnASecondClick)
{
    // Connected before the first click, so that the 3000 ms advance below runs against the form's
    // live timers and the offer has to outlast it.
    lifecycle::ConnectTimers(form);
    const int b = button(22, 0, core::PMDirectory() + QStringLiteral("_PM.htm"), form.AllStoredTray);
    form.ButtFullname[b].Tag = QStringLiteral("http://example.org/");
    form.ButtNickname[b].Tag = QStringLiteral("old");
    os.http.titles[QUrl(QStringLiteral("http://example.org/"))] = {platform::TitleOutcome::Found,
                                                                   QStringLiteral("Fish & Chips")};
    clickIconOf(b);
    // The first click just makes the offer; the name stays as it was until the second.
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("old"));
    // The ampersand is doubled because a single one in a caption marks an access key. The name
    // itself, stored in the Tag, keeps one.
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click again to set nickname to 'Fish && Chips'"));

    // A second click while the offer is held on the InfoBar takes it; the
    // fresh fetch of the site's icon is said last.
    services.clock.advance(3000);
    os.http.favicons[QUrl(QStringLiteral("http://example.org/"))] = QByteArray("icon");
    clickIconOf(b);
    EXPECT_EQ(form.ButtNickname[b].Tag, QStringLiteral("Fish & Chips"));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Getting web page icon... done."));
    // One title request over both clicks: the second takes the title already on offer and does not
    // ask the site again.
    EXPECT_EQ(os.http.titleRequests.size(), 1);
    EXPECT_EQ(os.http.faviconRequests.size(), 1);

    // A site without an answer offers the address itself, and says why.
    form.ButtFullname[b].Tag = QStringLiteral("http://gone.example.org/");
    clickIconOf(b);
    // No title was set up for this address. The offered name is kept in the icon's Tag, and the
    // nickname is not touched by this click.
    EXPECT_EQ(form.ButtNickRefresh.Tag, QStringLiteral("http://gone.example.org/"));
}

const QString End =
    QStringLiteral(" / Click with secondary mouse button for Available Actions / Drag to relocate or clone.");
const QString Rename = QStringLiteral(" / Hold down mouse button to rename");
// Starts with the quote that closes the nickname, so the text before it must leave the quote open.
// "Click to activate \"%1" + OnPage reads: Click to activate "a.txt" and place active button at
// the top of this page.
const QString OnPage = QStringLiteral("\" and place active button at the top of this page");

// The pointer over a part of a button: what the InfoBar then says a press does.
struct NicknameHints : NicknameRefresh {
    // Left half of the name: the hint without the refresh icon.
    QString overName(int bidx)
    {
        // Makes the hint be worked out afresh even if the pointer was already on this name, as
        // when the last test asks about one button twice.
        engine::ResetRunOnce(form);
        forms::Label& nick = form.ButtNickname[bidx];
        input.move(nick, QPointF(nick.Width() / 4, nick.Height() / 2));
        return form.InfoCaption.Caption();
    }
    QString overIcon(int bidx)
    {
        engine::ResetRunOnce(form);
        input.move(face(bidx), facePoint(bidx));
        return form.InfoCaption.Caption();
    }
    // The refresh icon, shown by the right half of the name.
    QString overRefreshIcon(int bidx)
    {
        forms::Label& nick = form.ButtNickname[bidx];
        input.move(nick, QPointF(nick.Width() * 3 / 4, nick.Height() / 2));
        // Returned as text because ASSERT cannot be used in a function with a result. The
        // comparison in the caller then fails with this string and the name of the case.
        if (!form.ButtNickRefresh.Visible())
            return QStringLiteral("(no icon)");
        input.move(form.ButtNickRefresh);
        return form.InfoCaption.Caption();
    }
};

enum class Part { Name, Icon, RefreshIcon };
enum class Where { Page, Stored, Active };

// Builds one button per row, moves the pointer over the named part and compares the whole InfoBar
// text. Holding works on the name, so the renaming hint appears there and not over the icon, and
// the words about placing an active button appear for a file on a page but not in the Stored
// Section.
TEST_F(NicknameHints, HintsByClassKindPartAndContainer)
{
    const QString web = core::PMDirectory() + QStringLiteral("_PM.htm");
    os.files.addFile(QStringLiteral("/data/a.txt"));
    // A launch from the page places its window's button there.
    form.ConfigForm.AddActive_ck.setValue(forms::vbChecked);
    struct Case {
        const char* what;
        int cls;
        QString kind;
        Where where;
        Part part;
        QString hint; // %1 is the nickname
        // Defaults to empty, so rows may leave it out. When given, it is the source name that the
        // refresh icon offers to restore.
        QString renamed = {};
    };
    const Case cases[] = {
        {"file on a page, name", 0, "/data/a.txt", Where::Page, Part::Name,
         "Click to activate \"%1" + OnPage + Rename + End},
        {"file on a page, icon", 0, "/data/a.txt", Where::Page, Part::Icon, "Click to activate \"%1" + OnPage + End},
        {"file in the Stored Section, name", 0, "/data/a.txt", Where::Stored, Part::Name,
         "Click to activate \"%1\"" + Rename + End},
        {"page button on a page, name", 20, "2", Where::Page, Part::Name, "Click to press \"%1\"" + Rename + End},
        {"page button, icon", 20, "2", Where::Page, Part::Icon, "Click to turn to the \"Page 2\" page."},
        {"Editable Group Title, name", 10, "Editable Group Title", Where::Page, Part::Name,
         "Click to press button group below / Hold down mouse button to rename."},
        {"Date & Time, name", 10, "Date & Time", Where::Page, Part::Name,
         "Click to set date and time / Hold down mouse button to copy the timestamp to the clipboard / Drag to "
         "relocate or clone."},
        {"Button Strip, name", 10, "Button Strip", Where::Page, Part::Name,
         "Click to press all the buttons in this button strip / Hold down mouse button to rename " + End},
        {"file, refresh icon", 0, "/data/a.txt", Where::Stored, Part::RefreshIcon,
         "Click to restore nickname to 'a.txt' and refresh icon."},
        {"page button renamed, refresh icon", 20, "2", Where::Stored, Part::RefreshIcon,
         "Click to restore nickname to 'Source'", "Source"},
        {"box-clone button renamed, refresh icon", 25, "*.txt", Where::Stored, Part::RefreshIcon,
         "Click to restore nickname to 'New /photos box'", "/data/photos"},
        {"web link, refresh icon", 0, web, Where::Stored, Part::RefreshIcon,
         "Click to refresh nickname and icon from the source web site."},
        {"item on a stick that is out, refresh icon", 0, "/media/stick/b.txt", Where::Stored, Part::RefreshIcon,
         "Click to restore nickname and refresh icon when '/media/stick/' becomes available."},
    };
    int bidx = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cast brings both arms to forms::Container, so that one reference can stand for
        // either place.
        forms::Container& tray =
            c.where == Where::Page ? static_cast<forms::Container&>(form.SidePanelTray[1]) : form.AllStoredTray;
        const int b = button(++bidx, c.cls, c.kind, tray);
        if (c.kind == web)
            form.ButtFullname[b].Tag = QStringLiteral("https://example.org/");
        // A strip's name is centred under it: the strip is narrowed into view.
        if (c.kind == u"Button Strip")
            form.ButtTray[b].setWidth(3000);
        // Source and tooltip are set together: the tooltip marks the button as renamed, without
        // which there would be nothing for the icon to restore, and the full name supplies the
        // text of the offer.
        if (!c.renamed.isEmpty()) {
            form.ButtFullname[b].Tag = c.renamed;
            form.ButtNickname[b].setToolTipText(c.renamed);
        }
        const QString hint = c.part == Part::Name   ? overName(b)
                             : c.part == Part::Icon ? overIcon(b)
                                                    : overRefreshIcon(b);
        // Compared as std::string so that a failure prints readable text. The replacement works in
        // place, so it is done on a copy of the row's constant hint, with the button's current
        // name for %1.
        EXPECT_EQ(hint.toStdString(),
                  QString(c.hint).replace(QStringLiteral("%1"), form.ButtNickname[b].Tag).toStdString());
        // Clears the tray for the next row, whose button is created at the same default place.
        engine::RemoveButton(form, b, 1, false);
    }
}

TEST_F(NicknameHints, ActiveButtonsOfferRenamingOnlyWhenAllowed)
{
    // One button is asked twice with nothing but the option changed, so the renaming part of the
    // hint has to follow RenameAct_ck at the moment of the move, not when the button was made.
    const int b = activeButton(4242, QStringLiteral("Editor"));
    form.ConfigForm.RenameAct_ck.setValue(forms::vbUnchecked);
    EXPECT_EQ(overName(b).toStdString(), ("Click to restore \"Editor\"" + End).toStdString());
    form.ConfigForm.RenameAct_ck.setValue(forms::vbChecked);
    EXPECT_EQ(overName(b).toStdString(), ("Click to restore \"Editor\"" + Rename + End).toStdString());
}

} // namespace
