/*
 * Drives the page with simulated pointer moves and clicks, and checks that the words InfoCaption
 * shows over a part agree with what a click there then does. BoxParts opens the first start's
 * page, and ActionBox builds on it by opening an action box in one of three ways. The tests walk
 * tables and build a fresh fixture for each row, so a click in one row can't disturb the next.
 * Within a row the order matters: the pointer first rests on the web button, so that the words
 * read next can't be left over from the part itself, and they are read before the click changes
 * anything.
 */
#include "window/FirstStartFixture.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxSize.h"
#include "boxes/FolderBoxxLayout.h"
#include "boxes/MenuBar.h"
#include "core/BoxxModel.h"
#include "core/TagChain.h"
#include "forms/InputRouter.h"
#include "forms/ListView.h"
#include "forms/Units.h"
#include "support/PageInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

using forms::Px;

// The first start's page, the pointer on the web button.
struct BoxParts : FirstStart {
    BoxParts() : FirstStart({1138, 620}) { form.Show(); }

    // Looks a box up by the Tag of its title, not by its caption. Index 0 is passed over in the
    // search, which frees 0 to mean that no box has this root; the first test asserts a positive
    // index before using it.
    int box(QStringView root) const
    {
        for (int i : form.Boxx.indices())
            if (i > 0 && form.BoxxTitleText[i].Tag == root)
                return i;
        return 0;
    }
    int web() const { return ButtonNamed(form, u"Example Web Site"); }
    QString hint() const { return form.InfoCaption.Caption(); }
    // There is one frame to look at, butbord[1], and its Tag names the tray it surrounds. If web()
    // is 7, the Tag must read ButtTray7; testing Visible() alone would also accept a frame round
    // some other button.
    bool webFramed() const
    {
        return form.butbord[1].Visible() && form.butbord[1].Tag == QStringLiteral("ButtTray%1").arg(web());
    }
};

// One row of the first test. The control and the position are functions because each row gets its
// own form: they can be resolved only once that form exists and its box has been prepared.
struct Part {
    const char* what;
    const char* root;
    // Before the pointer comes: the box made current by a click on its title.
    bool current;
    std::function<forms::Control&(core::BaseForm&, int)> control;
    std::function<QPointF(const forms::Control&)> at;
};

QPointF Centre(const forms::Control& c) { return {c.Width() / 2, c.Height() / 2}; }

// What a click on the part did, by what its hint said it would do.
void ExpectTheClickDoesWhatTheHintSaid(BoxParts& t, int i, const forms::Control& part, const QString& said,
                                       bool wasCompressed)
{
    // When the hint counts items, the part under the pointer must itself be the list, and the
    // reference cast throws if it isn't. For other hints FolderList[i] merely gives the reference
    // something to bind to; its count isn't read.
    const auto& list = dynamic_cast<const forms::ListView&>(
        said.startsWith(u"This box currently lists", Qt::CaseInsensitive) ? part : t.form.FolderList[i]);
    const bool compresses = said.startsWith(u"Click to compress or uncompress box");
    // Two booleans compared with != act as a toggle. A compress hint over an open box gives true
    // != false, so compressed is expected; any other hint gives false != wasCompressed, so the
    // state must stay as it was.
    EXPECT_EQ(boxes::IsBoxxCompressed(t.form, i), compresses != wasCompressed);
    if (compresses)
        return;
    // The hint picks the check, so a hint that matches none of these openings ends in a failure
    // instead of passing unnoticed. In the counting case the number is searched for with a space
    // on both sides, so a count of 2 isn't found inside 12.
    if (said.startsWith(u"Click to drag Box") || said.startsWith(u"Click to make this the current box"))
        EXPECT_EQ(core::CurrentBoxx(t.form), i);
    else if (said.startsWith(u"Click to select which items to view in this box"))
        EXPECT_TRUE(t.form.ItemsPanel.Visible() && t.form.ItemsPanel.Tag == QString::number(i));
    else if (said.startsWith(u"This box currently lists", Qt::CaseInsensitive))
        EXPECT_TRUE(said.contains(QStringLiteral(" %1 ").arg(list.ListItems().Count())));
    else if (said.startsWith(u"Drag edge to resize"))
        EXPECT_EQ(core::CurrentBoxx(t.form), i);
    else
        ADD_FAILURE() << "a hint no click here answers: " << qPrintable(said);
}

// For each part: hover the web button, hover the part, read the hint, click, and compare the
// outcome with the hint. The button's frame must vanish when the pointer reaches the part and
// return when the pointer does.
TEST(BoxPartHints, FromAButtonEachPartOfABoxSaysWhatItsClickDoesAndTheButtonsFrameGoes)
{
    const auto title = [](core::BaseForm& f, int i) -> forms::Control& { return f.BoxxTitleText[i]; };
    const auto titleBar = [](core::BaseForm& f, int i) -> forms::Control& { return f.BoxxTitleTray[i]; };
    const auto caption = [](core::BaseForm& f, int i) -> forms::Control& { return f.BoxxMenuBar_text[i]; };
    const auto icon = [](core::BaseForm& f, int i) -> forms::Control& { return f.BoxxMenuBar_ico[i]; };
    const auto arrow = [](core::BaseForm& f, int i) -> forms::Control& { return f.BoxxMenuBar_img[i]; };
    const auto frame = [](core::BaseForm& f, int i) -> forms::Control& { return f.Boxx[i]; };
    const auto folders = [](core::BaseForm& f, int i) -> forms::Control& { return f.FolderList[i]; };
    const auto tray = [](core::BaseForm& f, int i) -> forms::Control& { return f.BoxxTray[i]; };
    const auto files = [](core::BaseForm& f, int i) -> forms::Control& { return f.FileList[i]; };
    // Where the title strip, once over the bar, compresses the box.
    const auto compressing = [](const forms::Control& c) { return QPointF(c.Width() * 3 / 8, c.Height() / 2); };
    // One pixel inside the control at half height, so that the pointer meets the frame's edge and
    // not what lies further in.
    const auto leftEdge = [](const forms::Control& c) { return QPointF(Px(1), c.Height() / 2); };
    // One pixel in from the bottom right corner, where the tray isn't covered by its list.
    const auto trayRight = [](const forms::Control& c) { return QPointF(c.Width() - Px(1), c.Height() - Px(1)); };
    // No expected words stand in this table. A row says only which box, which state and which
    // point; the hint found there decides what the click is held to. An empty root selects the
    // folder box made for the row.
    const Part parts[] = {
        {"title, box not current", "Fancy Buttons", false, title, Centre},
        {"title, box current", "Fancy Buttons", true, title, Centre},
        {"title bar, box current", "Running Programs", true, titleBar, compressing},
        {"title bar, box not current", "Running Programs", false, titleBar, compressing},
        {"menu bar caption", "Fancy Buttons", false, caption, Centre},
        {"menu bar icon", "Fancy Buttons", false, icon, Centre},
        {"menu bar arrow", "Running Programs", false, arrow, Centre},
        {"frame, left edge", "Fancy Buttons", false, frame, leftEdge},
        {"frame, left edge", "Running Programs", false, frame, leftEdge},
        {"folder list", "Fancy Buttons", false, folders, Centre},
        {"folder list", "Running Programs", false, folders, Centre},
        {"tray below its list", "Fancy Buttons", false, tray, trayRight},
        {"file list", "", false, files, Centre},
    };
    for (const Part& p : parts) {
        SCOPED_TRACE(std::string(*p.root ? p.root : "a folder box") + ": " + p.what);
        BoxParts t;
        // Where no root is named: a folder box with one file, made last.
        QTemporaryDir dir;
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. It has to exist before the tree is handed to the fake file system and
        // the box is made from it.
        QFile(dir.filePath(QStringLiteral("a.txt"))).open(QIODevice::WriteOnly);
        t.os.files.addRealTree(dir.path());
        if (!*p.root) {
            ASSERT_TRUE(boxes::NewBoxxForPath(t.form, dir.path(), 300, 300));
        }
        const int i = *p.root ? t.box(QString::fromLatin1(p.root)) : t.form.NewBoxxIdx;
        ASSERT_GT(i, 0);
        ASSERT_GT(t.web(), 0);
        // A row that wants the box not current clicks only if the box is current at this point.
        // The click goes to the title of Fancy Buttons, or to that of Running Programs when Fancy
        // Buttons is the box under test, so it can't land on the same box again.
        if (p.current) {
            t.input.click(t.form.BoxxTitleText[i]);
            ASSERT_EQ(core::CurrentBoxx(t.form), i);
        } else if (core::CurrentBoxx(t.form) == i) {
            t.input.click(
                t.form.BoxxTitleText[t.box(i == t.box(u"Fancy Buttons") ? u"Running Programs" : u"Fancy Buttons")]);
        }
        forms::Control& part = p.control(t.form, i);
        // Worked out after the preparing clicks, from the size the part has by then.
        const QPointF at = p.at(part);

        t.input.move(t.form.ButtTray[t.web()]);
        const QString webHint = t.hint();
        // Asserted first because the later check that the frame is hidden would prove nothing if
        // it had never been shown.
        ASSERT_TRUE(t.webFramed());
        t.input.move(part, at);
        const QString said = t.hint();
        EXPECT_NE(said, webHint);
        EXPECT_FALSE(t.form.butbord[1].Visible());
        // Taken between the hint and the click, since the click may flip it and the check needs
        // the state from before.
        const bool wasCompressed = boxes::IsBoxxCompressed(t.form, i);
        t.input.click(part, at);
        ExpectTheClickDoesWhatTheHintSaid(t, i, part, said, wasCompressed);
        // The frame comes back with the pointer.
        t.input.move(t.form.ButtTray[t.web()]);
        EXPECT_TRUE(t.webFramed());
        EXPECT_EQ(t.hint(), webHint);
    }
}

} // namespace

namespace {

// A folder box's arrows: over each, in each state of the folder part, the
// InfoBar says what its click does; the click does that, and the arrow, in
// its new place, says what the next click does.
TEST(BoxPartHints, EachFolderArrowSaysWhatItsClickDoesInEachStateOfTheFolderPart)
{
    using State = core::FolderPartState;
    const char* const showBoth = "Click to show the folder history and the folder list.";
    const char* const showHist = "Click to show the folder history.";
    const char* const showList = "Click to show the folder list.";
    const char* const extendList = "Click to extend the folder list.";
    const char* const hideList = "Click to hide the folder list.";
    const char* const hideBoth = "Click to hide the folder list and the folder history.";
    const char* const hideHist = "Click to hide the folder history.";
    // A row reaches its state by clicking the arrows in before, then checks one arrow: its words,
    // the state after its click, and its words afterwards. In the row with {1, 0}, the left arrow
    // opens the collapsed part, the drag shortens the list, and a further left click extends it
    // again, after which the same arrow offers to hide the list. Without sub-folders there is only
    // the history to show, so both arrows carry the same words and Open is reached with the
    // history alone.
    const struct {
        const char* what;
        bool subFolders;
        std::vector<int> before; // arrows clicked from collapsed to reach the state, 0 the splitter dragged up
        int arrow;
        const char* words;
        State after;
        const char* next;
    } rows[] = {
        {"collapsed, left arrow", true, {}, 1, showBoth, State::Open, hideList},
        {"collapsed, right arrow", true, {}, 2, showBoth, State::Open, hideBoth},
        {"open, left arrow", true, {1}, 1, hideList, State::ListHidden, showList},
        {"open, right arrow", true, {1}, 2, hideBoth, State::Collapsed, showBoth},
        {"open, the list cut short, left arrow", true, {1, 0}, 1, extendList, State::Open, hideList},
        {"open, the list cut short, right arrow", true, {1, 0}, 2, hideList, State::ListHidden, hideHist},
        {"list hidden, left arrow", true, {1, 1}, 1, showList, State::Open, hideList},
        {"list hidden, right arrow", true, {1, 1}, 2, hideHist, State::Collapsed, showBoth},
        {"no sub-folders, collapsed, left arrow", false, {}, 1, showHist, State::Open, hideHist},
        {"no sub-folders, collapsed, right arrow", false, {}, 2, showHist, State::Open, hideHist},
        {"no sub-folders, history shown, left arrow", false, {1}, 1, hideHist, State::Collapsed, showHist},
        {"no sub-folders, history shown, right arrow", false, {1}, 2, hideHist, State::Collapsed, showHist},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        BoxParts t;
        QTemporaryDir dir;
        QFile(dir.filePath(QStringLiteral("a.txt"))).open(QIODevice::WriteOnly);
        // The sub-folders must be on disk before addRealTree and NewBoxxForPath run, because their
        // presence decides which set of words the arrows use.
        if (row.subFolders) {
            for (const char* sub : {"x", "y", "z"})
                ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(sub)));
        }
        t.os.files.addRealTree(dir.path());
        ASSERT_TRUE(boxes::NewBoxxForPath(t.form, dir.path(), 300, 300));
        const int i = t.form.NewBoxxIdx;
        const auto arrow = [&t, i](int n) -> forms::Image& { return n == 1 ? t.form.BoxxArr1[i] : t.form.BoxxArr2[i]; };
        // Brings the new box to the collapsed state whatever it opened with; the clicks listed in
        // before are counted from there.
        boxes::HideFolderListAndHist(t.form, i);
        for (int n : row.before) {
            if (n) {
                t.input.click(arrow(n));
                continue;
            }
            // The splitter is a drawn line, so the pointer input goes to the tray that holds it,
            // at the line's middle point.
            const forms::Line& splitter = t.form.drag1[i];
            const QPointF grip((splitter.X1() + splitter.X2()) / 2, splitter.Y1());
            forms::PictureBox& tray = t.form.BoxxTray[i];
            t.input.press(tray, grip);
            // Y grows downwards, so subtracting 10 pixels drags the splitter up and shortens the
            // list above it.
            t.input.move(tray, grip - QPointF(0, Px(10)));
            t.input.release(tray, grip - QPointF(0, Px(10)));
            // Proves that the drag took hold. With the list still at its full height the arrows
            // would offer to hide it, and the row would be testing a different state.
            ASSERT_FALSE(boxes::IsFolderListAtMax(t.form, i));
        }
        t.input.move(t.form.ButtTray[t.web()]);
        t.input.move(arrow(row.arrow));
        EXPECT_EQ(t.hint().toStdString(), row.words);
        t.input.click(arrow(row.arrow));
        EXPECT_EQ(boxes::FolderPartStateOf(t.form, i), row.after);
        // Leaving for the button and coming back makes this a new hover, so the words belong to
        // the state after the click and to the place where the arrow now stands.
        t.input.move(t.form.ButtTray[t.web()]);
        t.input.move(arrow(row.arrow));
        EXPECT_EQ(t.hint().toStdString(), row.next);
    }
}

} // namespace

namespace {

// The middle of entry n's row of a list, in its twips.
QPointF EntryRow(int n)
{
    // Entries count from 1, and subtracting 0.5 aims at the middle of a row: entry 1 lies half a
    // row below the header, entry 2 one and a half rows below it.
    const double row = forms::ListView::RowPixels * Px();
    return {Px(30), forms::ListView::HeaderPixels * Px() + (n - 0.5) * row};
}

int SelectedEntries(const forms::ListView& list)
{
    int n = 0;
    for (const auto& entry : list.ListItems())
        n += entry->Selected();
    return n;
}

// Where an action box is opened from, as a user opens it: two files of a
// folder box (a Stored Action box without "Remove Button"), two windows of
// the Running Programs box, or the copy of a window's active button dragged
// onto the page (an Active Action box with "Remove Button").
enum class From { FolderFiles, RunningPrograms, PageCopy };

// Opens an action box while constructing and keeps its index in lidx. The checks in here are
// EXPECT, since gtest's ASSERT returns from the function and can't be used in a constructor; the
// test therefore asserts a positive lidx itself before going on.
struct ActionBox : BoxParts {
    // A member, so that the files outlive the constructor and are removed together with the
    // fixture.
    QTemporaryDir dir;
    int lidx = 0;
    int copy = 0; // the active button's copy on the page

    explicit ActionBox(From from)
    {
        if (from == From::FolderFiles) {
            for (const char* name : {"a.txt", "b.txt"})
                QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
            os.files.addRealTree(dir.path());
            EXPECT_TRUE(boxes::NewBoxxForPath(form, dir.path(), 300, 300));
            openFromList(form.FileList[form.NewBoxxIdx]);
        } else if (from == From::RunningPrograms) {
            os.windows.open(101, QStringLiteral("xterm 1"));
            os.windows.open(102, QStringLiteral("xterm 2"));
            // Gives timed work a chance to bring both windows into the list before openFromList
            // expects two entries there.
            services.clock.advance(300);
            openFromList(form.FolderList[box(u"Running Programs")]);
        } else {
            os.windows.open(101, QStringLiteral("xterm 1"));
            services.clock.advance(300);
            copy = dragActiveButtonOntoThePage();
            EXPECT_GT(copy, 0);
            // The right click on the copy, not on the active button it came from, is what yields
            // the box with Remove Button; the visibility check below confirms that this kind of
            // box was opened.
            input.click(form.ButtIcon[copy], std::nullopt, forms::vbRightButton);
            services.clock.advance(300);
            lidx = form.NewBoxxIdx;
            EXPECT_TRUE(form.AAB_Rem[lidx].Visible());
        }
        // entries() chooses its list by this kind, so a wrong kind would send the list rows to the
        // wrong control.
        EXPECT_EQ(core::BoxxKindOf(form, lidx),
                  from == From::FolderFiles ? core::KindStoredAction : core::KindActiveAction);
        // The rows go on reading this box after their click, and some hover it a second time, so
        // it has to stay open.
        form.CloseBoxx[lidx].setValue(forms::vbUnchecked);
    }
    // Selects both entries before the right click, so the action box opens for the two of them and
    // not only for the row under the pointer. Its index is read after the clock has moved on.
    void openFromList(forms::ListView& list)
    {
        EXPECT_EQ(list.ListItems().Count(), 2);
        for (const auto& entry : list.ListItems())
            entry->setSelected(true);
        input.click(list, EntryRow(1), forms::vbRightButton);
        services.clock.advance(300);
        lidx = form.NewBoxxIdx;
    }
    // Returns the index of the button that the drop created, or 0 if none appeared. The new button
    // is recognised by comparing the indices from before and after, so nothing is assumed about
    // which index it receives.
    int dragActiveButtonOntoThePage()
    {
        const std::vector<int> before = form.ButtTray.indices();
        // The chain in the tray's Tag lists the active buttons, and the first one is dragged. An
        // empty chain yields 0 here, because value(0) falls back to an empty entry.
        forms::PictureBox& icon = form.ButtIcon[core::ChainItems(form.AllActiveTray.Tag).value(0).toInt()];
        const QPointF grab(icon.Width() / 2, icon.Height() / 2);
        input.move(icon, grab);
        input.press(icon, grab);
        // A short move with the button held comes before the jump to the page, so that the drag
        // starts on the icon itself.
        input.move(icon, grab + QPointF(Px(5), Px(5)));
        input.move(page(), QPointF(Px(20), Px(300)));
        input.release(page(), QPointF(Px(20), Px(300)));
        for (int i : form.ButtTray.indices())
            if (std::find(before.begin(), before.end(), i) == before.end())
                return i;
        return 0;
    }
    forms::ListView& entries()
    {
        return core::BoxxKindOf(form, lidx) == core::KindStoredAction ? form.FileList[lidx] : form.FolderList[lidx];
    }
};

// Each part of an action box that wrote no words: coming from a button, the
// InfoBar says what a click there does, or its resting words where a click
// does nothing; the click does what the words said, and the part then says
// what the next click does.
TEST(BoxPartHints, EachPartOfAnActionBoxSaysWhatItsClickDoes)
{
    // Caption() returns the raw text, in which a doubled ampersand stands for a single one on
    // screen, so both belong in the comparison.
    const std::string resting = "InfoBar && CommandLine ItemFind";
    const auto nothing = [](ActionBox&) {};
    const auto listEntry = [](ActionBox& t) -> std::pair<forms::Control*, QPointF> {
        return {&t.entries(), EntryRow(1)};
    };
    // The box opens with two entries selected; a plain click on one row must leave just that one.
    const auto oneSelected = [](ActionBox& t) { EXPECT_EQ(SelectedEntries(t.entries()), 1); };
    // For parts where a click does nothing: the box still exists, is still current, and both
    // entries are still selected.
    const auto unchanged = [](ActionBox& t) {
        EXPECT_TRUE(t.form.Boxx.exists(t.lidx));
        EXPECT_EQ(core::CurrentBoxx(t.form), t.lidx);
        EXPECT_EQ(SelectedEntries(t.entries()), 2);
    };
    // Builds the check for either outcome. Both windows are looked at, because the action applies
    // to the whole selection and not just to its first entry.
    const auto onTop = [](bool on) {
        return [on](ActionBox& t) {
            EXPECT_EQ(t.os.windows.onTop.contains(101), on);
            EXPECT_EQ(t.os.windows.onTop.contains(102), on);
        };
    };
    // Left of the rows, between the first two.
    const auto activeTray = [](ActionBox& t) -> std::pair<forms::Control*, QPointF> {
        // The height is halfway between the first row's bottom and the second row's top. With a
        // top of 300, a height of 200 and the next top at 520, that is (300 + 200 + 520) / 2 =
        // 510, which touches neither label and so hits the tray.
        const forms::Label& first = t.form.AAB_Alw[t.lidx];
        return {&t.form.AABTray[t.lidx],
                QPointF(first.Left() / 2, (first.Top() + first.Height() + t.form.AAB_NAlw[t.lidx].Top()) / 2)};
    };
    const auto otherBoxCurrent = [](ActionBox& t) { t.input.click(t.form.BoxxTitleText[t.box(u"Fancy Buttons")]); };
    // The functions run in the order prepare, part, clicked, all on the row's own ActionBox. The
    // Don't Keep row prepares by clicking Keep Always on Top first; otherwise its expected result,
    // neither window on top, would hold even if the click did nothing.
    const struct {
        const char* what;
        From from;
        std::function<void(ActionBox&)> prepare;
        std::function<std::pair<forms::Control*, QPointF>(ActionBox&)> part;
        std::string words;
        std::function<void(ActionBox&)> clicked;
        std::string next; // the words after the click, "" where the click took the part away
    } rows[] = {
        {"a Stored Action box's list", From::FolderFiles, nothing, listEntry,
         "Click to select the items the actions below act on / This box currently lists 2 items", oneSelected,
         "Click to select the items the actions below act on / This box currently lists 2 items"},
        {"a Stored Action box's tray", From::FolderFiles, nothing,
         [](ActionBox& t) -> std::pair<forms::Control*, QPointF> {
             return {&t.form.SABTray[t.lidx], QPointF(Px(1), Px(1))};
         },
         resting, unchanged, resting},
        {"a Stored Action box's Copy to field", From::FolderFiles, nothing,
         [](ActionBox& t) -> std::pair<forms::Control*, QPointF> {
             forms::Control& field = t.form.SAB_CopToDD[t.lidx];
             return {&field, Centre(field)};
         },
         "Select or enter a destination below then press this button to copy the file to that location.", unchanged,
         "Select or enter a destination below then press this button to copy the file to that location."},
        {"an Active Action box's list", From::RunningPrograms, nothing, listEntry,
         "Click to select the items the actions below act on / This Box currently lists 2 items.", oneSelected,
         "Click to select the items the actions below act on / This Box currently lists 2 items."},
        {"an Active Action box's Keep Always on Top", From::RunningPrograms, nothing,
         [](ActionBox& t) -> std::pair<forms::Control*, QPointF> {
             forms::Control& row = t.form.AAB_Alw[t.lidx];
             return {&row, Centre(row)};
         },
         "Click to keep the selected program(s) always on top.", onTop(true),
         "Click to keep the selected program(s) always on top."},
        {"an Active Action box's Don't Keep Always on Top", From::RunningPrograms,
         [](ActionBox& t) { t.input.click(t.form.AAB_Alw[t.lidx]); },
         [](ActionBox& t) -> std::pair<forms::Control*, QPointF> {
             forms::Control& row = t.form.AAB_NAlw[t.lidx];
             return {&row, Centre(row)};
         },
         "Click to no longer keep the selected program(s) always on top.", onTop(false),
         "Click to no longer keep the selected program(s) always on top."},
        {"an Active Action box's tray, the box current", From::RunningPrograms, nothing, activeTray, resting, unchanged,
         resting},
        {"an Active Action box's tray, another box current", From::RunningPrograms, otherBoxCurrent, activeTray,
         "Click to make this the current box.", [](ActionBox& t) { EXPECT_EQ(core::CurrentBoxx(t.form), t.lidx); },
         resting},
        {"an Active Action box's Remove Button", From::PageCopy, nothing,
         [](ActionBox& t) -> std::pair<forms::Control*, QPointF> {
             forms::Control& row = t.form.AAB_Rem[t.lidx];
             return {&row, Centre(row)};
         },
         "Click to remove only the button(s) associated with the selected item(s) (the program is not closed).",
         [](ActionBox& t) {
             EXPECT_FALSE(t.form.ButtTray.exists(t.copy));
             using Request = platform::FakeDesktopWindows::Request;
             // Removing a button must leave its program running, so the copy has to be gone while
             // the fake desktop has received no request to close window 101.
             const Request close{platform::FakeDesktopWindows::Action::Close, 101};
             EXPECT_EQ(std::count(t.os.windows.requests.begin(), t.os.windows.requests.end(), close), 0);
         },
         ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ActionBox t(row.from);
        ASSERT_GT(t.lidx, 0);
        row.prepare(t);
        const auto [part, at] = row.part(t);
        t.input.move(t.form.ButtTray[t.web()]);
        t.input.move(*part, at);
        forms::InputRouter& router = t.app.input();
        // Makes sure that the pointer really is over the intended control. If something else
        // covered that point, the words and the click would belong to the covering control, and
        // the row would blame the wrong part.
        ASSERT_EQ(router.hitTestScreen(router.pointer()).control, part);
        EXPECT_EQ(t.hint().toStdString(), row.words);
        t.input.click(*part, at);
        // Lets work that the click put off finish before its result is examined.
        t.services.clock.advance(300);
        row.clicked(t);
        // The click has removed the part, so there is nothing left to hover a second time.
        if (row.next.empty())
            continue;
        // Past the stay of a message the click left.
        t.services.clock.advance(t.form.Timer4title.Interval() + 100);
        t.input.move(t.form.ButtTray[t.web()]);
        t.input.move(*part, at);
        EXPECT_EQ(t.hint().toStdString(), row.next);
    }
}

} // namespace
