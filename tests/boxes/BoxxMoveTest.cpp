/*
 * Drags boxes, buttons, list entries and outside files with simulated input and checks where boxes
 * land or appear. A box drag has a fixed order: the press on the title bar records the point, a
 * move starts the drag and sets GrabX and GrabY, and a move and release on the target drop it. The
 * box's new corner is the drop point less the grab point, with 3 pixels more taken off on the bare
 * Box Section, snapped to whole pixels. The chain in BoxxArea's Tag shows which boxes a page
 * holds.
 */
#include "BoxxInputFixture.h"

#include "buttons/Buttons.h"
#include "core/Geometry.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include <QDir>
#include <QMimeData>
#include <QUrl>

#include <cmath>

using namespace boxes;

struct BoxxMoveTest : BoxxInputFixture {
    // Presses box i's title bar and moves 3 pixels down: the drag starts, and
    // its start point in the box's coordinates, the grab point, comes back.
    QPointF startDrag(int i)
    {
        const QPointF down(1200, 100);
        input.press(form.BoxxTitleTray[i], down);
        input.move(form.BoxxTitleTray[i], down + QPointF(0, forms::Px(3)));
        // Google Test allows ASSERT_TRUE only in functions returning void, so a failure here is
        // recorded and the test runs on.
        EXPECT_TRUE(app.drag().dragging());
        return {form.GrabX, form.GrabY};
    }
    // The point is in the target's own coordinates. The pointer moves there first, so the drag
    // passes over the target before the button is let go.
    void dropOn(forms::Control& target, QPointF at)
    {
        input.move(target, at);
        input.release(target, at);
        EXPECT_FALSE(app.drag().dragging());
    }
    std::vector<int> boxesOn(int cidx)
    {
        std::vector<int> found;
        // The result keeps the chain's order, so back() is the box that joined last.
        // QString::toInt gives 0 for text such as "a3", so this relies on ChainItems handing out
        // bare numbers.
        for (const QString& item : core::ChainItems(form.BoxxArea[cidx].Tag))
            found.push_back(item.toInt());
        return found;
    }
    // A dropped box lands on whole pixels, as a restart would place it.
    static QPointF snapped(QPointF p) { return {core::SnapToPixels(p.x()), core::SnapToPixels(p.y())}; }
    const double px = forms::Px();
};

TEST_F(BoxxMoveTest, ADraggedBoxLandsWithItsGrabPointAtTheDrop)
{
    const int i = box(600, 600, 3000, 3990);
    const int other = box(3705, 600, 1200, 3990);
    const QPointF grab = startDrag(i);
    dropOn(form.BoxxArea[1], QPointF(2505, 5985));
    // 3 pixels are 45 twips, so the drop counts as (2460, 5940) before the grab point is taken
    // off.
    EXPECT_EQ(rect(i), QRectF(snapped(QPointF(2505 - 3 * px, 5985 - 3 * px) - grab), QSizeF(3000, 3990)))
        << "on the bare Box Section 3 px up and left";
    EXPECT_EQ(CurrentBoxx(form), i);
    EXPECT_FALSE(form.MouseIsDown);

    // The box is grabbed anew, so the next landing is worked out from this grab point.
    const QPointF again = startDrag(i);
    dropOn(form.Boxx[other], QPointF(45, 1995));
    // The drop point is relative to the other box, whose corner is added first: 3705 + 45 = 3750
    // and 600 + 1995 = 2595.
    EXPECT_EQ(rect(i).topLeft(), snapped(QPointF(3705 + 45, 600 + 1995) - again)) << "on another box's edge, no offset";

    // Between pixels: on whole ones, so that a save and a restart keep it.
    startDrag(i);
    dropOn(form.BoxxArea[1], QPointF(2507.4, 5991.2));
    EXPECT_EQ(std::fmod(form.Boxx[i].Left(), px), 0) << form.Boxx[i].Left();
    EXPECT_EQ(std::fmod(form.Boxx[i].Top(), px), 0) << form.Boxx[i].Top();

    startDrag(i);
    // 10 - 45 is negative even before the grab point is taken off, so Left must end below 0.
    const QPointF nearCorner = QPointF(10, 10);
    dropOn(form.BoxxArea[1], nearCorner);
    EXPECT_LT(form.Boxx[i].Left(), 0) << "the drop does not hold the box inside the Box Section";
}

// A quick drag: the first move the program sees is already far down the
// box. The box is held where the title bar was pressed, and a drop near the
// top keeps its title bar in the Box Section.
TEST_F(BoxxMoveTest, AQuickDragHoldsTheBoxWhereItsTitleWasPressed)
{
    const int i = box(600, 1800, 3000, 3990);
    const forms::PictureBox& bar = form.BoxxTitleTray[i];
    const QPointF down(1200, 100);
    // The first drop lies far down and lands as computed. The second is near the top, where Top is
    // held at 0 or more; Left has no such limit.
    for (const QPointF drop : {QPointF(4500, 4500), QPointF(4500, 150)}) {
        SCOPED_TRACE(drop.y());
        input.press(form.BoxxTitleTray[i], down);
        // The press in the box's own coordinates, on the pixel the pointer is on.
        const QPointF pressed(form.MouseDownX, form.MouseDownY);
        // The title bar sits in the tray and the tray in the box, so both offsets are added. One
        // pixel of tolerance allows for the pointer's whole-pixel position.
        EXPECT_NEAR(pressed.x(), bar.Left() + form.BoxxTray[i].Left() + down.x(), px);
        EXPECT_NEAR(pressed.y(), bar.Top() + form.BoxxTray[i].Top() + down.y(), px);
        // This one move goes 2400 twips, or 160 pixels, down. Taking the grab point from here
        // instead of from the press would throw the landing off by that much.
        input.move(form.BoxxTitleTray[i], down + QPointF(300, 2400));
        ASSERT_TRUE(app.drag().dragging());
        EXPECT_EQ(QPointF(form.GrabX, form.GrabY), pressed) << "the grab point is the press";
        dropOn(form.BoxxArea[1], drop);
        const QPointF landed = snapped(drop - QPointF(3 * px, 3 * px) - pressed);
        EXPECT_EQ(form.Boxx[i].Left(), landed.x());
        EXPECT_EQ(form.Boxx[i].Top(), std::max(0.0, landed.y())) << "never above the Box Section";
    }
}

TEST_F(BoxxMoveTest, AShortDragEndingOnTheBoxItselfMovesItByTheTravel)
{
    const int i = box(600, 600, 3000, 3990);
    const QPointF grab = startDrag(i);
    const QPointF at(1500, 1200);
    // The release point is relative to the tray, so the corners of box and tray are added to reach
    // the Box Section's coordinates. The 3 pixels of the bare Box Section are not taken off here.
    const QPointF expected =
        snapped(QPointF(600, 600) + QPointF(form.BoxxTray[i].Left(), form.BoxxTray[i].Top()) + at - grab);
    dropOn(form.BoxxTray[i], at);
    EXPECT_EQ(rect(i).topLeft(), expected);
    EXPECT_TRUE(form.Boxx[i].Visible());
}

TEST_F(BoxxMoveTest, ABoxDroppedAfterThePageTurnedIsCopiedThere)
{
    QTemporaryDir dir;
    const int i = box(600, 600, 3300, 4200, core::KindFolder, dir.path());
    startDrag(i);
    // Read while the first box is still held, before the page turn and the drop can touch them.
    const double grabX = form.GrabX, grabY = form.GrabY;
    // The page turns in the middle of the drag, so the box held is on page 1 and the target on
    // page 2.
    pages::ShowPage(form, 2, false, false);
    dropOn(form.BoxxArea[2], QPointF(4995, 5985));

    const std::vector<int> copies = boxesOn(2);
    ASSERT_EQ(copies.size(), 1u);
    const int copy = copies[0];
    // The copy lands by the same rule as a moved box, on the bare Box Section, and keeps the size
    // of its source.
    EXPECT_EQ(rect(copy),
              QRectF(core::SnapToPixels(4995 - 3 * px - grabX), core::SnapToPixels(5985 - 3 * px - grabY), 3300, 4200));
    EXPECT_EQ(form.BoxxTitleText[copy].Tag, dir.path());
    EXPECT_EQ(form.Boxx[copy].Tag, QStringLiteral("0"));
    EXPECT_EQ(CurrentBoxx(form), copy);
    EXPECT_EQ(rect(i), QRectF(600, 600, 3300, 4200)) << "the dragged box stays on its page";
}

TEST_F(BoxxMoveTest, TheBoxSectionMakesBoxesFromDroppedButtonsAndEntries)
{
    QTemporaryDir dir;
    for (const char* name : {"a", "b", "c"}) {
        QDir(dir.path()).mkdir(QString::fromLatin1(name));
        os.files.addFolder(dir.filePath(QString::fromLatin1(name)));
    }
    os.files.addRealTree(dir.path());
    struct Case {
        const char* what;
        int cls;
        QString target;
        // -1 would not do for "none", as it is the kind of an empty box.
        int kind; // of the box made; -2 for none
    };
    const Case cases[] = {
        {"stored folder", 0, dir.path(), core::KindFolder},
        {"stored item that is gone", 0, dir.filePath(QStringLiteral("gone")), -2},
        {"box-clone button", 25, QStringLiteral("Running Programs"), core::KindRunning},
        {"page button", 20, QStringLiteral("2"), -2},
    };
    const QPointF at(2505, 4995);
    int bidx = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> before = boxesOn(1);
        engine::ClearMouseDown(form); // no press: the drag starts from code
        // The index rises with each case, so that no button takes the place of an earlier one.
        form.ButtTray[button(++bidx, c.cls, c.target, form.SidePanelTray[1])].Drag(forms::vbBeginDrag);
        dropOn(form.BoxxArea[1], at);
        const std::vector<int> after = boxesOn(1);
        if (c.kind == -2) {
            EXPECT_EQ(after, before);
            continue;
        }
        ASSERT_EQ(after.size(), before.size() + 1);
        const int made = after.back();
        EXPECT_EQ(core::BoxxKindOf(form, made), c.kind);
        // A new box has no grab point: its corner is the drop point itself, moved up if the box
        // would otherwise reach below the Box Section.
        EXPECT_EQ(rect(made).topLeft(),
                  QPointF(at.x(), std::min(at.y(), form.BoxxArea[1].Height() - rect(made).height())));
        EXPECT_EQ(rect(made).width(), GetDefaultBoxxWidth(form));
        // Removed again, so that the next case does not find this box in the way.
        RemoveBoxx(form, made);
    }

    const int folder = box(600, 600, 3000, 6000, core::KindFolder, dir.path());
    forms::ListView& list = form.FolderList[folder];
    ASSERT_EQ(list.ListItems().Count(), 3);
    for (const auto& entry : list.ListItems())
        entry->setSelected(true);
    const std::size_t before = boxesOn(1).size();
    list.Drag(forms::vbBeginDrag);
    dropOn(form.BoxxArea[1], QPointF(4200, 4995));
    const std::vector<int> after = boxesOn(1);
    ASSERT_EQ(after.size(), before + 3) << "one box for each selected entry";
    // The entries are handled in list order, a, b, c, so the last box in the chain shows c. A
    // folder entry's root ends with a slash.
    EXPECT_EQ(form.BoxxTitleText[after.back()].Tag, QDir(dir.path()).filePath(QStringLiteral("c/")));
}

TEST_F(BoxxMoveTest, AFullBoxChainTakesNoBoxFromAMultipleSelection)
{
    QTemporaryDir dir;
    for (const char* name : {"a", "b"}) {
        QDir(dir.path()).mkdir(QString::fromLatin1(name));
        os.files.addFolder(dir.filePath(QString::fromLatin1(name)));
    }
    os.files.addRealTree(dir.path());
    const int folder = box(600, 600, 3000, 6000, core::KindFolder, dir.path());
    for (const auto& entry : form.FolderList[folder].ListItems())
        entry->setSelected(true);
    // A reference, so the padding below changes the page's own chain.
    QString& chain = form.BoxxArea[1].Tag;
    // The padding repeats the index of a real box, so the entries all name something that exists.
    // A chain ",1," has 3 characters and grows by 2 a turn, stopping at 513.
    while (chain.size() <= 512)
        chain += QString::number(folder) + u',';
    const QString full = chain;
    services.prompt.expect(QStringLiteral("creating new boxx: Internal limit exceeded."));
    form.FolderList[folder].Drag(forms::vbBeginDrag);
    dropOn(form.BoxxArea[1], QPointF(4200, 4995));
    EXPECT_EQ(chain, full);
    // Two entries are selected, yet the message comes once and not for each of them.
    EXPECT_EQ(services.prompt.shown().size(), 1);
}

TEST_F(BoxxMoveTest, PressingATitleBarMakesTheBoxCurrentAndABareClickNone)
{
    const int a = box(300, 600, 2100, 3000);
    const int b = box(2700, 600, 2100, 3000);
    // Box b was made last and is current until this press, which also moves a to the end of the
    // chain.
    input.click(form.BoxxTitleTray[a], QPointF(600, 100));
    EXPECT_EQ(CurrentBoxx(form), a);
    EXPECT_EQ(core::LastTagIndex(form.BoxxArea[1].Tag), a);
    EXPECT_FALSE(form.BoxxTitleText[b].font().Bold);
    // Both boxes end at 600 + 3000 = 3600, so a click at 6000 meets the bare Box Section.
    input.click(form.BoxxArea[1], QPointF(3000, 6000));
    EXPECT_EQ(CurrentBoxx(form), 0);
    EXPECT_FALSE(form.BoxxTitleText[a].font().Bold);
}

// A folder dropped from another program makes one folder box at the drop
// point, for the first path only; text makes nothing on a Box Section.
TEST_F(BoxxMoveTest, OutsideDropsMakeAFolderBoxForTheFirstPathOnly)
{
    QTemporaryDir dir;
    for (const char* name : {"a", "b"})
        QDir(dir.path()).mkdir(QString::fromLatin1(name));
    os.files.addRealTree(dir.path());
    QMimeData folders;
    folders.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("a"))),
                     QUrl::fromLocalFile(dir.filePath(QStringLiteral("b")))});
    const QPointF at(2505, 4995);
    input.oleOver(form.BoxxArea[1], folders, at);
    // The hint must warn before the drop that the second folder will be left out.
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Drop items here to create a Button for it. Only the first "
                                                         "of these 2 items makes a box here."));
    input.oleDrop(form.BoxxArea[1], folders, at);
    const std::vector<int> made = boxesOn(1);
    ASSERT_EQ(made.size(), 1u);
    // cleanPath takes off a closing slash, which the stored root may have and filePath does not
    // add.
    EXPECT_EQ(QDir::cleanPath(form.BoxxTitleText[made[0]].Tag), dir.filePath(QStringLiteral("a")));
    EXPECT_EQ(rect(made[0]).topLeft(),
              QPointF(at.x(), std::min(at.y(), form.BoxxArea[1].Height() - rect(made[0]).height())));

    QMimeData text;
    text.setText(QStringLiteral("https://example.org/"));
    input.oleDrop(form.BoxxArea[1], text, at);
    EXPECT_EQ(boxesOn(1), made);

    // Dropped low, the new box moves up to end at the Box Section's bottom.
    const double bottom = form.BoxxArea[1].Height();
    input.oleDrop(form.BoxxArea[1], folders, QPointF(2505, bottom - 600));
    const int low = boxesOn(1).back();
    // Had the second drop made nothing, back() would return the first box and the checks below
    // would test the wrong one.
    ASSERT_NE(low, made[0]);
    EXPECT_EQ(rect(low).left(), 2505);
    EXPECT_LE(rect(low).bottom(), bottom);
    EXPECT_GE(rect(low).top(), 0);
}

// The pointer over the bare Box Section hides the title strip, shows the
// background hint and keeps a drag of the MainPanel's edge going.
TEST_F(BoxxMoveTest, ThePointerOverTheBareBoxSection)
{
    const int i = box(600, 600);
    strip(i);
    ASSERT_TRUE(form.BoxxTop.Visible());
    input.move(form.BoxxArea[1], QPointF(3000, 6000));
    EXPECT_FALSE(form.BoxxTop.Visible());
    // Just the end is compared, so other text may stand before the hint.
    EXPECT_TRUE(form.InfoCaption.Caption().endsWith(infobar::PageMenuHint(form, 0)));

    input.press(form.MPedge[1], QPointF{60, 2000});
    ASSERT_EQ(form.SizerDragMode, 2);
    // This move sets the starting position. The panel's Left is read after it, so the next move,
    // 300 to the right, must shift the panel by exactly 300.
    input.move(form.BoxxArea[1], QPointF(3000, 6000));
    const double left = form.MainPanel.Left();
    input.move(form.BoxxArea[1], QPointF(3300, 6000));
    EXPECT_EQ(form.MainPanel.Left(), left + 300);
    // Ends the edge drag, so that it is not still going when the fixture is taken down.
    input.release(form.MPedge[1], QPointF{60, 2000});
}

TEST_F(BoxxMoveTest, TheTitleBarHintNamesTheBoxAndItsFilterApart)
{
    QTemporaryDir dir;
    // The closing slash lets the filter follow the path directly in the hint, whereas a Running
    // Programs box has a colon and a space between its two names.
    const QString root = dir.path() + u'/';
    const int folder = box(0, 0, 4000, 3000, core::KindFolder, root);
    const int running = box(4500, 0, 4000, 3000, core::KindRunning, QStringLiteral("Running Programs"));
    struct Case {
        int box;
        QString named;
    } const cases[] = {
        {folder, u'"' + root + form.Filter[folder].Text() + u'"'},
        {running, QStringLiteral("\"Running Programs: Show All Programs\"")},
    };
    // Over the current box's title the title strip comes and speaks for it:
    // the title's own words are read with no box current.
    input.click(form.BoxxArea[core::GetCurrentPage(form)], QPointF(2000, 3600));
    ASSERT_EQ(core::CurrentBoxx(form), 0);
    for (const Case& c : cases) {
        input.move(form.BoxxTitleTray[c.box], QPointF(600, 100));
        // The caption goes on after the name, so it is cut to the length of the expected
        // beginning.
        EXPECT_EQ(form.InfoCaption.Caption().left(QStringLiteral("Click to drag Box: ").size() + c.named.size()),
                  QStringLiteral("Click to drag Box: ") + c.named);
    }
}
