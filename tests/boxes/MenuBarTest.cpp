/*
 * Works a box's menu bar through simulated input: a click opens the ItemsPanel, with rows for the
 * mounted drives and some built-in lists, and the row chosen decides what the box shows. The boxes
 * share one panel, whose Tag holds the index of the box it was opened for. Row 0 is a header and
 * the drives follow it, so the numbers of the later rows shift with the drive count. Further tests
 * check the space gauge, the row lookup and the layout of the bar, partly by calling those
 * functions directly.
 */
#include "MenuBarFixture.h"

#include "boxes/BoxxPlacement.h"
#include "boxes/BoxxSpace.h"
#include "boxes/MenuBar.h"
#include "core/TagChain.h"

#include <QMimeData>
#include <QUrl>

namespace {

using MenuBar = MenuBarFixture;

TEST_F(MenuBar, ClickOpensTheItemsPanelWithARowPerMountedDrive)
{
    const int i = folderBox(300, 300, folder(QStringLiteral("a")));
    clickMenuBar(i);
    ASSERT_TRUE(form.ItemsPanel.Visible());
    EXPECT_EQ(form.ItemsPanel.Tag, QString::number(i));
    EXPECT_EQ(form.ItemsPanel.container(), &form.BoxxArea[1]);

    struct Row {
        const char* caption;
        const char* icon;
    };
    // The position in this table is the row number. An empty icon marks a header and a null
    // caption marks the spacer; the drives keep the order of driveList.
    const Row rows[] = {{"Stored", ""},
                        {"/media/usb/  (Removable Disk)", "6"},
                        {"/  (Local Hard Disk)", "8"},
                        {"/mnt/cd/  (CD-ROM Disk)", "11"},
                        {"Special Folders", "3"},
                        {nullptr, nullptr},
                        {"Active", ""},
                        {"Running Programs", "12"}};
    // Starts below zero so that row 0 passes even when it sits at the very top.
    double lastTop = -1;
    for (int n = 0; n < int(std::size(rows)); ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(form.BoxxMenuItem_tray.exists(n));
        const forms::PictureBox& tray = form.BoxxMenuItem_tray[n];
        EXPECT_GT(tray.Top(), lastTop);
        lastTop = tray.Top();
        if (!rows[n].caption) {
            EXPECT_FALSE(tray.Visible()) << "the spacer row";
            continue;
        }
        EXPECT_EQ(form.BoxxMenuItem_text[n].Caption(), QString::fromUtf8(rows[n].caption));
        // Headers skip this check.
        if (*rows[n].icon) {
            EXPECT_EQ(form.BoxxMenuItem_pic[n].Tag, QString::fromUtf8(rows[n].icon));
        }
    }
    EXPECT_FALSE(form.BoxxMenuItem_pic[6].Visible()) << "the Active header has no icon";
    EXPECT_EQ(form.ItemsPanel.Height(), form.BoxxMenuItem_tray[7].Top() + forms::Px(32));

    // A drive taken away is gone at the next opening.
    os.files.driveList.removeLast();
    // The panel is still open with its old rows, so the first click only closes it and the second
    // builds the rows anew.
    clickMenuBar(i);
    EXPECT_FALSE(form.ItemsPanel.Visible()) << "a second click closes it";
    clickMenuBar(i);
    // row() answers 0 for a caption it can't find. It searches the loaded rows, visible or not, so
    // a leftover CD row would be found here.
    EXPECT_EQ(row(QStringLiteral("/mnt/cd/  (CD-ROM Disk)")), 0);
    // Two drives now fill rows 1 and 2, which moves this row from 4 to 3.
    EXPECT_EQ(row(QStringLiteral("Special Folders")), 3);
}

// A stick mounted, then two drives unmounted while the program runs: each
// opening builds the rows from the drives of that moment, every row whole and
// none left over from the opening before.
TEST_F(MenuBar, TheItemsPanelFollowsDrivesMountedAndUnmounted)
{
    using platform::DriveType;
    const int i = folderBox(300, 300, folder(QStringLiteral("a")));
    // Walks the rows until an index is missing, so a row left over from a longer list turns up as
    // an extra entry. The spacer is returned as an empty string, and the layout is checked on the
    // way.
    const auto rowsShown = [&] {
        QStringList shown;
        // The header in row 0 sets the full row height, which the others must match and the spacer
        // must halve.
        const double whole = form.BoxxMenuItem_tray[0].Height();
        double bottom = form.BoxxMenuItem_tray[0].Top() + whole;
        for (int n = 1; form.BoxxMenuItem_tray.exists(n); ++n) {
            const forms::PictureBox& tray = form.BoxxMenuItem_tray[n];
            EXPECT_GT(tray.Top(), bottom) << n << " overlaps the row above";
            bottom = tray.Top() + tray.Height();
            if (!tray.Visible()) {
                EXPECT_EQ(tray.Height(), whole / 2) << "the spacer";
                shown << QString();
                continue;
            }
            EXPECT_EQ(tray.Height(), whole) << form.BoxxMenuItem_text[n].Caption().toStdString();
            shown << form.BoxxMenuItem_text[n].Caption();
        }
        // The last row has full height, so bottom - whole is its top; the panel ends 32 pixels
        // below that.
        EXPECT_EQ(form.ItemsPanel.Height(), bottom - whole + forms::Px(32)) << "the panel ends below its last row";
        return shown;
    };
    // These rows follow the drives in every opening, whatever the number of drives.
    const QStringList tail{QStringLiteral("Special Folders"), QString(), QStringLiteral("Active"),
                           QStringLiteral("Running Programs")};
    const QString usb = QStringLiteral("/media/usb/  (Removable Disk)");
    const QString root = QStringLiteral("/  (Local Hard Disk)");
    const QString cd = QStringLiteral("/mnt/cd/  (CD-ROM Disk)");
    const QString stick = QStringLiteral("/media/stick/  (Removable Disk)");

    clickMenuBar(i);
    EXPECT_EQ(rowsShown(), QStringList({usb, root, cd}) + tail);
    clickMenuBar(i);

    // The new drive is appended, so its row comes last among the drives, after the CD, and the
    // list grows from eight rows to nine.
    os.files.driveList.append(
        {QStringLiteral("/media/stick"), QStringLiteral("/dev/sdc1"), "vfat", DriveType::Removable});
    clickMenuBar(i);
    EXPECT_EQ(rowsShown(), QStringList({usb, root, cd, stick}) + tail) << "mounted";
    clickMenuBar(i);

    // Takes away the first and the last drive at once, so the list shrinks from nine rows to seven
    // and the remaining ones move up.
    os.files.driveList.removeFirst();
    os.files.driveList.removeLast();
    clickMenuBar(i);
    EXPECT_EQ(rowsShown(), QStringList({root, cd}) + tail) << "unmounted";
    // "Active" is now row 5, which was "Special Folders" in the opening before and had an icon
    // then. A reused row must hide it.
    EXPECT_FALSE(form.BoxxMenuItem_pic[row(QStringLiteral("Active"))].Visible()) << "the Active header has no icon";
}

TEST_F(MenuBar, ClickOnAnotherBoxMovesTheOpenPanelThere)
{
    const int a = folderBox(300, 300, folder(QStringLiteral("a")));
    const int b = folderBox(3600, 300, folder(QStringLiteral("b")));
    clickMenuBar(a);
    // The panel is open for box a at this point. A click closes it only on the bar it belongs to;
    // on another bar it changes owner and stays open.
    clickMenuBar(b);
    EXPECT_TRUE(form.ItemsPanel.Visible());
    EXPECT_EQ(form.ItemsPanel.Tag, QString::number(b));
    // The panel lies directly on the BoxxArea while the bar is nested inside the box, so the
    // offsets of box, tray and bar base are added up, plus one pixel.
    EXPECT_NEAR(form.ItemsPanel.Left(),
                form.Boxx[b].Left() + form.BoxxTray[b].Left() + form.BoxxMenuBar_base[b].Left() + forms::Px(), 1e-9);
}

TEST_F(MenuBar, AFolderBoxShowsItsDriveWithGaugeAndAnAvailableActionsHint)
{
    const int i = folderBox(300, 300, folder(QStringLiteral("a")));
    // The temporary folder lies on neither the stick nor the CD, so the root drive is the one that
    // holds it.
    EXPECT_EQ(form.BoxxMenuBar_text[i].Caption(), QStringLiteral("/  (Local Hard Disk)"));
    // Leaves room for the gauge; a Special Folders box, which has none, starts its caption at 24
    // pixels.
    EXPECT_EQ(form.BoxxMenuBar_text[i].Left(), forms::Px(48));
    EXPECT_TRUE(form.spacetray[i].Visible());
    // The decimal point stays even when no digit follows it, so 1000 megabytes read "1000.MB"
    // where the locale uses a dot. Used is total less free: 1000 - 500 = 500.
    EXPECT_EQ(form.spacetray[i].Tag, QStringLiteral("1000") + QLocale().decimalPoint() +
                                         QStringLiteral("MB Total, 500") + QLocale().decimalPoint() +
                                         QStringLiteral("MB Used, 500") + QLocale().decimalPoint() +
                                         QStringLiteral("MB Free"));

    input.move(form.BoxxMenuBar_base[i], QPointF(30, 30));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click to select which items to view in this box / Click "
                                                         "with secondary mouse button for Available Actions."));
    // The gauge lies on the bar but has a hint of its own, the figures kept in its Tag.
    input.move(form.spacetray[i], QPointF(60, 60));
    EXPECT_EQ(form.InfoCaption.Caption(), form.spacetray[i].Tag);
}

TEST_F(MenuBar, ChoosingRunningProgramsAndBackSwitchesTheKindAndTheChainMark)
{
    const QString a = folder(QStringLiteral("a"));
    const int i = folderBox(300, 300, a);
    // The chain writes each box between commas, with an "a" before the number while the box lists
    // running programs. For box 2 the marks are ",2," and ",a2,"; the commas keep 2 from being
    // found inside 12.
    const QString plain = QStringLiteral(",%1,").arg(i);
    const QString active = QStringLiteral(",a%1,").arg(i);

    choose(i, QStringLiteral("Running Programs"));
    EXPECT_EQ(form.Boxx[i].Tag, QStringLiteral("1"));
    EXPECT_EQ(form.BoxxTitleText[i].Tag, QStringLiteral("Running Programs"));
    EXPECT_EQ(form.BoxxMenuBar_text[i].Caption(), QStringLiteral("Running Programs"));
    EXPECT_TRUE(chain().contains(active)) << chain().toStdString();
    EXPECT_FALSE(form.FileList.exists(i));
    // exists() is asked first so that an arrow that was never loaded is not indexed.
    EXPECT_FALSE(form.BoxxArr1.exists(i) && form.BoxxArr1[i].isShowing()) << "no folder-part arrows";
    // The form keeps the memory text in RecyclePic.Tag, and the gauge of a Running Programs box
    // shows that same text.
    EXPECT_EQ(form.RecyclePic.Tag, form.spacetray[i].Tag) << "the memory figures";
    EXPECT_FALSE(form.ItemsPanel.Visible());

    choose(i, QStringLiteral("/  (Local Hard Disk)"));
    EXPECT_EQ(form.Boxx[i].Tag, QStringLiteral("0"));
    // Choosing the drive row leads to the root of the drive, not back to the folder the box showed
    // at first.
    EXPECT_EQ(form.BoxxTitleText[i].Tag, QStringLiteral("/"));
    EXPECT_TRUE(chain().contains(plain)) << chain().toStdString();
    EXPECT_FALSE(chain().contains(active)) << chain().toStdString();
    EXPECT_TRUE(form.FileList.exists(i));
    EXPECT_EQ(form.Filter[i].Text(), QStringLiteral("*"));
}

TEST_F(MenuBar, AnEmptyBoxTakesTheKindOfTheRowChosen)
{
    // A box made with no kind or root given is an empty one. Its hint leaves out the Available
    // Actions, which empty boxes don't open.
    const int i = box(300, 300);
    EXPECT_EQ(form.BoxxMenuBar_text[i].Caption(), QStringLiteral("Available Items"));
    input.move(form.BoxxMenuBar_base[i], QPointF(30, 30));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click to select which items to view in this box."));

    choose(i, QStringLiteral("Special Folders"));
    // Special Folders shares kind 0 with ordinary folder boxes, so the kind alone can't tell them
    // apart and IsSpecialBoxx has to be asked as well.
    EXPECT_EQ(form.Boxx[i].Tag, QStringLiteral("0"));
    EXPECT_TRUE(core::IsSpecialBoxx(form, i));
    EXPECT_EQ(form.BoxxMenuBar_text[i].Caption(), QStringLiteral("Special Folders"));
    EXPECT_EQ(form.BoxxMenuBar_text[i].Left(), forms::Px(24));
    EXPECT_FALSE(form.spacetray.exists(i)) << "no gauge";
}

// A folder dropped from another program on an empty page, an empty box made
// above it by the new-box button: whatever the box is then chosen to list
// shows its list, in front of the folder box, within the Box Section.
TEST_F(MenuBar, AnEmptyBoxAboveAFolderBoxShowsTheListChosenForIt)
{
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(folder(QStringLiteral("a"), {QStringLiteral("x")}))});
    input.oleDrop(form.BoxxArea[1], dropped, QPointF(300, 1500));
    const int below = core::LastTagIndex(chain());
    forms::PictureBox& button = form.NewBoxxBut;
    // Where the button is clicked decides where the new box goes. Half of the first grid line's
    // height is the middle of the topmost cell, which puts the box above the current one.
    const QPointF topCell(button.Width() / 2, boxes::NewBoxxButGridY1(form) / 2);
    for (const char* caption : {"Running Programs", "Special Folders", "/  (Local Hard Disk)"}) {
        SCOPED_TRACE(caption);
        input.click(button, topCell);
        // The newest box stands last in the chain, so this finds it; the check against the folder
        // box's index proves that the click really made one.
        const int i = core::LastTagIndex(chain());
        ASSERT_NE(i, below);
        ASSERT_EQ(form.BoxxTitleText[i].Tag, QStringLiteral("Empty Box"));
        ASSERT_LT(rect(i).bottom(), rect(below).top() + forms::Px()) << "above the folder box";
        choose(i, QString::fromLatin1(caption));
        ASSERT_NE(form.BoxxTitleText[i].Tag, QStringLiteral("Empty Box"));
        // Only a plain folder box has its files in FileList. Running programs and special folders
        // are listed in FolderList, so the control to measure depends on the choice made.
        const bool files = core::BoxxKindOf(form, i) == core::KindFolder && !core::IsSpecialBoxx(form, i);
        const forms::ListView& list = files ? form.FileList[i] : form.FolderList[i];
        EXPECT_TRUE(list.isShowing());
        EXPECT_GE(list.Height(), 4 * core::BoxxRowHeight()) << "a few rows of the list show";
        EXPECT_LE(list.Top() + list.Height(), form.BoxxTray[i].Height()) << "within the box";
        EXPECT_GT(stacking(i), stacking(below)) << "in front of the folder box";
        EXPECT_GE(rect(i).top(), 0);
        EXPECT_LE(rect(i).bottom(), form.BoxxArea[1].Height());
        // The next choice has to start from the same layout, with the folder box current again.
        boxes::RemoveBoxx(form, i);
        boxes::SetCurrentBoxx(form, below);
    }
}

TEST_F(MenuBar, HeaderRowsTakeNoPress)
{
    const int i = folderBox(300, 300, folder(QStringLiteral("a")));
    clickMenuBar(i);
    forms::Label& header = form.BoxxMenuItem_text[0];
    // A pressed look would shift the caption, so its place is noted first and compared while the
    // button is still down.
    const QPointF place(header.Left(), header.Top());
    input.press(form.BoxxMenuItem_tray[0], QPointF(2000, 120));
    EXPECT_EQ(QPointF(header.Left(), header.Top()), place) << "no pressed look";
    input.release(form.BoxxMenuItem_tray[0], QPointF(2000, 120));
    EXPECT_TRUE(form.ItemsPanel.Visible());
    EXPECT_EQ(form.Boxx[i].Tag, QStringLiteral("0"));
}

TEST_F(MenuBar, GetItemIndexFindsTheRowOfARoot)
{
    // No menu is opened in this test, so the row numbers can't depend on an earlier opening.
    folderBox(300, 300, folder(QStringLiteral("a")));
    struct Case {
        const char* root;
        int row;
        const char* normalised;
    };
    // With three drives the rows are 1 to 3 for drives, 4 for Special Folders and 7 for Running
    // Programs. "/media/usb/photos" also lies under "/", yet the longer mount point wins. Names
    // match whatever their case, and a root that fits nothing gives row 1 and an empty string.
    const Case cases[] = {{"Fancy Buttons", 4, "Special Folders"},
                          {"running programs", 7, "Running Programs"},
                          {"/media/usb/photos", 1, "/media/usb/"},
                          {"/mnt/cd", 3, "/mnt/cd/"},
                          {"/home/someone", 2, "/"},
                          {"no path at all", 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // GetItemIndex rewrites its argument to the root of the row found, so each case needs a
        // string of its own.
        QString root = QString::fromUtf8(c.root);
        EXPECT_EQ(boxes::GetItemIndex(form, root), c.row);
        EXPECT_EQ(root, QString::fromUtf8(c.normalised));
    }
}

TEST_F(MenuBar, SecondaryClickOpensAvailableActionsOnFolderBoxesOnly)
{
    struct Case {
        const char* what;
        int kind;
        const char* root;
        bool opens;
    };
    const QString a = folder(QStringLiteral("a"));
    // A null root stands for the temporary folder, whose path is known only at run time.
    const Case cases[] = {{"folder", core::KindFolder, nullptr, true},
                          {"Special Folders", core::KindFolder, "Special Folders", true},
                          {"Running Programs", core::KindRunning, "Running Programs", false},
                          {"empty", core::KindEmpty, "Empty Box", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int i = box(300, 300, 3000, 4500, c.kind, c.root ? QString::fromUtf8(c.root) : a);
        const int before = int(form.Boxx.indices().size());
        clickMenuBar(i, forms::vbRightButton);
        // The actions appear as a box of their own, so one more box is the sign that they opened.
        EXPECT_EQ(int(form.Boxx.indices().size()), before + (c.opens ? 1 : 0));
        EXPECT_FALSE(form.ItemsPanel.Visible());
        if (c.opens) {
            const int sab = form.NewBoxxIdx;
            EXPECT_EQ(form.Boxx[sab].Tag, QStringLiteral("2"));
            // The action box keeps the index of the box it acts on in its SABTray's Tag.
            EXPECT_EQ(form.SABTray[sab].Tag, QString::number(i));
            boxes::RemoveBoxx(form, sab);
        }
        boxes::RemoveBoxx(form, i);
    }
}

TEST_F(MenuBar, TheGaugeOfARunningProgramsBoxOpensTheSystemMonitor)
{
    const int i = box(300, 300, 3000, 4500, core::KindRunning, QStringLiteral("Running Programs"));
    // The fixture's shell records calls by name, so the request for the monitor shows up in
    // shell.calls.
    input.click(form.spacetray[i], QPointF(60, 60));
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("monitor")});
    EXPECT_FALSE(form.ItemsPanel.Visible()) << "the press opens no menu";
    input.move(form.spacetray[i], QPointF(60, 60));
    EXPECT_EQ(form.InfoCaption.Caption(), form.RecyclePic.Tag + QStringLiteral("  / Click to open the task manager."));

    const int f = folderBox(3600, 300, folder(QStringLiteral("a")));
    input.click(form.spacetray[f], QPointF(60, 60));
    EXPECT_TRUE(form.ItemsPanel.Visible()) << "a folder box's gauge is part of its bar";
    // Still the one call from before: the click on the folder box's gauge asked for no monitor.
    EXPECT_EQ(shell.calls.size(), 1);
}

TEST_F(MenuBar, CaptionIsCutAtTheArrowAndTheArrowCentredRightOfIt)
{
    const int i = folderBox(300, 300, folder(QStringLiteral("a")));
    forms::PictureBox& strip = form.BoxxMenuBar_tray[i];
    forms::Label& caption = form.BoxxMenuBar_text[i];
    const forms::Image& arrow = form.BoxxMenuBar_img[i];

    caption.setCaption(QStringLiteral("/"));
    // The change of width makes the bar lay itself out again around the new caption.
    strip.setWidth(strip.Width() - 15);
    const double end = caption.Left() + caption.Width();
    EXPECT_TRUE(caption.AutoSize()) << "its natural width";
    // The arrow is centred in the space between caption and strip end. If the caption ends at 600
    // in a strip 2000 wide, an arrow 100 wide goes to 600 + 700 - 50 = 1250.
    EXPECT_DOUBLE_EQ(arrow.Left(), end + (strip.Width() - end) / 2 - arrow.Width() / 2);
    EXPECT_DOUBLE_EQ(arrow.Top(), strip.Height() / 2 - arrow.Height() / 2);

    // Sixty wide letters don't fit, so the caption must give way and end exactly where the arrow
    // begins.
    caption.setCaption(QString(60, u'W'));
    strip.setWidth(strip.Width() - 15);
    EXPECT_DOUBLE_EQ(caption.Left() + caption.Width(), arrow.Left());
}

TEST_F(MenuBar, AnActionBoxCentresItsCaptionAndOpensNoPanel)
{
    const int i = folderBox(300, 300, folder(QStringLiteral("a")));
    clickMenuBar(i, forms::vbRightButton);
    const int sab = form.NewBoxxIdx;
    const forms::Label& caption = form.BoxxMenuBar_text[sab];
    // An action box has no gauge or arrow to make room for, so the caption spans the whole strip
    // and centres its text there.
    EXPECT_EQ(caption.Left(), 0);
    EXPECT_EQ(caption.Width(), form.BoxxMenuBar_tray[sab].Width());
    EXPECT_EQ(caption.Alignment(), 2);
    clickMenuBar(sab);
    EXPECT_FALSE(form.ItemsPanel.Visible());
    // The click still makes the box current, although no menu opens.
    EXPECT_EQ(core::CurrentBoxx(form), sab);
}

TEST(BoxxSpace, FiguresWithTheirUnits)
{
    const QString sep = QLocale().decimalPoint();
    struct Case {
        std::uint64_t bytes;
        bool withGigabytes;
        QString text;
    };
    // 500000 / 1024 is 488.3, shown as 488KB with no decimal point. Exactly one gigabyte still
    // reads as 1024 megabytes, while one and a half turn into 1.5GB. Without gigabytes allowed, 50
    // of them stay 51200 megabytes. Less than half a kilobyte gives "0 KB", with a space.
    const Case cases[] = {{500000, true, QStringLiteral("488KB")},
                          {1048576, true, QStringLiteral("1") + sep + QStringLiteral("MB")},
                          {1073741824, true, QStringLiteral("1024") + sep + QStringLiteral("MB")},
                          {1610612736, true, QStringLiteral("1") + sep + QStringLiteral("5GB")},
                          {53687091200, false, QStringLiteral("51200") + sep + QStringLiteral("MB")},
                          {511, false, QStringLiteral("0 KB")},
                          {0, true, QStringLiteral("0 KB")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(boxes::SpaceFigureText(c.bytes, c.withGigabytes), c.text);
    }
}

TEST_F(MenuBar, GaugeTurnsRedBelowTwelvePercentFree)
{
    const int i = folderBox(300, 300, folder(QStringLiteral("a")));
    const QString memoryHint = form.RecyclePic.Tag;
    // The figures are total, free and used. 119 of 1000 is 11.9 percent and turns the gauge red;
    // 120 is exactly 12 percent and keeps the normal colour.
    boxes::ShowSpaceFigures(form, i, 1000, 119, 881);
    EXPECT_EQ(form.spacetray[i].BackColor(), forms::RGB(255, 0, 0));
    boxes::ShowSpaceFigures(form, i, 1000, 120, 880);
    EXPECT_EQ(form.spacetray[i].BackColor(), forms::SystemColor(forms::vbActiveTitleBar));
    // The gauge's height stands for the free share: 120 / 1000 = 0.12 of the tray.
    EXPECT_NEAR(form.gauge[i].Height(), form.spacetray[i].Height() * 0.12, 0.01);
    EXPECT_EQ(form.RecyclePic.Tag, memoryHint) << "a folder box leaves the memory figures alone";
    // A total of zero allows no share to be worked out, so the gauge is hidden.
    boxes::ShowSpaceFigures(form, i, 0, 0, 0);
    EXPECT_FALSE(form.gauge[i].Visible());
}

} // namespace

// Esc closes the open menu and leaves the box as it was.
TEST_F(MenuBar, EscClosesTheOpenMenu)
{
    const int i = folderBox(300, 300, folder(QStringLiteral("a")));
    const QString root = form.BoxxTitleText[i].Tag;
    clickMenuBar(i);
    ASSERT_TRUE(form.ItemsPanel.Visible());
    // The key goes to the form, not to the panel.
    input.key(form, forms::vbKeyEscape);
    EXPECT_FALSE(form.ItemsPanel.Visible());
    EXPECT_EQ(form.BoxxTitleText[i].Tag, root);
    // Esc must leave the panel properly closed, or this click would count as the second one and
    // not open it.
    clickMenuBar(i);
    EXPECT_TRUE(form.ItemsPanel.Visible()) << "the next click opens it again";
}

// Whether the user sees the control: what lies at its middle belongs to it.
static bool InSight(MenuBarFixture& t, forms::Control& control)
{
    // A control covered by another still counts as showing, so this can only rule a control out;
    // the hit test has to confirm the rest.
    if (!control.isShowing())
        return false;
    const forms::Control* at = t.form.app().input().hitTest(t.form, forms::InputSim::formPixels(control)).control;
    // The hit may land on a child, such as a row's label inside the panel, so the containers above
    // it are searched for the control asked about.
    for (; at; at = at->container())
        if (at == &control)
            return true;
    return false;
}

// A box made by a folder dropped on the Box Section, its menu opened, then
// another box's title clicked: that box, brought to the front, hides the
// open menu, and the bar stays in sight. The bar's hint promises the menu,
// and a click there shows it; a click on the bar while the menu shows
// closes it.
TEST_F(MenuBar, AClickOnTheBarShowsAMenuLeftOpenUnderAnotherBox)
{
    struct Case {
        const char* what;
        const char* chosen; // what the dropped folder's box is then made to list
        const char* hint;
    };
    const QString longHint = QStringLiteral(
        "Click to select which items to view in this box / Click with secondary mouse button for Available Actions.");
    // A null "chosen" leaves the box listing the dropped folder, and a null "hint" means longHint
    // is expected.
    const Case cases[] = {{"the dropped folder", nullptr, nullptr},
                          {"Running Programs", "Running Programs", "Click to select which items to view in this box."},
                          {"Special Folders", "Special Folders", "Click to select which items to view in this box."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(folder(QString::fromUtf8(c.what)))});
        input.oleDrop(form.BoxxArea[1], dropped, QPointF(300, 300));
        const int b = core::LastTagIndex(chain());
        ASSERT_TRUE(core::IsFolderBoxx(form, b));
        if (c.chosen) {
            choose(b, QString::fromUtf8(c.chosen));
            ASSERT_EQ(form.BoxxMenuBar_text[b].Caption(), QString::fromUtf8(c.chosen));
        }
        clickMenuBar(b);
        ASSERT_TRUE(InSight(*this, form.ItemsPanel));
        // Measured while the menu is open, because the next box is placed by these figures after
        // the menu has closed.
        const QRectF menu(form.ItemsPanel.Left(), form.ItemsPanel.Top(), form.ItemsPanel.Width(),
                          form.ItemsPanel.Height());
        clickMenuBar(b);
        ASSERT_FALSE(form.ItemsPanel.Visible()) << "a click on the bar closes the menu in sight";

        // Another box over where the menu opens, its title right of the box.
        const int other = box(menu.left() - 150, menu.top(), menu.width() + 3000, menu.height() + 150);
        // Opened after the other box was made, the menu lies in front of it. Only the click on the
        // title below changes that order.
        clickMenuBar(b);
        ASSERT_TRUE(InSight(*this, form.ItemsPanel));
        forms::PictureBox& title = form.BoxxTitleTray[other];
        // The other box reaches 3000 - 150 = 2850 beyond the menu's right edge, so a point 300
        // from the title's right end is clear of the menu and the click reaches the title.
        input.click(title, QPointF(title.Width() - 300, title.Height() / 2));
        ASSERT_EQ(core::CurrentBoxx(form), other);
        ASSERT_FALSE(InSight(*this, form.ItemsPanel)) << "the other box hides the menu";

        input.move(form.BoxxMenuBar_tray[b]);
        ASSERT_TRUE(InSight(*this, form.BoxxMenuBar_tray[b])) << "the bar is in sight";
        EXPECT_EQ(form.InfoCaption.Caption(), c.hint ? QString::fromUtf8(c.hint) : longHint);
        // The menu still belongs to box b and is merely covered. Going by its open state alone,
        // this click would close it, so what counts is whether the user can see it.
        input.click(form.BoxxMenuBar_tray[b]);
        EXPECT_TRUE(InSight(*this, form.ItemsPanel)) << "the click shows the menu";
        EXPECT_EQ(form.ItemsPanel.Tag, QString::number(b));
        clickMenuBar(b);
        EXPECT_FALSE(form.ItemsPanel.Visible()) << "and the next click closes it";

        // Both boxes go, so that the next case drops its folder on an empty page.
        boxes::RemoveBoxx(form, other);
        boxes::RemoveBoxx(form, b);
    }
}
