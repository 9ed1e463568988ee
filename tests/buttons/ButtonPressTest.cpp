/*
 * Drives buttons with simulated mouse input and checks what follows in two places: the calls the
 * shell double records in shell.calls, and the state left in the form's controls, tags and timers.
 * Buttons are created under a chosen index in a page's tray, in AllStoredTray or in a strip, and
 * that index then finds the button's parts in the form's control arrays. Recorded calls add up
 * during a test, so a test that acts repeatedly clears the list or looks at its last entry. The
 * tests near the end go on to boxes and check which box a button makes, extends or returns.
 */
#include "PressFixture.h"
#include "window/SectionWidths.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/DataDirectory.h"
#include "engine/Engine.h"
#include "pages/PageOrder.h"
#include "pages/Pages.h"

#include "forms/ComboBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Fake = platform::FakeDesktopWindows;

// Adds nothing to PressFixture. TEST_F takes the suite name from the fixture class, so this gives
// the tests a suite of their own.
struct ButtonPress : PressFixture {};

// Where a button sits: directly on page 1, in the Stored Section, or inside
// a Button Strip on either.
enum class Tray { Page, Stored, PageStrip, StoredStrip };

// Table test: for each row a new button is made in the tray named, released with the given mouse
// button and Shift state, and compared on shell calls, LaunchedFromPage and TimerSFP. An item
// opened from a page, directly or through a strip there, sets the flag to 1; the same item in the
// Stored Section opens but leaves it at 0.
TEST_F(ButtonPress, ReleaseActsByClassKindTrayShiftAndMouseButton)
{
    // A web link without an icon of its own has this placeholder path as its kind, and its address
    // in the Tag of ButtFullname. The shell has to receive the address, not the path.
    const QString web = core::PMDirectory() + QStringLiteral("_PM.htm");
    struct Case {
        const char* what;
        int cls;
        QString kind;
        Tray tray;
        // Shift 1 means the Shift key is held; mouse 1 is the primary button and 2 the secondary.
        int shift, mouse;
        // Each entry is a verb, a blank and the target. An empty list means that the shell must
        // not be called.
        QStringList calls;
        // Expected LaunchedFromPage. The value 1 also means that TimerSFP has to be running after
        // the release.
        int launched;
    };
    const Case cases[] = {
        // With Shift a release on a page goes to the page's PageMenu entry.
        {"file on a page", 0, "/data/a.txt", Tray::Page, 0, 1, {"open /data/a.txt"}, 1},
        {"file on a page, Shift", 0, "/data/a.txt", Tray::Page, 1, 1, {}, 0},
        {"file in a strip on a page, Shift", 0, "/data/a.txt", Tray::PageStrip, 1, 1, {}, 0},
        {"file in a strip on a page", 0, "/data/a.txt", Tray::PageStrip, 0, 1, {"open /data/a.txt"}, 1},
        {"file in the Stored Section", 0, "/data/a.txt", Tray::Stored, 0, 1, {"open /data/a.txt"}, 0},
        {"file in the Stored Section, Shift", 0, "/data/a.txt", Tray::Stored, 1, 1, {"open /data/a.txt"}, 0},
        {"file in a strip in the Stored Section, Shift",
         0,
         "/data/a.txt",
         Tray::StoredStrip,
         1,
         1,
         {"open /data/a.txt"},
         0},
        {"file, secondary button", 0, "/data/a.txt", Tray::Page, 0, 2, {}, 0},
        {"folder", 0, "/data", Tray::Stored, 0, 1, {"open /data"}, 0},
        {"web address as kind", 0, "https://example.org/", Tray::Page, 0, 1, {"web https://example.org/"}, 1},
        {"FTP address", 0, "FTP://files.example.org", Tray::Stored, 0, 1, {"web FTP://files.example.org"}, 0},
        {"web link with the placeholder icon", 0, web, Tray::Page, 0, 1, {"web http://example.org/x"}, 1},
        {"Date & Time", 10, "Date & Time", Tray::Page, 0, 1, {"datetime"}, 0},
        {"Separator Dots", 10, "Separator Dots", Tray::Page, 0, 1, {}, 0},
    };
    // Raised before each use, so no index is used twice: the first two rows take 101 and 102, and
    // the third, which needs a strip, takes 103 for the strip and 104 for the button in it.
    int bidx = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A Shift release shows the page again, with its own split.
        showPage(1);
        // Cleared after the page is shown and before the click, so that the comparison sees this
        // row's calls alone.
        shell.calls.clear();
        // A row that launches leaves 1 here and the timer running. Without this reset the next
        // row, which expects 0, would fail on the state of the one before.
        form.LaunchedFromPage = 0;
        form.TimerSFP.setEnabled(false);
        forms::Container* tray = &form.SidePanelTray[1];
        if (c.tray == Tray::Stored || c.tray == Tray::StoredStrip)
            tray = &form.AllStoredTray;
        // The strip is built in the tray chosen above, then takes its place as the target, so the
        // button ends up inside the strip.
        if (c.tray == Tray::PageStrip || c.tray == Tray::StoredStrip)
            tray = &strip(++bidx, *tray);
        const int b = button(++bidx, c.cls, c.kind, *tray);
        if (c.kind == web)
            form.ButtFullname[b].Tag = QStringLiteral("http://example.org/x");

        // click takes the mouse button before the Shift state, the reverse of their order in Case.
        click(b, c.mouse, c.shift);

        EXPECT_EQ(shell.calls, c.calls);
        EXPECT_EQ(form.LaunchedFromPage, c.launched);
        EXPECT_EQ(form.TimerSFP.Enabled(), c.launched == 1);
        // A release without Shift must forget the pressed button. For the Shift rows the second
        // half is true, so they pass whatever the field holds.
        EXPECT_TRUE(form.MouseDownObject.isEmpty() || c.shift == 1);
    }
}

TEST_F(ButtonPress, ActiveButtonBringsItsWindowForward)
{
    // The number is the window's handle, by which the request is recognised below. The second
    // window is opened later, so that the button's window is not the newest one.
    const int b = activeButton(4242, QStringLiteral("Editor"));
    os.windows.open(4343, QStringLiteral("Covering"));
    click(b);
    // Must stop the test here, since back() on an empty list is undefined behaviour.
    ASSERT_FALSE(os.windows.requests.empty());
    // Compares the last request, so others may come before it.
    EXPECT_EQ(os.windows.requests.back(), (Fake::Request{Fake::Action::BringForward, 4242}));
    EXPECT_TRUE(shell.calls.isEmpty());
}

// The text is split at its blanks: "/usr/bin/xterm -e top" becomes the program and two arguments,
// which the recorded call joins with "|".
TEST_F(ButtonPress, CommandRunnerRunsItsText)
{
    const int b = button(6, 10, QStringLiteral("Command Runner"), form.SidePanelTray[1]);
    form.CommandRunner[b].setText(QStringLiteral("/usr/bin/xterm -e top"));
    // Made as wide as the screen, the button is fitted to its page; its label
    // then lies at its right end, in view.
    form.ButtTray[b].setWidth(5000);
    // The click goes to the label in form.cr, not to the button's face, because the label is what
    // runs the text.
    input.click(form.cr[b]);
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("run /usr/bin/xterm|-e|top")});
}

TEST_F(ButtonPress, PageButtonTurnsToItsPage)
{
    // For class 20 the kind is the page number as text. The button stands in the Stored Section,
    // outside the pages it turns.
    const int b = button(7, 20, QStringLiteral("2"), form.AllStoredTray);
    click(b);
    EXPECT_EQ(core::GetCurrentPage(form), 2);
    EXPECT_TRUE(form.SidePanelTray[2].Visible());
    EXPECT_TRUE(shell.calls.isEmpty());
}

// LaunchedFromPage is a flag and not a page number: a launch from page 2 still sets it to 1, while
// the page itself is kept as text in the Tag of Bpanel_Up.
TEST_F(ButtonPress, LaunchFromAPageRemembersThatPage)
{
    showPage(2);
    const int b = button(9, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[2]);
    // Filled beforehand so that the check below can show that a launch empties it.
    form.LastKey = QStringLiteral("3");
    click(b);
    EXPECT_EQ(form.Bpanel_Up.Tag, "2");
    EXPECT_EQ(form.LaunchedFromPage, 1);
    EXPECT_TRUE(form.TimerSFP.Enabled());
    EXPECT_TRUE(form.LastKey.isEmpty());

    // A launch from the Stored Section has to take the flag back to 0 after the page launch above
    // set it.
    const int s = button(10, 0, QStringLiteral("/data/b.txt"), form.AllStoredTray);
    click(s);
    EXPECT_EQ(form.LaunchedFromPage, 0);
}

// Pressing a group head opens the buttons below it, from the top down, until the next head. With
// the Spacer at 0 and the Separator Line at 1500, the members are /g/a at 500 and /g/b at 1000;
// /g/c at 2000 belongs to the next group.
TEST_F(ButtonPress, GroupPressStopsAtTheNextGroupHead)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    button(20, 10, QStringLiteral("Spacer"), page, 0);
    button(21, 0, QStringLiteral("/g/a"), page, 500);
    button(22, 0, QStringLiteral("/g/b"), page, 1000);
    button(23, 10, QStringLiteral("Separator Line"), page, 1500);
    button(24, 0, QStringLiteral("/g/c"), page, 2000);
    // At -600 it lies above the Spacer, so it is not in the group although it shares the page's
    // tray.
    button(25, 0, QStringLiteral("/g/above"), page, -600);

    click(20);
    EXPECT_EQ(shell.calls, (QStringList{QStringLiteral("open /g/a"), QStringLiteral("open /g/b")}));

    // A group head released at (0, 0) without Shift, as inside a group press, does nothing.
    shell.calls.clear();
    click(20, 1, 0, QPointF(0, 0));
    EXPECT_TRUE(shell.calls.isEmpty());
    // The same on a file button opens it.
    click(24, 1, 0, QPointF(0, 0));
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open /g/c")});
}

// A click on the strip's own surface acts on its members, each according to its kind: the file is
// opened and the address goes to the web call.
TEST_F(ButtonPress, StripPressPressesEveryMember)
{
    forms::PictureBox& members = strip(30, form.SidePanelTray[1]);
    button(31, 0, QStringLiteral("/s/one"), members, 30);
    button(32, 0, QStringLiteral("https://example.org"), members, 900);
    // On the strip, right of its members.
    input.click(members, QPointF(2700, 100));
    EXPECT_EQ(shell.calls, (QStringList{QStringLiteral("open /s/one"), QStringLiteral("web https://example.org")}));
}

TEST_F(ButtonPress, ReleaseCountsOnlyOnThePressedButton)
{
    const int a = button(40, 0, QStringLiteral("/x/a"), form.AllStoredTray, 0);
    const int b = button(41, 0, QStringLiteral("/x/b"), form.AllStoredTray, 600);
    // Pressed on a but released on b, so neither counts as clicked and nothing may open.
    input.press(face(a), facePoint(a));
    input.move(face(b), facePoint(b));
    input.release(face(b), facePoint(b));
    EXPECT_TRUE(shell.calls.isEmpty());

    // While the nickname of the button is being edited its release does nothing.
    form.EditNickname.setContainer(form.ButtTray[b]);
    // This is a complete click on b, so it is the edit field sitting in its tray that holds the
    // opening back.
    click(b);
    EXPECT_TRUE(shell.calls.isEmpty());
}

// A stored item that is gone shows its folder and says so; when even the
// folder cannot be shown, the user reads why.
TEST_F(ButtonPress, AGoneItemsHintSaysWhatTheShellDid)
{
    struct Case {
        const char* what;
        // Handed to shell.failWith. Left empty, it stands for a shell that manages to show the
        // folder.
        QString failure;
        QString hint;
    };
    const Case cases[] = {
        {"folder shown", {}, "\"/x/gone.txt\" is not there any more (Not Currently Available): its folder is shown."},
        {"no file manager", "No file manager is installed.", "No file manager is installed."},
    };
    int bidx = 45;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A message keeps its place on the InfoBar while Timer4title runs. Stopping it keeps the
        // first row's message from holding back the second's.
        form.Timer4title.setEnabled(false);
        shell.failWith = c.failure;
        click(button(++bidx, 0, QStringLiteral("/x/gone.txt"), form.AllStoredTray, 0));
        // The list is not cleared between rows, so the last call is the one to compare.
        EXPECT_EQ(shell.calls.last(), QStringLiteral("open /x/gone.txt"));
        EXPECT_EQ(form.InfoCaption.Caption(), c.hint);
    }
}

// A press shifts the icon 15 twips right and down, one pixel at 96 dpi, and the release puts it
// back where it was.
TEST_F(ButtonPress, PressedLookLastsFromPressToRelease)
{
    const int b = button(50, 0, QStringLiteral("/x/a"), form.SidePanelTray[1]);
    forms::PictureBox& icon = form.ButtIcon[b];
    const QPointF rest(icon.Left(), icon.Top());
    input.press(icon);
    EXPECT_EQ(QPointF(icon.Left(), icon.Top()), rest + QPointF(15, 15));
    // The press landed on the icon, yet the name kept is that of the button's tray followed by its
    // index.
    EXPECT_EQ(form.MouseDownObject, QStringLiteral("ButtTray50"));
    input.release(icon);
    EXPECT_EQ(QPointF(icon.Left(), icon.Top()), rest);
}

// A small movement is still a press. From 150 to 180 is 30 twips and the icon stays shifted; at
// 195 the distance is 45, the drag begins and the icon returns to its rest position.
TEST_F(ButtonPress, MovingAPressedButtonStartsADragAndUndoesThePressedLook)
{
    const int b = button(51, 0, QStringLiteral("/x/a"), form.SidePanelTray[1]);
    forms::PictureBox& icon = form.ButtIcon[b];
    forms::PictureBox& body = form.ButtTray[b];
    const double restLeft = icon.Left();
    input.press(body, QPointF(150, 150));
    input.move(body, QPointF(180, 150));
    EXPECT_EQ(icon.Left(), restLeft + 15);
    input.move(body, QPointF(195, 150));
    EXPECT_EQ(icon.Left(), restLeft);
    EXPECT_FALSE(form.TimerAA.Enabled());
}

TEST_F(ButtonPress, HoverFramesTheButtonAndWritesItsHintOncePerEntry)
{
    const int b = button(60, 0, QStringLiteral("/x/report.odt"), form.AllStoredTray);
    // The first move onto the button counts as entering it: it writes the hint, places the frame
    // and sets HoverBidx.
    input.move(face(b), facePoint(b));
    EXPECT_TRUE(form.InfoCaption.Caption().startsWith(QStringLiteral("Click to activate \"b60")));
    EXPECT_TRUE(form.InfoCaption.Caption().endsWith(
        QStringLiteral(" / Click with secondary mouse button for Available Actions / Drag to relocate or clone.")));
    EXPECT_EQ(form.butbord[1].Tag, QStringLiteral("ButtTray60"));
    EXPECT_TRUE(form.butbord[1].Visible());
    EXPECT_EQ(form.HoverBidx, b);

    // A caption from elsewhere acts as a marker. The second move stays inside the same button, so
    // it must not write the hint again and the marker has to survive.
    form.InfoCaption.setCaption(QStringLiteral("other"));
    input.move(face(b), QPointF(30, 30));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("other"));
}

TEST_F(ButtonPress, HoverHintsOfFancyAndPageButtons)
{
    const int spacer = button(61, 10, QStringLiteral("Spacer"), form.SidePanelTray[1]);
    input.move(face(spacer), facePoint(spacer));
    EXPECT_TRUE(form.InfoCaption.Caption().startsWith(
        QStringLiteral("This is an Spacer grouper button - Click to press button group below")));

    const int page = button(62, 20, QStringLiteral("2"), form.AllStoredTray);
    input.move(face(page), facePoint(page));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click to turn to the \"Page 2\" page."));

    const int runner = button(63, 10, QStringLiteral("Command Runner"), form.SidePanelTray[1], 3000);
    form.ButtTray[runner].setWidth(5000);
    // Hovers over the runner's label rather than its face; the hint must come from there too.
    input.move(form.cr[runner]);
    EXPECT_TRUE(form.InfoCaption.Caption().startsWith(QStringLiteral(
        "This is an Command Runner button - Select stored item from drop down list and press the 'Enter' key")));
}

} // namespace

namespace {

// For class 25 the kind is the filter and the Tag of ButtFullname the root folder. A click makes a
// new box from the two, with its index in NewBoxxIdx.
TEST_F(ButtonPress, BoxCloneButtonMakesANewBoxWithItsRootAndFilter)
{
    form.BoxxArea[1].Move(3000, 0, 9000, 8000);
    QTemporaryDir folder;
    for (const char* name : {"a.txt", "b.md"})
        QFile(folder.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    // The box walks down to the folder from "/".
    os.files.addRealTree(folder.path());
    const int b = button(70, 25, QStringLiteral("*.txt"), form.AllStoredTray);
    form.ButtFullname[b].Tag = folder.path();
    click(b);
    const int lidx = form.NewBoxxIdx;
    ASSERT_TRUE(form.Boxx.exists(lidx));
    EXPECT_EQ(form.Boxx[lidx].Tag, QStringLiteral("0"));
    // The box keeps its root with a closing slash, which the button's Tag does not have.
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, folder.path() + u'/');
    EXPECT_EQ(form.Filter[lidx].Text(), QStringLiteral("*.txt"));
    // Of a.txt and b.md only the first passes "*.txt". An assertion, because the next line reads
    // item 1 and the rows count from 1.
    ASSERT_EQ(form.FileList[lidx].ListItems().Count(), 1) << "the filter shown is the filter applied";
    EXPECT_EQ(form.FileList[lidx].ListItems().item(1).Text(), QStringLiteral("a.txt"));
    EXPECT_TRUE(boxes::IsFilterUnderMenuBar(form, lidx)) << "the folder part starts collapsed";
    EXPECT_TRUE(form.Boxx[lidx].Visible());
    EXPECT_EQ(core::CurrentBoxx(form), lidx);
    EXPECT_TRUE(shell.calls.isEmpty());

    // A model folder that is gone makes no box.
    const int gone = button(71, 25, QStringLiteral("*"), form.AllStoredTray);
    // NewBoxxIdx must still name the first box after this click, which shows that no other was
    // made.
    form.ButtFullname[gone].Tag = folder.path() + QStringLiteral("/gone");
    click(gone);
    EXPECT_EQ(form.NewBoxxIdx, lidx);
}

TEST_F(ButtonPress, BoxButtonReopensAnOpenFolderPartForTheNewSize)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    const int lidx = folderBox(folder.path());
    // The folder part counts as open when the filter lies neither under the menu bar nor under the
    // folder history. That is the starting state this test depends on.
    ASSERT_FALSE(boxes::IsFilterUnderMenuBar(form, lidx) || boxes::IsFilterUnderFoldHist(form, lidx));
    const int b = button(72, 15, QString::number(lidx), form.AllStoredTray);
    click(b);
    const double filterTop = form.Filter[lidx].Top();
    EXPECT_TRUE(boxes::IsBoxxFullyExtended(form, lidx));
    EXPECT_TRUE(form.FoldHistTray[lidx].Visible());
    // The filter must start below the bottom edge of the folder history, worked out for the
    // extended size.
    EXPECT_GT(filterTop, form.FoldHistTray[lidx].Top() + form.FoldHistTray[lidx].Height());

    // The title strip was laid over the box's title bar for its new state and
    // put away again.
    const forms::PictureBox& strip = form.BoxxTop;
    EXPECT_EQ(strip.container(), &form.BoxxTray[lidx]);
    EXPECT_FALSE(strip.Visible());
    EXPECT_EQ(strip.Width(), form.BoxxTitleTray[lidx].Width());
    // The six lines form three pairs at the quarters of the strip, 15 twips apart within a pair. A
    // strip 2400 wide has q = 600 and lines at 600, 615, 1200, 1215, 1800 and 1815.
    const double q = strip.Width() / 4;
    const forms::Line* separators[] = {&form.tbb1, &form.tbb2, &form.tbb3, &form.tbb4, &form.tbb5, &form.tbb6};
    const double xs[] = {q, q + 15, 2 * q, 2 * q + 15, 3 * q, 3 * q + 15};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(separators[i]->X1(), xs[i]) << i;
        EXPECT_EQ(separators[i]->Y2(), strip.Height()) << i;
    }
    EXPECT_EQ(form.icbar_ext2.Picture(), form.ret_pic.Picture());
}

// A Shift+click on a page's button turns to its page without opening it,
// and the button is drawn released again at once.
TEST_F(ButtonPress, AShiftClickOnAPagesButtonLeavesNoPressedLook)
{
    const int b = button(74, 0, QStringLiteral("/x/a"), form.SidePanelTray[1], 300);
    const forms::PictureBox& icon = form.ButtIcon[b];
    // Taken before the click, so that a shift left over from the press would show up in the
    // comparison.
    const QPointF rest(icon.Left(), icon.Top());
    shell.calls.clear();
    click(b, forms::vbLeftButton, 1);
    EXPECT_EQ(QPointF(icon.Left(), icon.Top()), rest);
    EXPECT_TRUE(shell.calls.isEmpty());
}

// The hint says what the press does: extend the box in front, return it, or,
// with the Box Section hidden behind a full Button Section, only extend it.
TEST_F(ButtonPress, BoxButtonExtendsOrReturnsItsBoxWhileTheBoxSectionShows)
{
    QTemporaryDir folder;
    const int lidx = folderBox(folder.path());
    const int b = button(73, 15, QString::number(lidx), form.AllStoredTray);
    // Reads the hint afresh. Hints are written once per entry, so without the reset a second move
    // over the same button would return the old caption.
    const auto hint = [&] {
        engine::ResetRunOnce(form);
        input.move(face(b), facePoint(b));
        return form.InfoCaption.Caption();
    };

    EXPECT_EQ(hint(), QStringLiteral("Click to fully extend this box and move it in front of other boxes."));
    click(b);
    EXPECT_TRUE(boxes::IsBoxxFullyExtended(form, lidx));
    // The picture shows what the next click will do: ret_pic while the box can be returned,
    // ext_pic when it would be extended.
    EXPECT_EQ(form.ButtDT[b].Picture(), form.ret_pic.Picture());
    EXPECT_EQ(hint(), QStringLiteral("Click to return this box to previous size and move it behind other boxes."));

    window::ExpandSPToMainPanel(form);
    ASSERT_TRUE(window::IsSPAtFullWidth(form));
    // The box is still extended, but with the Box Section hidden the button offers extending
    // again, so its picture has to be drawn anew.
    pages::RefreshAllBoxxButtons(form);
    EXPECT_EQ(form.ButtDT[b].Picture(), form.ext_pic.Picture());
    EXPECT_EQ(hint(), QStringLiteral("Click to fully extend this box."));
    // Behind the full Button Section the click must not return the box, although it is already
    // extended.
    click(b);
    EXPECT_TRUE(boxes::IsBoxxFullyExtended(form, lidx));

    // At 6000 twips the Box Section shows again, so the same click now returns the box.
    window::SetSPWidth(form, 6000);
    click(b);
    EXPECT_FALSE(boxes::IsBoxxFullyExtended(form, lidx));
    EXPECT_EQ(form.ButtDT[b].Picture(), form.ext_pic.Picture());
}

} // namespace
