// The box verbs: list upkeep of Running Programs and action boxes, the size
// clamp of the redraw, the Available Actions fillers.
#include "VerbFixture.h"

#include "engine/ActionLoop.h"

#include "boxes/BoxxCreation.h"
#include "boxes/BoxxPlacement.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using engine::ActionLoop;

// Shared ground for the box tests: box() builds a real box on the form, texts() reads a list back
// for comparison.
struct BoxVerbs : VerbFixture {
    // Gives back the index that CreateBoxx leaves in NewBoxxIdx, to be read before another box is
    // made. With the default left of 600 and the width of 4200 a box ends at 4800, so a second one
    // at 5400 lies clear of it.
    int box(int kind, const QString& root, double left = 600)
    {
        double top = 450, width = 4200, height = 3000;
        boxes::CreateBoxx(form, left, top, width, height, kind, root, true);
        return form.NewBoxxIdx;
    }

    // List items count from 1, so the loop runs up to and including Count().
    QStringList texts(const forms::ListView& list) const
    {
        QStringList found;
        for (int n = 1; n <= list.ListItems().Count(); ++n)
            found << list.ListItems().item(n).Text();
        return found;
    }
};

// An Active Action box drops the entries of closed windows and follows
// nicknames; one left empty is closed and ends the tick, so the Running
// Programs box after it is listed on the next tick only.
TEST_F(BoxVerbs, RefreshBoxxesKeepsActionAndRunningListsCurrent)
{
    // The windows have to be open before Runners.Refresh(), and their ids are the texts by which
    // the active buttons 2 and 3 refer to them.
    os.windows.open(101, QStringLiteral("Editor"));
    os.windows.open(202, QStringLiteral("Viewer"));
    form.Runners.Refresh();
    button(2, Active, QStringLiteral("101"), page(1));
    button(3, Active, QStringLiteral("202"), page(1));
    const int kept = box(3, QStringLiteral("Active Action"));
    // POPULATEAAB has to follow the creation of the box it fills. This first call hands over
    // buttons 2 and 3, the later one button 3 alone, and the assertion before the tick shows that
    // the first box still holds both.
    ActionLoop(form, QStringLiteral(",a2,a3,"), QStringLiteral("POPULATEAAB"));
    const int emptied = box(3, QStringLiteral("Active Action"), 5400);
    ActionLoop(form, QStringLiteral(",a3,"), QStringLiteral("POPULATEAAB"));
    const int running = box(1, QStringLiteral("Running Programs"), 9000);
    form.Filter[running].setText(QStringLiteral("Show All Programs"));
    // Emptied by hand, so that a count of 0 after the first tick proves the box was not reached.
    form.FolderList[running].ListItems().Clear();
    ASSERT_EQ(texts(form.FolderList[kept]), (QStringList{QStringLiteral("101"), QStringLiteral("202")}));

    // Closing window 202 takes one of two entries from the first box and the sole entry from the
    // second, which covers both the shrinking and the closing case in one tick.
    os.windows.close(202);
    form.Runners.Refresh();
    form.ButtNickname[2].Tag = QStringLiteral("Renamed");
    // The flag is raised by hand and has to be down again after the tick, even though that tick
    // ends early at the closed box.
    form.ActiveIconsChanged = true;
    ActionLoop(form, form.BoxxArea[1].Tag, QStringLiteral("REFRESHBOXXES"));

    EXPECT_EQ(texts(form.FolderList[kept]), QStringList{QStringLiteral("Renamed")});
    EXPECT_FALSE(form.Boxx.exists(emptied));
    EXPECT_EQ(form.FolderList[running].ListItems().Count(), 0);
    EXPECT_FALSE(form.ActiveIconsChanged);

    ActionLoop(form, form.BoxxArea[1].Tag, QStringLiteral("REFRESHBOXXES"));
    EXPECT_EQ(texts(form.FolderList[running]), QStringList{QStringLiteral("Editor")});
    // The key carries the window id behind "hwnd:", so an entry can be traced to its window
    // although its text is a title.
    EXPECT_EQ(form.FolderList[running].ListItems().item(1).Key(), "hwnd:101");
}

TEST_F(BoxVerbs, StoredActionBoxOfAGoneButtonCloses)
{
    button(5, Page, QStringLiteral("2"), page(1));
    const int sab = box(2, QStringLiteral("Stored Action"));
    ActionLoop(form, QStringLiteral(",5,"), QStringLiteral("POPULATESAB"));
    // This mark makes the box depend on button 5. While the button is loaded, a refresh leaves the
    // box open and shows its SAB_Rem control.
    form.SAB_CopPFT[sab].Tag = QStringLiteral("PageButtonSAB");
    ActionLoop(form, form.BoxxArea[1].Tag, QStringLiteral("REFRESHBOXXES"));
    ASSERT_TRUE(form.Boxx.exists(sab));
    EXPECT_TRUE(form.SAB_Rem[sab].Visible());

    // The chain is cleared before the button is unloaded, so the page's Tag does not name a
    // control that is gone when the refresh runs.
    page(1).Tag.clear();
    form.ButtTray.unload(5);
    ActionLoop(form, form.BoxxArea[1].Tag, QStringLiteral("REFRESHBOXXES"));
    EXPECT_FALSE(form.Boxx.exists(sab));
}

// Buttons 21 and 23 are taken. The title 20 and the active 22 are passed over, and the Spacer 24
// ends the group, so the stored button 25 behind it stays out.
TEST_F(BoxVerbs, PopulateSabTakesTheGroupWithoutFancyOrActiveButtons)
{
    button(20, Fancy, QStringLiteral("Editable Group Title"), page(1));
    button(21, Stored, QStringLiteral("/data/a.txt"), page(1));
    button(22, Active, QStringLiteral("101"), page(1));
    button(23, Stored, QStringLiteral("/web.htm"), page(1));
    form.ButtFullname[23].Tag = QStringLiteral("https://example.org");
    button(24, Fancy, QStringLiteral("Spacer"), page(1));
    button(25, Stored, QStringLiteral("/data/b.txt"), page(1));
    const int sab = box(2, QStringLiteral("Stored Action"));
    ActionLoop(form, page(1).Tag, QStringLiteral("POPULATESAB"));
    const auto& items = form.FileList[sab].ListItems();
    ASSERT_EQ(items.Count(), 2);
    // A key is the button index right-aligned in six characters, then the target: four blanks and
    // "21" before the path. For button 23 the target comes from ButtFullname, which holds a web
    // address, and not from the icon's Tag.
    EXPECT_EQ(items.item(1).Key(), "    21/data/a.txt");
    EXPECT_EQ(items.item(2).Key(), "    23https://example.org");
}

TEST_F(BoxVerbs, RedrawHoldsBoxesAtTheirLeastSize)
{
    const int narrow = box(0, QStringLiteral("/"));
    const int wide = box(0, QStringLiteral("/"), 6000);
    // Both sides are set below the minimum. The width has to come back as 196 * 15 + 2 * 6 * 15 =
    // 3120, while the other box at 5000 is already wider and keeps its size.
    form.Boxx[narrow].Move(600, 450, 1500, 100);
    form.Boxx[wide].setWidth(5000);
    ActionLoop(form, form.BoxxArea[1].Tag, QStringLiteral("REDRAWBOXXES"));
    EXPECT_EQ(form.Boxx[narrow].Width(), 196 * 15 + 2 * 6 * 15);
    EXPECT_EQ(form.Boxx[narrow].Height(), boxes::GetCompressedBoxxHeight(form));
    EXPECT_EQ(form.Boxx[wide].Width(), 5000);
}

TEST_F(BoxVerbs, SetDtsAndUnknownTextsChangeNothing)
{
    button(2, Stored, QStringLiteral("/data/a.txt"), page(1));
    form.ButtTray[2].setVisible(true);
    const QString before = page(1).Tag;
    ActionLoop(form, page(1).Tag, QStringLiteral("SETDTS"));
    // Verbs are compared with regard to case: the lower-case spelling is an unknown text and
    // leaves the button visible, and the same word in capitals hides it.
    ActionLoop(form, page(1).Tag, QStringLiteral("setbutvisoff"));
    EXPECT_EQ(page(1).Tag, before);
    EXPECT_TRUE(form.ButtTray[2].Visible());
    ActionLoop(form, page(1).Tag, QStringLiteral("SETBUTVISOFF"));
    EXPECT_FALSE(form.ButtTray[2].Visible());
}

struct FileVerbs : BoxVerbs {
    QTemporaryDir folder;

    FileVerbs()
    {
        os.files.addFolder(folder.path());
        // Two names begin with a in different case, beta.txt has an a further in and README has no
        // extension, so prefix, case and pattern rules can be told apart.
        for (const char* name : {"alpha.txt", "Apple.md", "beta.txt", "README"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            file.open(QIODevice::WriteOnly);
        }
    }
};

// The file search lists the current page's folder boxes only, never the
// "Fancy Buttons" box, and stops past 20 results.
TEST_F(FileVerbs, ItemFindListsMatchingFilesOfFolderBoxes)
{
    const int folderBox = box(0, folder.path());
    box(0, QStringLiteral("Fancy Buttons"), 5400);
    const int results = 20;
    // The result box is assembled by hand under index 20, away from the indices of the real boxes,
    // and InfoTray's Tag tells the verb where the results go.
    form.Boxx.load(results).Tag = QStringLiteral("7");
    form.FileList.load(results);
    form.InfoTray.Tag = QString::number(results);
    const auto find = [&](const char* text) {
        form.FileList[results].ListItems().Clear();
        form.InfoText.setText(QString::fromLatin1(text));
        ActionLoop(form, form.BoxxArea[1].Tag, QStringLiteral("POPULATEITEMFIND"));
        return texts(form.FileList[results]);
    };
    // The text after "x." is matched against the start of a name without regard to case: beta.txt
    // contains an a but is not found. A pattern with wildcards works too, and a text lacking the
    // "x." finds nothing.
    EXPECT_EQ(find("x.a"), (QStringList{QStringLiteral("alpha.txt"), QStringLiteral("Apple.md")}));
    EXPECT_EQ(find("X.*.txt"), (QStringList{QStringLiteral("alpha.txt"), QStringLiteral("beta.txt")}));
    EXPECT_EQ(find("a"), QStringList{});
    EXPECT_EQ(form.FileList[results].ListItems().Count(), 0);
    find("x.a");
    EXPECT_EQ(form.FileList[results].ListItems().item(1).Key(), "     1" + folder.filePath("alpha.txt"));
    EXPECT_EQ(form.NewBoxxIdx, results);
    EXPECT_NE(folderBox, results);
}

TEST_F(FileVerbs, RefreshSibsListsByTheBoxFilter)
{
    const int folderBox = box(0, folder.path());
    const int gone = box(0, folder.path(), 5400);
    form.BoxxTitleText[gone].Tag = folder.filePath(QStringLiteral("missing"));
    // Cleared beforehand, so that the count of 0 below shows that a folder which does not exist
    // adds no entries.
    form.FileList[gone].ListItems().Clear();
    // "*.*" also lets README through, a name without a dot. The later filter ends in a semicolon,
    // which must not count as a further pattern that matches everything.
    form.Filter[folderBox].setText(QStringLiteral("*.*"));
    ActionLoop(form, form.BoxxArea[1].Tag, QStringLiteral("REFRESHSIBS"));
    EXPECT_EQ(texts(form.FileList[folderBox]), (QStringList{QStringLiteral("alpha.txt"), QStringLiteral("Apple.md"),
                                                            QStringLiteral("beta.txt"), QStringLiteral("README")}));
    EXPECT_EQ(form.FileList[gone].ListItems().Count(), 0);
    form.Filter[folderBox].setText(QStringLiteral("*.md;"));
    ActionLoop(form, form.BoxxArea[1].Tag, QStringLiteral("REFRESHSIBS"));
    EXPECT_EQ(texts(form.FileList[folderBox]), QStringList{QStringLiteral("Apple.md")});
}

} // namespace
