/*
 * Makes, restores, converts and removes boxes on page 1 and checks what each step leaves behind.
 * The checks read shared state on the form: the live object count, the page's chain of box
 * indexes, the current box in NewBoxxBut.Tag and the highest index in MaxBoxxIdx. CreateBoxx picks
 * a free index itself and reports it in NewBoxxIdx, while LoadBoxx takes the index from a saved
 * record. The chain is framed by commas, and a Running Programs box stands in it with an "a"
 * before its index.
 */
#include "BoxxFixture.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxCreation.h"
#include "core/BoxxModel.h"
#include "support/ShortTempDir.h"

#include <QDir>
#include <QFile>

using namespace boxes;

struct BoxxLifetimeTest : BoxxFixture {
    ShortTempDir dir;

    BoxxLifetimeTest()
    {
        // Two folders and one file: the folder box in EveryKindGetsItsOwnParts must list exactly 2
        // and 1 of them.
        QDir(dir.path()).mkpath(QStringLiteral("Letters"));
        QDir(dir.path()).mkpath(QStringLiteral("Photos"));
        QFile file(dir.filePath(QStringLiteral("notes.txt")));
        file.open(QIODevice::WriteOnly);
        file.write("notes");
        os.files.addRealTree(dir.path());
    }

    // The index comes back through form.NewBoxxIdx, which the next creation overwrites, so it is
    // read at once.
    int Make(int kind, const QString& root)
    {
        // Wide enough for the whole path of the test's temporary folder in the title.
        double l = 300, t = 300, w = 5000, h = 3600;
        CreateBoxx(form, l, t, w, h, kind, root, true);
        return form.NewBoxxIdx;
    }
};

TEST_F(BoxxLifetimeTest, CreatingThenRemovingABoxOfEveryKindLeavesNoControlBehind)
{
    // The folder kind stands here three times because its parts depend on the root: a path gets a
    // file list, for example, and "Fancy Buttons" does not.
    const struct {
        int kind;
        QString root;
    } kinds[] = {
        {core::KindEmpty, QStringLiteral("Empty Box")},
        {core::KindFolder, dir.path()},
        {core::KindFolder, QStringLiteral("Fancy Buttons")},
        {core::KindFolder, QStringLiteral("Special Folders")},
        {core::KindRunning, QStringLiteral("Running Programs")},
        {core::KindStoredAction, QStringLiteral("Stored Action")},
        {core::KindActiveAction, QStringLiteral("Active Action")},
        {core::KindPageAction, QStringLiteral("COMPARTMENT ACTION")},
        {core::KindMPStoredAction, QStringLiteral("MPSTORED ACTION")},
        {core::KindBoxxAreaAction, QStringLiteral("BOXXAREA ACTION")},
    };
    // Start-up builds the ItemsPanel's rows once; they stay.
    PlaceItemsPanel(form, 0);
    for (const auto& k : kinds) {
        // Counted anew for each kind, after the ItemsPanel exists, so that a control left behind
        // is charged to the kind that made it.
        const int before = forms::Object::liveCount();
        const int lidx = Make(k.kind, k.root);
        EXPECT_GT(forms::Object::liveCount(), before);
        // The box before it is gone by now, so each kind gets index 1 again.
        EXPECT_EQ(chain(), k.kind == core::KindRunning ? QStringLiteral(",a1,") : QStringLiteral(",1,"));
        RemoveBoxx(form, lidx);
        EXPECT_EQ(forms::Object::liveCount(), before) << k.root.toStdString();
        // A chain without boxes is a single comma, not an empty text.
        EXPECT_EQ(chain(), QStringLiteral(","));
        EXPECT_FALSE(form.Boxx.exists(lidx));
        EXPECT_EQ(form.NewBoxxBut.Tag, QStringLiteral("0"));
    }
}

// A box can have far fewer parts than CreateBoxx makes. RemoveBoxx must cope with the absent ones
// and, as this box is not the current one, leave the current index alone.
TEST_F(BoxxLifetimeTest, RemovingACLIFResultBoxLeavesTheCurrentBoxAndTheTimer)
{
    const int current = Make(core::KindEmpty, QStringLiteral("Empty Box"));
    // Off beforehand, so that the last check shows whether the removal switched it on.
    form.TimerBC.setEnabled(false);
    const int before = forms::Object::liveCount();
    // The CLIF result box's own set: frame lines all round and a file list.
    const int i = 2;
    // The box is put together by hand: its frame sits in the Box Section and its other parts sit
    // in the frame.
    form.Boxx.load(i).setContainer(form.BoxxArea[1]);
    for (auto* lines : {&form.BoxxLineT, &form.BoxxLineL, &form.BoxxLineR, &form.BoxxLineB, &form.v1, &form.v2,
                        &form.v3, &form.v4, &form.h1, &form.h2, &form.h3, &form.h4})
        lines->load(i).setContainer(form.Boxx[i]);
    form.FileList.load(i).setContainer(form.Boxx[i]);
    // Tag holds the kind; 7 is the one IsItemFindBoxx answers to.
    form.Boxx[i].Tag = QStringLiteral("7");
    RemoveBoxx(form, i);
    EXPECT_EQ(forms::Object::liveCount(), before);
    EXPECT_EQ(form.NewBoxxBut.Tag, QString::number(current));
    EXPECT_FALSE(form.TimerBC.Enabled());
}

// The four boxes stay side by side, so a part made under the wrong index would show up too. They
// get the indexes 1 to 4 in the order made.
TEST_F(BoxxLifetimeTest, EveryKindGetsItsOwnParts)
{
    const int folder = Make(core::KindFolder, dir.path());
    const int fancy = Make(core::KindFolder, QStringLiteral("Fancy Buttons"));
    const int running = Make(core::KindRunning, QStringLiteral("Running Programs"));
    const int empty = Make(core::KindEmpty, QStringLiteral("Empty Box"));

    for (int i : {folder, fancy, running, empty})
        EXPECT_TRUE(form.BoxxTitleTray.exists(i) && form.BoxxMenuBar_tray.exists(i) && form.h4.exists(i));
    EXPECT_TRUE(form.FileList.exists(folder) && form.ShowFiles.exists(folder) && form.FoldHistTray.exists(folder) &&
                form.drag1.exists(folder) && form.BoxxArr2.exists(folder) && form.gauge.exists(folder));
    EXPECT_TRUE(form.FolderList.exists(fancy));
    EXPECT_FALSE(form.Filter.exists(fancy) || form.FileList.exists(fancy) || form.gauge.exists(fancy));
    EXPECT_EQ(form.BoxxMenuBar_text[fancy].Caption(), QStringLiteral("Special Folders"));
    EXPECT_TRUE(form.Filter.exists(running) && form.gauge.exists(running));
    EXPECT_FALSE(form.FileList.exists(running));
    EXPECT_EQ(form.Filter[running].Text(), QStringLiteral("Show All Programs"));
    EXPECT_EQ(form.BoxxMenuBar_text[running].Caption(), QStringLiteral("Running Programs"));
    EXPECT_FALSE(form.FolderList.exists(empty));

    // The folder box lists its folder.
    EXPECT_EQ(form.FolderList[folder].ListItems().Count(), 2);
    EXPECT_EQ(form.FileList[folder].ListItems().Count(), 1);
    EXPECT_EQ(form.BoxxTitleText[folder].Caption(), dir.path() + QStringLiteral("/*"));
    EXPECT_EQ(chain(), QStringLiteral(",1,2,a3,4,"));
}

// An index says nothing about age. With boxes 1, 2 and 3, removing 2 leaves ",1,3,"; the next box
// takes index 2 again but joins the chain at its end, as "a2". MaxBoxxIdx stays 3 throughout.
TEST_F(BoxxLifetimeTest, TheLowestFreeIndexIsReused)
{
    Make(core::KindEmpty, QStringLiteral("Empty Box"));
    const int middle = Make(core::KindFolder, dir.path());
    Make(core::KindEmpty, QStringLiteral("Empty Box"));
    EXPECT_EQ(form.MaxBoxxIdx, 3);
    RemoveBoxx(form, middle);
    EXPECT_EQ(chain(), QStringLiteral(",1,3,"));
    EXPECT_EQ(Make(core::KindRunning, QStringLiteral("Running Programs")), middle);
    EXPECT_EQ(chain(), QStringLiteral(",1,3,a2,"));
    EXPECT_EQ(form.MaxBoxxIdx, 3);
}

TEST_F(BoxxLifetimeTest, SwitchingAFolderBoxToRunningProgramsDropsItsFolderParts)
{
    const int i = Make(core::KindFolder, dir.path());
    // The tray's Tag lists the indexes of its history entries. It has to be read before the
    // switch, which unloads the tray.
    const QStringList entries = form.FoldHistTray[i].Tag.split(u',', Qt::SkipEmptyParts);
    // Without an entry the loop below would pass without checking anything.
    ASSERT_FALSE(entries.isEmpty());
    const int before = forms::Object::liveCount();
    LoadActiveItemBoxx(form, i);
    EXPECT_FALSE(form.FileList.exists(i) || form.ShowFiles.exists(i) || form.FoldHistTray.exists(i));
    for (const QString& entry : entries)
        EXPECT_FALSE(form.FoldHist_text.exists(entry.toInt()) || form.FoldHist_Pic.exists(entry.toInt()));
    EXPECT_EQ(form.BoxxMenuBar_base[i].Tag, QStringLiteral("0")) << "no history entry is the last one";
    EXPECT_TRUE(form.drag1.exists(i) && form.BoxxArr1.exists(i));
    EXPECT_EQ(form.Filter[i].Text(), QStringLiteral("Show All Programs"));
    // The box keeps its index and frame; its kind changes from 0 to 1.
    EXPECT_EQ(form.Boxx[i].Tag, QStringLiteral("1"));
    EXPECT_LT(forms::Object::liveCount(), before);
    // The removal now meets a mix: parts kept from the folder box and those of the new kind.
    RemoveBoxx(form, i);
    EXPECT_FALSE(form.drag1.exists(i) || form.Filter.exists(i) || form.BoxxTray.exists(i));
}

TEST_F(BoxxLifetimeTest, NewBoxxForPathOnlyForAPathThatExists)
{
    os.files.addFolder(dir.path());
    NewBoxxForPath(form, dir.path(), 450, 600);
    const int i = form.NewBoxxIdx;
    ASSERT_EQ(i, 1);
    EXPECT_EQ(form.Boxx[i].Left(), 450);
    // The size is the function's own, as the caller passes just a path and a position: 3120 by
    // 4995 twips, or 208 by 333 pixels of 15 twips.
    EXPECT_EQ(form.Boxx[i].Width(), 3120);
    EXPECT_EQ(form.Boxx[i].Height(), 4995);
    EXPECT_TRUE(form.Boxx[i].Visible());
    EXPECT_EQ(form.NewBoxxBut.Tag, QStringLiteral("1"));
    EXPECT_TRUE(form.TimerBC.Enabled());

    // Index 2 would be the next free one, so its absence shows that no box was begun.
    NewBoxxForPath(form, dir.filePath(QStringLiteral("gone")), 0, 0);
    EXPECT_FALSE(form.Boxx.exists(2));
}

struct BoxxLoadTest : BoxxLifetimeTest {
    SavedBoxx Saved(int lidx, const QString& root)
    {
        SavedBoxx s;
        s.lidx = lidx;
        s.cidx = 1;
        s.Left = 100;
        s.Top = 200;
        s.Width = 3000;
        s.Height = 3000;
        // Two halves show the rounding to the even neighbour: 200.5 becomes 200 and 3001.5 becomes
        // 3002.
        s.OldTop = 200.5;
        s.OldHeight = 3001.5;
        s.root = root;
        s.filter = QStringLiteral("*.txt");
        return s;
    }
};

TEST_F(BoxxLoadTest, ARestoredFolderBoxIsCollapsedAndInactive)
{
    // The fixture has ended start-up, but this restore is to run as part of it.
    form.StartingUp = true;
    ASSERT_TRUE(LoadBoxx(form, Saved(4, dir.path())));
    EXPECT_TRUE(IsFilterUnderMenuBar(form, 4));
    EXPECT_FALSE(form.FoldHistTray[4].Visible());
    EXPECT_EQ(form.Boxx[4].Width(), 3000);
    EXPECT_EQ(form.Filter[4].Text(), QStringLiteral("*.txt"));
    EXPECT_EQ(form.OldBoxxTop[4], 200);
    EXPECT_EQ(form.OldBoxxHeight[4], 3002);
    EXPECT_TRUE(form.Boxx[4].Visible());
    EXPECT_FALSE(form.BoxxTitleText[4].font().Bold);
    EXPECT_EQ(form.NewBoxxBut.Tag, QStringLiteral("0"));
    EXPECT_EQ(form.MaxBoxxIdx, 4);
    EXPECT_EQ(chain(), QStringLiteral(",4,"));

    // Index 2 is loaded after 4: the chain keeps the order of loading, and MaxBoxxIdx does not
    // drop to the later, lower index.
    ASSERT_TRUE(LoadBoxx(form, Saved(2, QStringLiteral("Special Folders"))));
    EXPECT_FALSE(IsFilterUnderMenuBar(form, 2));
    EXPECT_TRUE(form.FolderList[2].Visible());
    EXPECT_EQ(form.MaxBoxxIdx, 4);
    EXPECT_EQ(chain(), QStringLiteral(",4,2,"));
}

TEST_F(BoxxLoadTest, ARecordForABoxInUseOrDamagedIsRefused)
{
    ASSERT_TRUE(LoadBoxx(form, Saved(1, QStringLiteral("Running Programs"))));
    // The expected message is registered before the call that raises it.
    services.prompt.expect(QStringLiteral("'Minor Oopsey' error in Loading boxes - box already exists."));
    EXPECT_FALSE(LoadBoxx(form, Saved(1, dir.path())));
    EXPECT_EQ(form.BoxxTitleText[1].Tag, QStringLiteral("Running Programs"));

    // Index 0 belongs to the template, which exists already and must stay hidden.
    SavedBoxx broken = Saved(0, dir.path());
    services.prompt.expect(QStringLiteral("damaged box record"));
    EXPECT_FALSE(LoadBoxx(form, broken));
    EXPECT_FALSE(form.Boxx.find(0)->Visible());
    broken = Saved(5, dir.path());
    // Comparisons such as less-than are false for NaN, so a plain range test would not notice it.
    broken.Width = std::numeric_limits<double>::quiet_NaN();
    services.prompt.expect(QStringLiteral("damaged box record"));
    EXPECT_FALSE(LoadBoxx(form, broken));
    EXPECT_FALSE(form.Boxx.exists(5));
    EXPECT_TRUE(services.prompt.allAnswered());
    EXPECT_EQ(chain(), QStringLiteral(",a1,"));
}

TEST_F(BoxxLoadTest, ABoxWhosePageIsMissingIsSkipped)
{
    SavedBoxx s = Saved(3, dir.path());
    // The fixture loads page 1 alone. A record for page 6 must create neither the page nor its
    // menu item, and page 1 stays current.
    s.cidx = 6;
    services.prompt.expect(QStringLiteral("the box's page is missing"));
    EXPECT_FALSE(LoadBoxx(form, s));
    EXPECT_FALSE(form.BoxxArea.exists(6) || form.PageMenuItem.exists(6) || form.Boxx.exists(3));
    EXPECT_EQ(form.TopPageButText.Tag, QStringLiteral("1"));
    EXPECT_TRUE(services.prompt.allAnswered());
}
