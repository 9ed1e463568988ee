/*
 * Opens action boxes with secondary clicks, or fills them from another box's list, and checks what
 * the periodic upkeep makes of them. The index read after a box is created leads to its list,
 * rows, title and tray, which are parallel control arrays. Clicking an entry changes the
 * selection, but the titles, captions and row positions follow only when the timer runs, so a tick
 * stands between the action and those checks. The later tests select rows in a source box first,
 * create the action box next and copy the selection over last.
 */
#include "buttons/PressFixture.h"

#include "actions/Actions.h"
#include "engine/Engine.h"
#include "lifecycle/Timers.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A user opens "Available Actions" boxes with a secondary click and works
// their lists; the running-window timer keeps each box in step.
struct ActionBoxUpkeep : PressFixture {
    ActionBoxUpkeep()
    {
        // The timer's handlers are connected before it is enabled; the test clock, moved by tick,
        // then drives it.
        lifecycle::ConnectTimers(form);
        form.TimerAA.setEnabled(true);
        form.Show();
    }

    // The newest box after a secondary click on button bidx.
    int openFor(int bidx)
    {
        // MaxBoxxIdx is read straight after the click, so it names the new box only if that click
        // did open one.
        click(bidx, forms::vbRightButton);
        return form.MaxBoxxIdx;
    }

    void tick() { services.clock.advance(300); }

    // A click on entry n (from 1) of a list; past the last entry it clears
    // the selection.
    void clickEntry(forms::ListView& list, int n)
    {
        // Adds up pixels, then multiplies by 15 for twips, aiming at the middle of row n. For n =
        // 3 that is border, header, two whole rows and half a row, which in a list of two entries
        // lands below the last one.
        const double y = (forms::ListView::BorderPixels + forms::ListView::HeaderPixels +
                          (n - 1) * forms::ListView::RowPixels + forms::ListView::RowPixels / 2) *
                         15.0;
        input.click(list, QPointF(300, y));
        tick();
    }

    QString title(int lidx) const { return form.BoxxTitleText[lidx].Caption(); }
};

TEST_F(ActionBoxUpkeep, OneFileOpensWithPrintAndCountsItsSelectedEntry)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    const int lidx = openFor(button(40, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[1]));
    tick();

    EXPECT_EQ(title(lidx), QStringLiteral("1 Stored Item Selected"));
    EXPECT_TRUE(form.SAB_Pri[lidx].Visible()) << "one file keeps the full set of rows";
    // 2250 is 360 twips, or 24 pixels, lower than the 1890 the next test expects while the Print
    // row is hidden.
    EXPECT_EQ(form.SAB_CopPFT[lidx].Top(), 2250);
    for (forms::Label* row : {&form.SAB_Ope[lidx], &form.SAB_Del[lidx], &form.SAB_Pri[lidx], &form.SAB_Rem[lidx]})
        EXPECT_TRUE(row->Enabled()) << row->Name().toStdString();
    // The doubled ampersand is the caption's escape for a single one on screen. The wording
    // depends on the button still being there: once it is gone, the same row reads "Delete File".
    EXPECT_EQ(form.SAB_Del[lidx].Caption(), QStringLiteral("Delete File && Remove Button"));
    EXPECT_EQ(form.SAB_Rem[lidx].Caption(), QStringLiteral("Remove Button"));
    EXPECT_GE(form.FileList[lidx].Height(), 2 * forms::ListView::RowPixels * 15) << "the entry can be seen";
}

TEST_F(ActionBoxUpkeep, RowsFollowTheSelectionWithinATick)
{
    os.files.addFolder(QStringLiteral("/s/dir"));
    os.files.addFile(QStringLiteral("/s/one.txt"));
    forms::PictureBox& members = strip(30, form.SidePanelTray[1]);
    button(31, 0, QStringLiteral("/s/dir"), members, 30);
    button(32, 0, QStringLiteral("/s/one.txt"), members, 700);
    // The press goes to the strip itself, not to a button on it, so one box lists both members.
    input.click(members, QPointF(2700, 100), forms::vbRightButton);
    const int lidx = form.MaxBoxxIdx;
    forms::ListView& list = form.FileList[lidx];
    ASSERT_EQ(list.ListItems().Count(), 2);
    tick();

    struct Step {
        const char* what;
        int entry;
        QString title;
        QString del;
        bool newFile;
        double copyTop;
        bool enabled;
    };
    // The order matters, since each step starts from the selection the one before it left. Showing
    // the New row moves the Copy row from 1890 to 2595, which is 705 twips or 47 pixels. Entry 3
    // lies past the two entries and so clears the selection.
    const Step steps[] = {
        {"both, as opened", 0, "2 Stored Items Selected", "Delete Items && Remove Buttons", false, 1890, true},
        {"the folder alone", 1, "1 Stored Item Selected", "Delete Item && Remove Button", true, 2595, true},
        {"the file alone", 2, "1 Stored Item Selected", "Delete Item && Remove Button", false, 1890, true},
        {"none", 3, "No Stored Items Selected", "Delete Item && Remove Button", false, 1890, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Entry 0 means no click: the first step checks the box as the tick before the loop left
        // it.
        if (s.entry)
            clickEntry(list, s.entry);
        EXPECT_EQ(title(lidx), s.title);
        EXPECT_EQ(form.SAB_Del[lidx].Caption(), s.del);
        // Print stays hidden even with the file alone selected, because this box was opened for
        // two items; a box opened for one file shows it.
        EXPECT_FALSE(form.SAB_Pri[lidx].Visible());
        EXPECT_EQ(form.SAB_New[lidx].Visible(), s.newFile);
        EXPECT_EQ(form.SAB_NewDD[lidx].Visible(), s.newFile);
        EXPECT_EQ(form.SAB_CopPFT[lidx].Top(), s.copyTop);
        EXPECT_EQ(form.SAB_Ope[lidx].Enabled(), s.enabled);
        EXPECT_EQ(form.SAB_Rem[lidx].Enabled(), s.enabled);
        // The tray ends 10 pixels, 150 twips, below the close box in every step, so it must shrink
        // and grow with the rows.
        EXPECT_EQ(form.SABTray[lidx].Height(), form.CloseBoxx[lidx].Top() + form.CloseBoxx[lidx].Height() + 10 * 15);
    }
}

TEST_F(ActionBoxUpkeep, ActiveBoxCountsItsWindows)
{
    showWithActiveStackOpen();
    const int lidx = openFor(activeButton(4242, QStringLiteral("Editor")));
    tick();
    EXPECT_EQ(title(lidx), QStringLiteral("1 Active Item Selected"));
    EXPECT_TRUE(form.AAB_Clo[lidx].Enabled());
    EXPECT_TRUE(form.AAB_Alw[lidx].Enabled());

    // Active items are listed in FolderList rather than FileList. There is one entry, so a click
    // at the place of a second one deselects it.
    clickEntry(form.FolderList[lidx], 2);
    EXPECT_EQ(title(lidx), QStringLiteral("No Active Items Selected"));
    EXPECT_FALSE(form.AAB_Clo[lidx].Enabled());
}

TEST_F(ActionBoxUpkeep, TheTitleStripRemovesTheBox)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    const int b = button(40, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[1]);
    const int first = openFor(b);
    tick();
    // BoxxTop is a single control without an index, so the press on it cannot say which box is
    // meant. The move over this box's title tray has to come first.
    input.move(form.BoxxTitleTray[first], QPointF(600, 100));
    const QPointF remove(form.cont_rig.X1() - 100, form.BoxxTop.Height() / 2);
    input.press(form.BoxxTop, remove);
    input.release(form.BoxxTop, remove);
    EXPECT_FALSE(form.Boxx.exists(first));
    EXPECT_FALSE(form.SABTray.exists(first) || form.SAB_Ope.exists(first) || form.CloseBoxx.exists(first));
}

// A button removed while its box is open, and another that takes its index.
TEST_F(ActionBoxUpkeep, AReusedIndexIsNeverTakenForTheGoneButton)
{
    os.files.addFile(QStringLiteral("/data/a.txt"));
    const int lidx = openFor(button(40, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[1]));
    tick();
    ASSERT_TRUE(form.SAB_Rem[lidx].Visible());

    // The box stays open while its button goes and index 40 is taken again, so an entry that
    // remembered the index alone would now point at the new button.
    engine::RemoveButton(form, 40, 1, false);
    button(40, 0, QStringLiteral("/other/u.txt"), form.SidePanelTray[1]);
    // A different nickname lets the check for "b40" below tell the old entry's text from the new
    // button's.
    form.ButtNickname[40].Tag = QStringLiteral("Unrelated");
    tick();

    forms::ListView& list = form.FileList[lidx];
    ASSERT_EQ(list.ListItems().Count(), 1);
    EXPECT_EQ(list.ListItems().item(1).Text(), QStringLiteral("b40"));
    EXPECT_FALSE(form.SAB_Rem[lidx].Visible()) << "no entry has its button any more";
    EXPECT_EQ(form.SAB_Del[lidx].Caption(), QStringLiteral("Delete File"));

    // With the file gone the entry must go too, but unlike in the next test the button stays, as
    // it belongs to another item.
    os.files.items.remove(QStringLiteral("/data/a.txt"));
    actions::PurgeSABList(form, list, true);
    EXPECT_EQ(list.ListItems().Count(), 0);
    EXPECT_TRUE(form.ButtTray.exists(40)) << "the button now at that index is not touched";
}

TEST_F(ActionBoxUpkeep, PurgingDropsOnlyEntriesWhoseItemIsGone)
{
    os.files.addFile(QStringLiteral("/data/here.txt"));
    struct Case {
        const char* what;
        int cls;
        QString kind;
        bool kept;
    };
    // Only the class 0 button with a missing path loses its entry. The box-clone button also names
    // a path never added to the files, yet is kept, so the class counts as well as the path.
    const Case cases[] = {
        {"a file that is gone", 0, "/data/gone.txt", false},
        {"a file that is there", 0, "/data/here.txt", true},
        {"a web address", 0, "https://example.org/x", true},
        {"a Fancy Button", 10, "Separator Dots", true},
        {"a page button", 20, "2", true},
        {"a box button", 15, "1", true},
        {"a box-clone button", 25, "/data/gone-root", true},
    };
    int bidx = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int b = button(++bidx, c.cls, c.kind, form.SidePanelTray[1]);
        const int lidx = openFor(b);
        forms::ListView& list = form.FileList[lidx];
        ASSERT_EQ(list.ListItems().Count(), 1);
        actions::PurgeSABList(form, list, true);
        // The list is still read through the same reference after the purge: losing its last entry
        // does not remove the box.
        EXPECT_EQ(list.ListItems().Count(), c.kept ? 1 : 0);
        EXPECT_EQ(form.ButtTray.exists(b), c.kept) << "the button goes with its entry";
    }
}

} // namespace

namespace {

// The boxes opened for the selected rows of a box's list act on the items,
// never on buttons.
struct ActionBoxFromList : ActionBoxUpkeep {
    // Creates the box directly, with no click and no entries. NewBoxxIdx has to be read before
    // another box is created.
    int actionBox(int kind)
    {
        double l = 0, t = 0, w = 3500, h = 5000;
        boxes::CreateBoxx(form, l, t, w, h, kind, QStringLiteral("Action"), true);
        return form.NewBoxxIdx;
    }
};

TEST_F(ActionBoxFromList, StoredItemsComeWithTheirIconsAndNoRemoveRow)
{
    QTemporaryDir dir;
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    os.files.addRealTree(dir.path());
    const int source = folderBox(dir.path());
    boxes::PopulateFileList(form, source, true);
    forms::ListItemCollection& rows = form.FileList[source].ListItems();
    ASSERT_EQ(rows.Count(), 3);
    // Leaving out the middle row makes row numbers and entry positions differ, which the key
    // checks below rely on.
    rows.item(2).setSelected(false);
    rows.item(1).setSelected(true);
    rows.item(3).setSelected(true);

    const int lidx = actionBox(core::KindStoredAction);
    actions::PopulateSABFromList(form, form.FileList[source], lidx);
    tick();

    const forms::ListItemCollection& entries = form.FileList[lidx].ListItems();
    ASSERT_EQ(entries.Count(), 2);
    // The key's prefix is built from the row number in the source list, so the second entry
    // carries 3, not 2.
    EXPECT_EQ(entries.item(1).Key(), boxes::ItemKeyPrefix(1, 2) + dir.filePath(QStringLiteral("a.txt")));
    EXPECT_EQ(entries.item(2).Key(), boxes::ItemKeyPrefix(3, 2) + dir.filePath(QStringLiteral("c.txt")));
    // One blank picture plus two icons makes 3. The blank comes first, so entry n has picture n +
    // 1, as the next check shows for entry 2.
    EXPECT_EQ(form.FileImages[lidx].ListImages().Count(), 3) << "the blank picture and one icon per entry";
    EXPECT_EQ(form.FileImages[lidx].ListImages().item(3).Key(), entries.item(2).Key());
    EXPECT_FALSE(form.SAB_Rem[lidx].Visible());
    EXPECT_EQ(form.CloseBoxx[lidx].Tag, QStringLiteral("X"));
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, dir.path() + u'/') << "the source box's root";
    EXPECT_EQ(title(lidx), QStringLiteral("2 Stored Items Selected"));
    EXPECT_EQ(form.SAB_Del[lidx].Caption(), QStringLiteral("Delete Files"));
}

TEST_F(ActionBoxFromList, RunningProgramsComeWithTheirWindowKeys)
{
    os.windows.open(4242, QStringLiteral("Editor"));
    os.windows.open(4343, QStringLiteral("Viewer"));
    // The windows are opened before the refresh, so that the running list filled below can include
    // them.
    form.Runners.Refresh();
    double l = 0, t = 0, w = 3000, h = 3000;
    boxes::CreateBoxx(form, l, t, w, h, core::KindRunning, QStringLiteral("Running Programs"), true);
    const int source = form.NewBoxxIdx;
    form.Filter[source].setText(QStringLiteral("Show All Programs"));
    boxes::PopulateRunningList(form, source);
    forms::ListItemCollection& rows = form.FolderList[source].ListItems();
    ASSERT_EQ(rows.Count(), 2);
    // Selects by text, so the test does not depend on the order in which the programs are listed.
    for (int i = 1; i <= rows.Count(); ++i)
        rows.item(i).setSelected(rows.item(i).Text() == u"Viewer");

    const int lidx = actionBox(core::KindActiveAction);
    // Only the source box is passed, not lidx, so the action box to fill must already have been
    // created, just before this call.
    actions::PopulateAABFromList(form, QStringLiteral("Running Programs"), source);
    tick();

    const forms::ListItemCollection& entries = form.FolderList[lidx].ListItems();
    ASSERT_EQ(entries.Count(), 1);
    EXPECT_EQ(entries.item(1).Key(), QStringLiteral(" hwnd:4343"));
    EXPECT_EQ(entries.item(1).Text(), QStringLiteral("Viewer"));
    // ItemFromKey strips the leading space and the "hwnd:" part, leaving the bare window number as
    // text.
    EXPECT_EQ(boxes::ItemFromKey(entries.item(1).Key(), core::KindActiveAction), QStringLiteral("4343"));
    EXPECT_EQ(form.FileImages[lidx].ListImages().Count(), 2);
    EXPECT_FALSE(form.AAB_Rem[lidx].Visible());
    EXPECT_EQ(form.CloseBoxx[lidx].Tag, QStringLiteral("X"));
    EXPECT_EQ(title(lidx), QStringLiteral("1 Active Item Selected"));
}

} // namespace
