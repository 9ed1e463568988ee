/*
 * Drags entries of box lists and CLIF results, whole boxes and the new-box icon over or onto the
 * places that hold buttons, and compares what the form then holds or says with the expected
 * result. The fixture's constructor lays out a Box Section and a temporary folder; its helpers
 * open a box, fill it and set which entries are selected. A drop test calls markSeen(), drags,
 * then reads newButtons(), so buttons that belong to the setup have to be made before markSeen().
 * The hint test drops nothing: it hovers, reads InfoCaption and cancels the drag.
 */
#include "DropFixture.h"

#include "boxes/Boxes.h"
#include "core/BoxxModel.h"
#include "core/DataDirectory.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Shown even though a button is made: a Text Block let go on a strip is refused by the strip and
// lands in the page around it.
const QString kStripRefusal = QStringLiteral("Only non-fancy buttons can be created in a button strip.");

// Entries of box lists and CLIF results dragged where buttons live.
struct BoxxEntryDrops : DropFixture {
    BoxxEntryDrops()
    {
        form.BoxxArea[1].Move(3000, 0, 9000, 8000);
        os.files.addRealTree(folder.path());
        // Each file is created on disk and also made known to os.files, as the code under test
        // sees files through both. The files stay empty, and each QFile closes itself when its
        // pass of the loop ends.
        for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
            QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            os.files.addFile(file.fileName());
        }
        EXPECT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    }

    // Asks for a 3000 by 3000 box at 0, 0 and returns the index that CreateBoxx leaves in
    // form.NewBoxxIdx. That field is shared by the whole form, so it is read at once, before
    // another box can be created.
    int box(int kind, const QString& root)
    {
        double l = 0, t = 0, w = 3000, h = 3000;
        boxes::CreateBoxx(form, l, t, w, h, kind, root, true);
        return form.NewBoxxIdx;
    }

    // A folder box of the temporary folder with its files listed.
    int folderBox()
    {
        // Files end up in FileList[lidx] and the subfolder "sub" in FolderList[lidx], so a test
        // picks the list by what it wants to drag.
        const int lidx = box(core::KindFolder, folder.path());
        boxes::PopulateFileList(form, lidx, true);
        return lidx;
    }

    // The Fancy Buttons box, its entries keyed by their kind words.
    int fancyBox() { return box(core::KindFolder, QStringLiteral("Fancy Buttons")); }

    // The CLIF result box, as InfoTray.Tag names it, with its result list.
    // CLIF opened as a user opens it; its result box keeps the entries a test
    // adds in their order.
    int clifBox()
    {
        // CLIF has to be shown first, as the index of its box is read from InfoTray.Tag
        // afterwards. Sorting is switched off before a test adds rows, because the order of the
        // buttons made is compared with the order of the rows.
        infobar::ShowCLIF(form);
        const int lidx = form.InfoTray.Tag.toInt();
        form.FileList[lidx].setSorted(false);
        return lidx;
    }

    // Selects the entries whose text is one of texts, the others not.
    forms::ListView& select(forms::ControlArray<forms::ListView>& lists, int lidx, const QStringList& texts)
    {
        // Writes the state of every entry, not just the wanted ones, so a selection left by an
        // earlier drag of the same list is cleared. The match is on the whole shown text; a text
        // that is not in the list selects nothing and raises no error here. The list is returned
        // so that the call can be passed straight to dragControl().
        forms::ListView& list = lists[lidx];
        for (const auto& entry : list.ListItems())
            entry->setSelected(texts.contains(entry->Text()));
        return list;
    }

    // Built before the constructor's body runs, which already needs its path, and removed from
    // disk with its contents when the fixture is destroyed.
    QTemporaryDir folder;
};

// Three files of a folder box dropped on a page become three buttons there,
// together in their order from half the drag picture above the drop, and the
// buttons that were below the drop point go below them.
TEST_F(BoxxEntryDrops, SelectedFilesBecomeButtonsTogetherAtTheDrop)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const int above = button(10, 0, QStringLiteral("/x/above"), page, 300);
    const int below1 = button(11, 0, QStringLiteral("/x/below1"), page, 1200);
    const int below2 = button(12, 0, QStringLiteral("/x/below2"), page, 2100);
    const int lidx = folderBox();
    // Comes after the three buttons above, so that newButtons() reports just those made by the
    // drop.
    markSeen();

    forms::ListView& files = select(form.FileList, lidx, {"a.txt", "b.txt", "c.txt"});
    // The pointer is let go at 1240 and the first new button is expected at 1000, so half the drag
    // picture is 240. The button at 1200 starts above the pointer but below 1000, and therefore
    // goes under the new ones.
    dragControl(files, page, QPointF(3000, 1240));

    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 3u);
    // The new indices are taken in the order of their creation, so this also proves that a.txt,
    // b.txt and c.txt keep their order down the page.
    const std::vector<int> expected{above, made[0], made[1], made[2], below1, below2};
    EXPECT_EQ(byTop(page), expected);
    EXPECT_NEAR(form.ButtTray[made[0]].Top(), 1000, 1) << "half the drag picture above the drop";
    // The second button follows after the height of the first and a gap of two pixels, which is 30
    // twips at 15 twips to the pixel.
    EXPECT_NEAR(form.ButtTray[made[1]].Top(), 1000 + form.ButtTray[made[0]].Height() + 2 * forms::TwipsPerPixel, 1);
    const QStringList names{"a.txt", "b.txt", "c.txt"};
    for (int i = 0; i < 3; ++i) {
        // A button's data is spread over the tags of its parts: the class in ButtTray, the path in
        // ButtIcon and the name in ButtNickname.
        EXPECT_EQ(form.ButtTray[made[i]].Tag, QStringLiteral("0"));
        EXPECT_EQ(form.ButtNickname[made[i]].Tag, names[i]);
        EXPECT_EQ(form.ButtIcon[made[i]].Tag, QDir(folder.path()).filePath(names[i]));
        EXPECT_TRUE(chained(page, made[i]));
    }
    EXPECT_GE(form.ButtTray[below1].Top(), form.ButtTray[made[2]].Top() + form.ButtTray[made[2]].Height());
    // The timer has to be running again once the drop is over.
    EXPECT_TRUE(form.TimerAA.Enabled());
}

// Each list's entry dropped on each kind of place: the button made, where,
// or the refusal.
TEST_F(BoxxEntryDrops, WhatAnEntryBecomesWhereItIsDropped)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    forms::PictureBox& members = strip(12, page, 4000);
    // The window must be open before the running list is filled below, since two of the cases drag
    // its "Editor" entry.
    activeButton(0x700, QStringLiteral("Editor"));
    const int running = box(core::KindRunning, QStringLiteral("Running Programs"));
    boxes::PopulateRunningList(form, running);
    const int fancy = fancyBox();
    const int files = folderBox();
    // A Stored Action box that lists web links, an Active Action box.
    const int sab = box(core::KindStoredAction, QStringLiteral("Stored Action"));
    form.SAB_CopPFT[sab].setCaption(QStringLiteral("Copy URL Text"));
    // The shown text and the address differ on purpose: the button made must carry the address,
    // which is found only in the row's key.
    form.FileList[sab].ListItems().Add({}, boxes::ItemKeyPrefix(5, 2) + QStringLiteral("https://example.org/"),
                                       QStringLiteral("Example"));
    const int aab = box(core::KindActiveAction, QStringLiteral("Active Action"));
    // Here too the key ends with what the button needs, the window's id, while the shown text is
    // just its title.
    form.FolderList[aab].ListItems().Add({}, boxes::ItemKeyPrefix(5, 3) + platform::windowIdText(0x700),
                                         QStringLiteral("Editor"));

    // One row for each drop. Rows that make nothing stop after the target and leave madeIn null.
    // All rows run on the same form, so buttons made by one are still there for the next.
    const struct {
        const char* what;
        forms::ControlArray<forms::ListView>* lists;
        int lidx;
        QString entry;
        // The place let go on and the place of the new button are kept apart, because they differ
        // for the Text Block: target is the strip, madeIn its page.
        forms::Control* target;
        forms::Container* madeIn = nullptr;        // nothing made
        // cls is compared with the tag of ButtTray and kind with the tag of ButtIcon. For a Fancy
        // kind that is the bare kind word: the entry "Spacer(Grouper)" gives "Spacer".
        QString cls = {}, kind = {}, message = {}; // message: the refusal shown
    } cases[] = {
        {"running program onto a page", &form.FolderList, running, "Editor", &page, &page, "1",
         platform::windowIdText(0x700)},
        {"running program onto the Stored Section", &form.FolderList, running, "Editor", &form.AllStoredTray},
        {"file onto the ActiveStack", &form.FileList, files, "a.txt", &form.AllActiveTray},
        {"Spacer onto the ActiveStack", &form.FolderList, fancy, "Spacer(Grouper)", &form.AllActiveTray,
         &form.AllActiveTray, "10", "Spacer"},
        {"Separator Dots onto the ActiveStack", &form.FolderList, fancy, "Separator Dots", &form.AllActiveTray,
         &form.AllActiveTray, "10", "Separator Dots"},
        {"Text Block onto a strip", &form.FolderList, fancy, "Text Block", &members, &page, "10", "Text Block",
         kStripRefusal},
        {"file onto a strip", &form.FileList, files, "b.txt", &members, &members, "0",
         QDir(folder.path()).filePath(QStringLiteral("b.txt"))},
        {"subfolder onto the Stored Section", &form.FolderList, files, "sub", &form.AllStoredTray, &form.AllStoredTray,
         "0", QDir(folder.path()).filePath(QStringLiteral("sub"))},
        {"web-link row onto a page", &form.FileList, sab, "Example", &page, &page, "0",
         core::PMDirectory() + QLatin1String(core::HtmIconFileName)},
        {"Active Action row onto a page", &form.FolderList, aab, "Editor", &page, &page, "1",
         platform::windowIdText(0x700)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        markSeen();
        // A refusal is held on the InfoBar for a while. Ending the hold and clearing the words
        // keeps one case from reading the refusal of the case before it.
        form.Timer4title.setEnabled(false);
        form.InfoCaption.setCaption(QString());
        // Taken for each case anew, as earlier cases may have added buttons to the page.
        const std::vector<int> before = byTop(page);
        // The empty ActiveStack's buttons start at its top.
        const QPointF at = c.target == &form.AllActiveTray ? QPointF(300, 15) : QPointF(200, 600);
        dragControl(select(*c.lists, c.lidx, {c.entry}), *c.target, at);
        const std::vector<int> made = newButtons();
        // Without an expected message the InfoBar may say other things, so just the start of a
        // refusal is ruled out. This holds as well for the cases that make nothing: they pass
        // without an "Only ..." notice.
        if (c.message.isEmpty())
            EXPECT_FALSE(form.InfoCaption.Caption().startsWith(QStringLiteral("Only "))) << "no refusal";
        else
            EXPECT_EQ(form.InfoCaption.Caption(), c.message);
        if (!c.madeIn) {
            EXPECT_TRUE(made.empty());
            // A drop that makes nothing must not reorder the page's buttons either.
            EXPECT_EQ(byTop(page), before);
            continue;
        }
        // A failure here ends the whole test, not just the case, since made[0] is read next.
        ASSERT_EQ(made.size(), 1u);
        const int b = made[0];
        EXPECT_EQ(form.ButtTray[b].container(), c.madeIn);
        EXPECT_TRUE(chained(*c.madeIn, b));
        EXPECT_EQ(form.ButtTray[b].Tag, c.cls);
        EXPECT_EQ(form.ButtIcon[b].Tag, c.kind);
        // The icon tag of a web link holds the path of a shared icon file, so the address itself
        // has to be looked for in ButtFullname.
        if (c.lidx == sab) {
            EXPECT_EQ(form.ButtFullname[b].Tag, QStringLiteral("https://example.org/"));
        }
        EXPECT_TRUE(form.ButtTray[b].Visible());
    }
}

// CLIF's results while it lists buttons and pages: copies of the found
// buttons and a page button for a found page, together at the drop.
TEST_F(BoxxEntryDrops, FoundButtonsAndPagesBecomeCopiesAndPageButtons)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    const int stored = button(10, 0, QStringLiteral("/x/stored"), form.AllStoredTray, 300);
    const int spacer = button(11, 10, QStringLiteral("Spacer"), form.AllStoredTray, 1200);
    // Stands for page 2 in the results: the row's key carries the index of this button, which lies
    // on SidePanelTray[2], and the page button made from it must read "2".
    const int marker = button(13, 0, QStringLiteral("page"), form.SidePanelTray[2], 0);
    const int below = button(14, 0, QStringLiteral("/x/below"), page, 1500);
    const int lidx = clifBox();
    forms::ListItemCollection& results = form.FileList[lidx].ListItems();
    // Adds a row the way CLIF keys its finds: a prefix built from the button's index, then the
    // text. The copy is made from the button that the index names.
    const auto found = [](forms::ListItemCollection& in, int b, const QString& text) {
        in.Add({}, boxes::ItemKeyPrefix(b, 7) + text, text);
    };
    found(results, -9, QStringLiteral("(Add a New Page)"));
    found(results, stored, QStringLiteral("/x/stored"));
    found(results, spacer, QStringLiteral("Spacer"));
    found(results, marker, QStringLiteral("Page 2"));
    forms::ListView& list = select(form.FileList, lidx, {"(Add a New Page)", "/x/stored", "Spacer", "Page 2"});
    markSeen();

    dragControl(list, page, QPointF(300, 1240));

    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 3u) << "the new-page row makes nothing";
    // Button 14 at 1500 lies below the drop, so the three new ones come first, in the order of the
    // rows, which clifBox() keeps unsorted.
    const std::vector<int> expected{made[0], made[1], made[2], below};
    EXPECT_EQ(byTop(page), expected);
    EXPECT_EQ(form.ButtIcon[made[0]].Tag, QStringLiteral("/x/stored"));
    EXPECT_EQ(form.ButtIcon[made[1]].Tag, QStringLiteral("Spacer"));
    EXPECT_EQ(form.ButtTray[made[2]].Tag, QStringLiteral("20"));
    EXPECT_EQ(form.ButtIcon[made[2]].Tag, QStringLiteral("2"));
    EXPECT_EQ(form.ButtNickname[made[2]].Tag, QStringLiteral("Page 2"));
    for (int b : made)
        EXPECT_TRUE(chained(page, b));
    // The finds are copied, not moved.
    EXPECT_EQ(form.ButtTray[stored].container(), &form.AllStoredTray) << "the found buttons stay";
    EXPECT_FALSE(form.FileList.exists(lidx)) << "CLIF hides as the pointer rests on a new button";

    // On the ActiveStack the grouper is copied, the stored button refused.
    activeButton(0x800, QStringLiteral("Editor"));
    // The former index no longer names a list, so CLIF is opened anew and its rows are added
    // again.
    const int again = clifBox();
    found(form.FileList[again].ListItems(), stored, QStringLiteral("/x/stored"));
    found(form.FileList[again].ListItems(), spacer, QStringLiteral("Spacer"));
    markSeen();
    // Both rows go in one drag: the refusal of the first must not stop the second, and its words
    // must still stand after the second has been made.
    dragControl(select(form.FileList, again, {"/x/stored", "Spacer"}), form.AllActiveTray, QPointF(300, 15));
    const std::vector<int> stack = newButtons();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(form.ButtIcon[stack[0]].Tag, QStringLiteral("Spacer"));
    EXPECT_EQ(form.ButtTray[stack[0]].container(), &form.AllActiveTray);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Only grouper fancy buttons can be created here."));
}

// A found page dropped on a Button Strip becomes a page button inside it;
// in Fancy mode CLIF's results are Fancy kinds, made like box entries.
TEST_F(BoxxEntryDrops, FoundPageIntoAStripAndFancyKindsFromCLIF)
{
    forms::PictureBox& page = form.SidePanelTray[1];
    forms::PictureBox& members = strip(12, page, 600);
    const int marker = button(13, 0, QStringLiteral("page"), form.SidePanelTray[2], 0);
    const int lidx = clifBox();
    forms::ListItemCollection& results = form.FileList[lidx].ListItems();
    // Keyed by a button on page 2, as a found page is.
    results.Add({}, boxes::ItemKeyPrefix(marker, 7) + QStringLiteral("Page 2"), QStringLiteral("Page 2"));
    markSeen();

    dragControl(select(form.FileList, lidx, {"Page 2"}), members, QPointF(1500, 200));

    std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 1u);
    // The strip itself holds the new button, not the page around it.
    EXPECT_EQ(form.ButtTray[made[0]].container(), &members);
    EXPECT_EQ(form.ButtIcon[made[0]].Tag, QStringLiteral("2"));
    EXPECT_TRUE(chained(members, made[0]));

    // The pointer resting on the new button hid CLIF: it is opened again.
    EXPECT_FALSE(form.FileList.exists(lidx));
    const int again = clifBox();
    // Typing this text fills the result list with Fancy kinds, so the row selected next is not
    // added by hand.
    form.InfoText.setText(QStringLiteral("f.separator l"));
    dragControl(select(form.FileList, again, {"Separator Line(Grouper)"}), page, QPointF(300, 3000));

    // There was no markSeen() since the first drop: the count of one relies on newButtons() not
    // reporting a button twice.
    made = newButtons();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(form.ButtTray[made[0]].Tag, QStringLiteral("10"));
    EXPECT_EQ(form.ButtIcon[made[0]].Tag, QStringLiteral("Separator Line"));
    EXPECT_EQ(form.ButtTray[made[0]].container(), &page);
}

} // namespace

namespace {

// What the InfoBar says while box entries, a box or the new-box icon are
// dragged over the places buttons live.
TEST_F(BoxxEntryDrops, HintsWhileDraggingEntriesAndTheNewBoxIcon)
{
    const QString item = QStringLiteral("Drop item here to create a button.");
    const QString noStored = QStringLiteral("Can't drop Stored Items here(unless it's a Grouper Fancy Button).");
    const QString pageOnly =
        QStringLiteral("Active Items can't be dropped here. They can only be dropped on a TaskBook page.");
    const QString boxButton = QStringLiteral("Drop box here to create a Box Button.");
    const int files = folderBox();
    const int fancy = fancyBox();
    const int running = box(core::KindRunning, QStringLiteral("Running Programs"));
    forms::PictureBox& page = form.SidePanelTray[1];
    // A drop on a button lands in its container: the words are the
    // container's.
    forms::PictureBox& stored = form.ButtTray[button(40, 0, QStringLiteral("/x/a"), form.AllStoredTray)];
    forms::PictureBox& grouper = form.ButtTray[button(41, 10, QStringLiteral("Spacer"), form.AllActiveTray)];
    // No entry is selected for these drags: the words follow from the list that is dragged and the
    // place under the pointer.
    const struct {
        const char* what;
        forms::Control* source;
        forms::Control* target;
        QString hint;
    } cases[] = {
        {"files over a page", &form.FileList[files], &page, item},
        {"files over the Stored Section", &form.FileList[files], &form.AllStoredTray, item},
        {"files over the ActiveStack", &form.FileList[files], &form.AllActiveTray, noStored},
        {"folders of a folder box over a page", &form.FolderList[files], &page, ""},
        {"Fancy kinds over a page", &form.FolderList[fancy], &page, item},
        {"Fancy kinds over the ActiveStack", &form.FolderList[fancy], &form.AllActiveTray, noStored},
        {"running programs over a page", &form.FolderList[running], &page, item},
        {"running programs over the Stored Section", &form.FolderList[running], &form.AllStoredTray, pageOnly},
        {"running programs over the ActiveStack", &form.FolderList[running], &form.AllActiveTray, pageOnly},
        {"a box over a page", &form.Boxx[files], &page, boxButton},
        {"a box over the Stored Section", &form.Boxx[running], &form.AllStoredTray, boxButton},
        {"a box over the ActiveStack", &form.Boxx[fancy], &form.AllActiveTray, boxButton},
        {"a box over a button of the Stored Section", &form.Boxx[files], &stored, boxButton},
        {"a box over a button of the ActiveStack", &form.Boxx[files], &grouper, boxButton},
        {"files over a button of the ActiveStack", &form.FileList[files], &grouper, noStored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A mark that no hint equals. Where the expected hint is empty, it shows that the drag
        // cleared the caption and did not merely leave it alone.
        form.InfoCaption.setCaption(QStringLiteral("-"));
        // Entries over a page pop the PageMenu over it.
        pages::SetVisPageMenu(form, false);
        c.source->Drag(forms::vbBeginDrag);
        input.move(*c.target, QPointF(300, 15));
        EXPECT_EQ(form.InfoCaption.Caption(), c.hint);
        // Cancelled, not dropped, so no button is made and the next case starts with no drag under
        // way.
        c.source->Drag(forms::vbCancelDrag);
    }

    // The new-box icon names the current box's root, cut to fit in the
    // middle, and the template's "Empty Box" when there is none.
    const QString prefix =
        QStringLiteral("Drop here to create a Clone Box Button which can be used to quickly create a new \"");
    const QString longRoot = folder.path() + QStringLiteral("/a/rather/long/folder/path/to/name/in/the/hint/line/"
                                                            "which/goes/on/and/on/beyond/four/hundred/pixels");
    // Just the tag is changed, and no such folder exists: the hint is built from the root's text.
    form.BoxxTitleText[files].Tag = longRoot;
    boxes::SetCurrentBoxx(form, files);
    // Returns the name between the quotes of the hint. The prefix ends with the opening quote, and
    // the six characters cut from the end are the closing quote, a space, "box" and the full stop.
    // The drag is cancelled again, so the lambda can be called repeatedly.
    const auto rootNamed = [&] {
        form.ppIconn.Drag(forms::vbBeginDrag);
        input.move(page, QPointF(300, 15));
        const QString hint = form.InfoCaption.Caption();
        form.ppIconn.Drag(forms::vbCancelDrag);
        EXPECT_TRUE(hint.startsWith(prefix) && hint.endsWith(QStringLiteral("\" box."))) << qPrintable(hint);
        return hint.mid(prefix.size()).chopped(6);
    };
    const QString cut = rootNamed();
    // The exact length of the cut is left open. Dots, a shorter text and the first and last
    // characters of the root together show that the middle was taken out.
    EXPECT_TRUE(cut.contains(QStringLiteral("...")) && cut.size() < longRoot.size()) << qPrintable(cut);
    EXPECT_EQ(cut.front(), longRoot.front());
    EXPECT_EQ(cut.back(), longRoot.back());
    // With "0" here there is no current box to name.
    form.NewBoxxBut.Tag = QStringLiteral("0");
    EXPECT_EQ(rootNamed(), QStringLiteral("Empty Box"));
}

} // namespace
