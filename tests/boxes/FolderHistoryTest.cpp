/*
 * Exercises the folder history of a folder box: the column of entries, a picture and a label
 * apiece, that leads from the root to the folder shown. The Tag of FoldHistTray lists the entries'
 * indexes in order, the Tag of BoxxMenuBar_base holds the last one, and a label's Tag holds the
 * path its entry stands for. Some tests place and cut entries directly; the others drive the wired
 * form with the pointer and read the outcome from these Tags and from the box's root in
 * BoxxTitleText.
 */
#include "FolderBrowseFixture.h"

#include "boxes/Boxes.h"
#include "boxes/FolderHistory.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/IndexAllocation.h"

#include <QPointF>

using FolderHistory = FolderBrowseFixture;

namespace {

// Entry fidx of box lidx's history, placed after the box's last one.
void place(core::BaseForm& form, int lidx, int fidx, const QString& name, bool first = false)
{
    // FolderHistPlace takes the new entry's index from NewFidx, so this must be set before the
    // call.
    form.NewFidx = fidx;
    boxes::FolderHistPlace(form, lidx, name, first, QStringLiteral("/") + name + u'/');
}

} // namespace

// Each entry sits one picture lower and a third of a picture further right.
TEST_F(FolderHistory, EntriesStepDownAndRightAndTheTrayEndsBelowTheLast)
{
    const int lidx = folderBox(QStringLiteral("Empty Box"));
    // Index "0" names no entry and clears the whole history, so the entries placed next are the
    // only ones.
    boxes::Unload_FoldHist(form, QStringLiteral("0"), lidx);
    place(form, lidx, 1, QStringLiteral("/"), true);
    place(form, lidx, 2, QStringLiteral("Users"));
    place(form, lidx, 3, QStringLiteral("Bob"));
    // In twips: a step is 80 right and 240 down, so the third picture lies at 30 + 2 * 80 = 190
    // and 2 * 240 = 480. A label lies 270 right of its picture and 30 below its top.
    const QList<QPointF> pictures{{30, 0}, {110, 240}, {190, 480}};
    const QList<QPointF> labels{{300, 30}, {380, 270}, {460, 510}};
    for (int f = 1; f <= 3; ++f) {
        EXPECT_EQ(QPointF(form.FoldHist_Pic[f].Left(), form.FoldHist_Pic[f].Top()), pictures[f - 1]);
        EXPECT_EQ(QPointF(form.FoldHist_text[f].Left(), form.FoldHist_text[f].Top()), labels[f - 1]);
    }
    EXPECT_EQ(form.FoldHistTray[lidx].Tag, QStringLiteral(",1,2,3"));
    EXPECT_EQ(form.BoxxMenuBar_base[lidx].Tag, QStringLiteral("3"));
    // Placing entries is not relied on to size the tray; the height is set here from the last
    // entry, whose label's bottom plus 4 pixels is the tray's end.
    boxes::SetFoldHistHeight(form, lidx, 3);
    const forms::Label& bob = form.FoldHist_text[3];
    EXPECT_EQ(form.FoldHistTray[lidx].Height(), bob.Top() + bob.Height() + forms::Px(4));
}

// An index is matched whole: entry 11 is not taken for entry 1.
TEST_F(FolderHistory, CuttingAfterAnEntryRemovesOnlyTheEntriesBelowIt)
{
    const int lidx = folderBox(QStringLiteral("Empty Box"));
    boxes::Unload_FoldHist(form, QStringLiteral("0"), lidx);
    // Placed as 11, 1, 5 so that a plain search for ",1" would already hit entry 11. Order in the
    // tray decides what is cut, not the number: 5 goes because it follows 1, and 11 stays because
    // it precedes it.
    place(form, lidx, 11, QStringLiteral("x"), true);
    place(form, lidx, 1, QStringLiteral("y"));
    place(form, lidx, 5, QStringLiteral("z"));
    boxes::Unload_FoldHist(form, QStringLiteral("1"), lidx);
    EXPECT_EQ(form.FoldHistTray[lidx].Tag, QStringLiteral(",11,1"));
    EXPECT_FALSE(form.FoldHist_text.exists(5));
    EXPECT_TRUE(form.FoldHist_text.exists(11));
    EXPECT_EQ(form.BoxxMenuBar_base[lidx].Tag, QStringLiteral("1"));
    boxes::Unload_FoldHist(form, QStringLiteral("0"), lidx);
    EXPECT_TRUE(form.FoldHistTray[lidx].Tag.isEmpty());
    EXPECT_FALSE(form.FoldHist_text.exists(11));
}

TEST_F(FolderHistory, ClickingAnEntryGoesBackToItsFolder)
{
    const int lidx = folderBox(top + QStringLiteral("a/b/"));
    const QStringList entries = form.FoldHistTray[lidx].Tag.split(u',', Qt::SkipEmptyParts);
    // The last entry is b, the folder shown, so the one before it is a.
    const int a = entries[entries.size() - 2].toInt();
    const double trayBefore = form.FoldHistTray[lidx].Height();

    input.click(form.FoldHist_text[a]);
    EXPECT_EQ(history(lidx), historyOf(top + QStringLiteral("a/")));
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, top + QStringLiteral("a/"));
    // Hidden folders are listed too. The files counted next are notes.txt, xray.txt and [notes].
    EXPECT_EQ(texts(form.FolderList[lidx]), (QStringList{QStringLiteral(".hidden"), QStringLiteral("b")}));
    EXPECT_EQ(form.FileList[lidx].ListItems().Count(), 3);
    // The clicked entry keeps its index and is now the last one, so the tray must end 4 pixels
    // below its label.
    const forms::Label& label = form.FoldHist_text[a];
    EXPECT_EQ(form.FoldHistTray[lidx].Height(), label.Top() + label.Height() + forms::Px(4));
    EXPECT_LT(form.FoldHistTray[lidx].Height(), trayBefore);

    // The picture answers as its entry does; a press elsewhere does not count.
    const int root = entries.first().toInt();
    input.press(form.FoldHist_Pic[root]);
    input.release(form.FoldHist_Pic[root]);
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, QStringLiteral("/"));
    EXPECT_EQ(form.FoldHistTray[lidx].Tag, u',' + QString::number(root));
}

TEST_F(FolderHistory, TheEmptyTrayRelistsTheFolderWithItsListHidden)
{
    const int lidx = folderBox(top + QStringLiteral("a/"));
    forms::PictureBox& tray = form.FoldHistTray[lidx];
    // The point is 30 twips in from the lower right corner, clear of the entries, so the tray
    // itself gets the click. The folder list, shown by folderBox, is filled again with .hidden and
    // b but ends hidden.
    input.click(tray, QPointF(tray.Width() - 30, tray.Height() - 30));
    EXPECT_EQ(history(lidx), historyOf(top + QStringLiteral("a/")));
    EXPECT_EQ(form.FolderList[lidx].ListItems().Count(), 2);
    EXPECT_FALSE(form.FolderList[lidx].Visible());
}

// Dragged onto a page's Button Section an entry becomes a folder button.
TEST_F(FolderHistory, AnEntryDraggedOutBecomesAFolderButton)
{
    const int lidx = folderBox(top + QStringLiteral("a/b/"));
    const QStringList entries = form.FoldHistTray[lidx].Tag.split(u',', Qt::SkipEmptyParts);
    forms::Label& a = form.FoldHist_text[entries[entries.size() - 2].toInt()];
    // Buttons present before the drag are marked, so newButtons reports only what the drag makes.
    markSeen();
    input.press(a, QPointF(30, 30));
    // The pointer has gone 130 - 30 = 100 twips from the press, which is still no drag; one twip
    // more starts it.
    input.move(a, QPointF(130, 30));
    EXPECT_TRUE(newButtons().empty()) << "100 twips do not start a drag";
    input.move(a, QPointF(131, 30));
    input.move(form.SidePanelTray[1], QPointF(600, 900));
    input.release(form.SidePanelTray[1], QPointF(600, 900));
    const std::vector<int> made = newButtons();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(form.ButtIcon[made[0]].Tag, top + QStringLiteral("a/"));
    EXPECT_EQ(form.ButtNickname[made[0]].Tag, QStringLiteral("a"));
    EXPECT_EQ(form.ButtTray[made[0]].Tag, QString::number(core::ClassStored));
    // A drag is not a click: the box still shows the folder it had.
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, top + QStringLiteral("a/b/"));
}

// A path on the clipboard is offered on the history strip of a box that shows
// another folder; a click on the offer makes the box show it.
TEST_F(FolderHistory, TheClipboardsPathIsOfferedOnTheStripAndAClickGoesThere)
{
    forms::PictureBox& offer = form.TextTargetPath[1];
    // The box shows a/ while the first path lacks the final slash, so the two must compare equal
    // without it. The offered case has to stay last, because the steps after the loop use its box
    // and its offer.
    const struct {
        const char* what;
        QString clipboard;
        bool offered;
    } cases[] = {
        {"the box's own folder", top + QStringLiteral("a"), false},
        {"a path that is not there", top + QStringLiteral("gone"), false},
        {"nothing", QString(), false},
        {"another folder, quoted", u'"' + top + QStringLiteral("a/b\""), true},
    };
    int lidx = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The offer is worked out as the pointer comes to a box's strip.
        lidx = folderBox(top + QStringLiteral("a/"));
        services.clipboard.setForeign(c.clipboard);
        forms::PictureBox& strip = form.FoldHistTray[lidx];
        input.move(strip, QPointF(strip.Width() - 30, strip.Height() - 30));
        EXPECT_EQ(offer.Visible(), c.offered);
        // The Tag keeps the clipboard's text as it came, quotes included, and is empty when
        // nothing is offered.
        EXPECT_EQ(offer.Tag, c.offered ? c.clipboard : QString());
    }
    // The offer is a single control, which moves into the tray of the box whose strip the pointer
    // is on.
    EXPECT_EQ(offer.container(), &form.BoxxTray[lidx]);

    input.move(offer);
    EXPECT_EQ(form.InfoCaption.Caption(),
              QStringLiteral("Click to navigate to: \"") + offer.Tag + QStringLiteral("\"."));
    // Dragged along the strip, it lies where it was let go.
    forms::PictureBox& strip = form.FoldHistTray[lidx];
    // This point is measured within the strip, whereas the offer's position is measured within
    // BoxxTray; that is why the strip's Left and Top are added in the check below.
    const QPointF drop(strip.Width() - 400, strip.Height() - 60);
    input.press(offer, QPointF(60, 60));
    input.move(offer, QPointF(300, 60));
    input.move(strip, drop);
    input.release(strip, drop);
    // Less the point it is held by, as the drag keeps it.
    const QPointF grab(form.MouseDownX, form.MouseDownY);
    EXPECT_EQ(QPointF(offer.Left(), offer.Top()), QPointF(strip.Left(), strip.Top()) + drop - grab);
    input.click(offer);
    // The drag has not used up the offer. Going there drops the quotes from the path and ends it
    // in a slash.
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, top + QStringLiteral("a/b/"));
}
