/*
 * Drives the filter field of folder and Running Programs boxes by simulated keys and clicks and
 * checks what the lists, titles and hints show. Files come from a real temporary tree made known
 * to a fake file system, windows from a fake desktop that also records the requests it gets. Both
 * have to be filled before the box is created, as its list is read from them. Each change of the
 * filter's text, by key, paste or setText, lists the items again, so the results can be read at
 * once.
 */
#include "FolderBrowseFixture.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxFilter.h"
#include "boxes/FolderBoxxLayout.h"

#include "forms/KeyCodes.h"

#include <QClipboard>
#include <QGuiApplication>

struct BoxxFilter : FolderBrowseFixture {
    // Empties the filter as a user does: selects its text and deletes it.
    void emptyFilter(forms::TextBox& filter)
    {
        // Ctrl+A selects the filter's text as well as the listed items, so the Backspace that
        // follows deletes all of it.
        input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
        input.key(filter, forms::vbKeyBack);
        // A failed ASSERT in a helper leaves only the helper; the calling test runs on.
        ASSERT_EQ(filter.Text(), QString());
    }
};

namespace {

constexpr int kKeyD = 68;

} // namespace

TEST_F(BoxxFilter, TypingNarrowsTheFilesAndCtrlOrAltDClearsTheFilter)
{
    const int lidx = folderBox(top + QStringLiteral("a/"));
    forms::TextBox& filter = form.Filter[lidx];
    emptyFilter(filter);
    // An empty filter lets every file through. In a Running Programs box it lets none.
    EXPECT_EQ(form.FileList[lidx].ListItems().Count(), 3);
    input.typeText(filter, QStringLiteral("x"));
    EXPECT_EQ(texts(form.FileList[lidx]), QStringList{QStringLiteral("xray.txt")});
    EXPECT_TRUE(form.BoxxTitleText[lidx].Caption().endsWith(QStringLiteral("x")));
    EXPECT_TRUE(form.InfoCaption.Caption().startsWith(QStringLiteral("Click to refresh list / Type a few letters")));

    const struct {
        int shift;
        bool clears;
    } keys[] = {{forms::vbCtrlMask, true}, {forms::vbAltMask, true}, {forms::vbCtrlMask | forms::vbShiftMask, false}};
    // Ctrl or Alt has to be held alone: with Shift added the key clears nothing. The text is set
    // back each time because the round before may have emptied it.
    for (const auto& k : keys) {
        SCOPED_TRACE(k.shift);
        filter.setText(QStringLiteral("x"));
        input.key(filter, kKeyD, k.shift);
        EXPECT_EQ(filter.Text(), k.clears ? QString() : QStringLiteral("x"));
        // Three files again after clearing; otherwise only xray.txt, which the "x" still lets
        // through.
        EXPECT_EQ(form.FileList[lidx].ListItems().Count(), k.clears ? 3 : 1);
    }
}

TEST_F(BoxxFilter, CtrlASelectsEveryListedFileAndEnterTypesNothing)
{
    const int lidx = folderBox(top + QStringLiteral("a/"));
    forms::TextBox& filter = form.Filter[lidx];
    filter.setText(QStringLiteral("*.txt"));
    input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
    int selected = 0;
    // Selected() counts as 0 or 1 here. The pattern lists two of the folder's three files, so 2
    // means that all listed ones are selected.
    for (const auto& item : form.FileList[lidx].ListItems())
        selected += item->Selected();
    EXPECT_EQ(selected, 2);
    input.key(filter, forms::vbKeyReturn);
    EXPECT_EQ(filter.Text(), QStringLiteral("*.txt"));
    // Typing after Ctrl+A replaces the filter, never mixes into it.
    input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
    input.typeText(filter, QStringLiteral("x*"));
    EXPECT_EQ(filter.Text(), QStringLiteral("x*"));
    EXPECT_EQ(texts(form.FileList[lidx]), QStringList{QStringLiteral("xray.txt")});
}

// In a Running Programs box Ctrl+A selects every window listed, and the next
// letters replace the filter's text.
TEST_F(BoxxFilter, CtrlAInARunningProgramsBoxSelectsEveryWindowListed)
{
    // Opened before the box, which lists the windows as they are when it is made.
    os.windows.open(101, QStringLiteral("Inbox - Mail"));
    os.windows.open(102, QStringLiteral("Terminal"));
    const int lidx = box(0, 0, 8000, 5000, core::KindRunning, QStringLiteral("Running Programs"));
    forms::TextBox& filter = form.Filter[lidx];
    input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
    for (const auto& item : form.FolderList[lidx].ListItems())
        EXPECT_TRUE(item->Selected()) << item->Text().toStdString();
    input.typeText(filter, QStringLiteral("te"));
    EXPECT_EQ(filter.Text(), QStringLiteral("te"));
    EXPECT_EQ(texts(form.FolderList[lidx]), QStringList{QStringLiteral("Terminal")});
}

// Enter in a Running Programs box's filter brings the selected window
// forward and types nothing.
TEST_F(BoxxFilter, EnterInARunningProgramsBoxRestoresTheSelectedWindow)
{
    os.windows.open(101, QStringLiteral("Inbox - Mail"));
    os.windows.open(102, QStringLiteral("Terminal"));
    const int lidx = box(0, 0, 8000, 5000, core::KindRunning, QStringLiteral("Running Programs"));
    forms::TextBox& filter = form.Filter[lidx];
    input.click(filter);
    input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
    input.typeText(filter, QStringLiteral("te"));
    ASSERT_EQ(texts(form.FolderList[lidx]), QStringList{QStringLiteral("Terminal")});
    // Down is sent to the filter, yet it selects a row in the list; Enter then acts on that
    // selection.
    input.key(filter, forms::vbKeyDown);
    ASSERT_TRUE(form.FolderList[lidx].ListItems().FindItem(QStringLiteral("Terminal"))->Selected());
    // Drops what opening and selecting may have asked for, so that the comparison below sees
    // Enter's request alone and also fails on a second one.
    os.windows.requests.clear();
    input.key(filter, forms::vbKeyReturn);
    EXPECT_EQ(filter.Text(), QStringLiteral("te"));
    EXPECT_EQ(os.windows.requests, (std::vector<platform::FakeDesktopWindows::Request>{
                                       {platform::FakeDesktopWindows::Action::BringForward, 102}}));
}

TEST_F(BoxxFilter, APressOnTheCoverListsTheFilesAndTakesItAway)
{
    const int lidx = folderBox(top + QStringLiteral("a/"));
    forms::TextBox& filter = form.Filter[lidx];
    // Sets up by hand a folder box that shows no files: the special filter text, an empty list and
    // the cover placed over it.
    filter.setText(boxes::ShowNoFilesText());
    form.FileList[lidx].ListItems().Clear();
    forms::PictureBox& cover = form.ShowFiles[lidx];
    boxes::PlaceShowFiles(form, lidx);
    cover.setVisible(true);

    input.move(cover);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click to show all files / Click with secondary mouse button "
                                                         "to open a folder action box."));
    EXPECT_TRUE(form.ShowFilesText[lidx].font().Underline);

    // The secondary button opens the folder's Available Actions at the press
    // and leaves the cover.
    const QPointF press(300, 450);
    input.click(cover, press, forms::vbRightButton);
    const int actions = form.NewBoxxIdx;
    ASSERT_NE(actions, lidx);
    EXPECT_EQ(form.Boxx[actions].Tag, QStringLiteral("2"));
    // The action box opens level with the pointer: the press, 450 twips down the cover, is added
    // to the tops of the cover and of the folder box.
    EXPECT_DOUBLE_EQ(form.Boxx[actions].Top(), form.Boxx[lidx].Top() + cover.Top() + press.y());
    // The tray's tag names the folder box that its actions work on.
    EXPECT_EQ(form.SABTray[actions].Tag, QString::number(lidx));
    EXPECT_TRUE(cover.Visible());
    EXPECT_EQ(form.FileList[lidx].ListItems().Count(), 0);

    // Above the action box, which now lies over the rest of the cover.
    input.click(cover, QPointF(300, 150));
    // The special text has to give way to a real pattern, or the list would stay empty; "*.*"
    // lists all three files.
    EXPECT_EQ(filter.Text(), QStringLiteral("*.*"));
    EXPECT_FALSE(cover.Visible());
    EXPECT_EQ(form.FileList[lidx].ListItems().Count(), 3);
}

TEST_F(BoxxFilter, MovingToAnotherCoverLeavesOnlyItUnderlined)
{
    const int first = folderBox(top + QStringLiteral("a/"), 3500);
    // Placed 3600 twips down, so that the pointer can reach both covers.
    const int second = box(0, 3600, 3600, 3500, core::KindFolder, top + QStringLiteral("a/b/"));
    for (int lidx : {first, second}) {
        boxes::PlaceShowFiles(form, lidx);
        form.ShowFiles[lidx].setVisible(true);
    }
    // Only the second filter is changed, so the hint also shows which box it was made for: it
    // names *.txt where the usual one says "all files".
    form.Filter[second].setText(QStringLiteral("*.txt"));
    input.move(form.ShowFiles[first]);
    // Goes straight from one cover to the other, so arriving on the second has to take the
    // underline off the first.
    input.move(form.ShowFiles[second]);
    EXPECT_FALSE(form.ShowFilesText[first].font().Underline);
    EXPECT_TRUE(form.ShowFilesText[second].font().Underline);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click to show *.txt files / Click with secondary mouse "
                                                         "button to open a folder action box."));
}

// A Running Programs box narrows its windows by caption and counts them in
// its title; a click into its filter leaves exactly the first selected.
TEST_F(BoxxFilter, ARunningProgramsBoxCountsTheWindowsItsFilterLets)
{
    os.windows.open(101, QStringLiteral("Inbox - Mail"));
    os.windows.open(102, QStringLiteral("Terminal"));
    os.windows.open(103, QStringLiteral("Text Editor"));
    // Wide enough for the whole title.
    const int lidx = box(0, 0, 8000, 5000, core::KindRunning, QStringLiteral("Running Programs"));
    forms::TextBox& filter = form.Filter[lidx];
    // The title gives the count and then the filter in brackets; with an empty filter the brackets
    // go too.
    EXPECT_EQ(form.BoxxTitleText[lidx].Caption(), QStringLiteral("3 (Show All Programs) Active Items Listed"));
    // An empty filter lets no window through.
    emptyFilter(filter);
    EXPECT_EQ(form.BoxxTitleText[lidx].Caption(), QStringLiteral("0 Active Items Listed"));
    // Capitals do not matter: "te" finds both "Text Editor" and "Terminal". The one opened last is
    // the topmost.
    input.typeText(filter, QStringLiteral("te"));
    // Topmost first.
    EXPECT_EQ(texts(form.FolderList[lidx]), (QStringList{QStringLiteral("Text Editor"), QStringLiteral("Terminal")}));
    EXPECT_EQ(form.BoxxTitleText[lidx].Caption(), QStringLiteral("2 (te) Active Items Listed"));

    // Selects both rows first; otherwise the click could pass without having to deselect the
    // second. Rows are counted from 1.
    input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
    input.click(filter);
    EXPECT_TRUE(form.FolderList[lidx].ListItems().item(1).Selected());
    EXPECT_FALSE(form.FolderList[lidx].ListItems().item(2).Selected());
}

// Only "*" and "?" stand for other characters: every other character a file
// name may hold matches itself.
TEST_F(BoxxFilter, OnlyStarAndQuestionMarkArePatternCharacters)
{
    const QString folder = top + QStringLiteral("names/");
    QDir().mkpath(folder);
    // Several of these names hold characters that Windows forbids in file names, such as the
    // backslash, the bar and the double quote, so the test needs a file system that allows them.
    const QStringList names{
        QStringLiteral("[notes].txt"),    QStringLiteral("report[1].txt"),   QStringLiteral("report1.txt"),
        QStringLiteral("a\\b.txt"),       QStringLiteral("{x}.txt"),         QStringLiteral("^up$.txt"),
        QStringLiteral("a+b (1).txt"),    QStringLiteral("a.b|c.txt"),       QStringLiteral("50% off & more!.txt"),
        QStringLiteral("it's \"q\".txt"), QStringLiteral("\u00e9~@#=,.txt"), QStringLiteral("[!a-z]x.txt"),
        QStringLiteral("ab.txt")};
    for (const QString& name : names) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    // Called once the files exist, and before the box reads the folder.
    os.files.addRealTree(folder);
    const int lidx = folderBox(folder);
    forms::TextBox& filter = form.Filter[lidx];
    // Read as a character set, "report[1]" would find report1.txt, and "[!a-z]" would find every
    // name that starts with something other than a letter from a to z. Taken literally, each finds
    // the one name that holds it. "report?." finds only report1.txt, since in report[1].txt the
    // second character after "report" is 1 and not a dot. The capital accented letter finds its
    // small form, and "[a", a bracket never closed, simply finds nothing.
    const struct {
        const char* typed;
        QStringList listed;
    } cases[] = {
        {"[n", {QStringLiteral("[notes].txt")}},
        {"report[1]", {QStringLiteral("report[1].txt")}},
        {"report[1]*", {QStringLiteral("report[1].txt")}},
        {"report?.", {QStringLiteral("report1.txt")}},
        {"*[1]", {QStringLiteral("report[1].txt")}},
        {"a\\", {QStringLiteral("a\\b.txt")}},
        {"{", {QStringLiteral("{x}.txt")}},
        {"?x}", {QStringLiteral("{x}.txt")}},
        {"^up$", {QStringLiteral("^up$.txt")}},
        {"a+b (", {QStringLiteral("a+b (1).txt")}},
        {"a.b|", {QStringLiteral("a.b|c.txt")}},
        {"a+", {QStringLiteral("a+b (1).txt")}},
        {"50% off & more!", {QStringLiteral("50% off & more!.txt")}},
        {"it's \"", {QStringLiteral("it's \"q\".txt")}},
        {"\u00c9~@#=,", {QStringLiteral("\u00e9~@#=,.txt")}},
        {"[!a-z]", {QStringLiteral("[!a-z]x.txt")}},
        {"[a", {}},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(typed.toStdString());
        // Selects the text of the case before, so that the typing replaces it.
        input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
        input.typeText(filter, typed);
        // Makes sure that every special character arrived; otherwise a wrong list could come from
        // the typing and not from the matching.
        ASSERT_EQ(filter.Text(), typed);
        EXPECT_EQ(texts(form.FileList[lidx]), c.listed);
    }
}

// A character beyond the Basic Multilingual Plane, pasted into the filter, is
// one character of the names it lists, for "?" as well.
TEST_F(BoxxFilter, AFilterHoldingAnEmojiListsTheNamesThatHoldIt)
{
    const QString folder = top + QStringLiteral("party/");
    QDir().mkpath(folder);
    // The emoji takes two UTF-16 units in a QString. For "? p" to match, "?" has to cover both; if
    // it took one, the second unit would meet the space and nothing would be listed.
    const QString party = QString::fromUtf8("😀 party.txt");
    for (const QString& name : {party, QStringLiteral("plain.txt")}) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    os.files.addRealTree(folder);
    const int lidx = folderBox(folder);
    forms::TextBox& filter = form.Filter[lidx];
    const struct {
        const char* pasted;
        const char* typed;
    } cases[] = {{"😀", ""}, {"😀", " party"}, {"", "? p"}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.pasted) + QString::fromUtf8(c.typed);
        SCOPED_TRACE(text.toStdString());
        // Emptied explicitly, because the last case pastes nothing that could replace the old
        // text.
        input.key(filter, forms::vbKeyA, forms::vbCtrlMask);
        input.key(filter, forms::vbKeyBack);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        // Typing stands for single key presses, so the emoji goes in through the clipboard and
        // Ctrl+V instead.
        if (*c.pasted)
            input.key(filter, 'V', forms::vbCtrlMask);
        input.typeText(filter, QString::fromUtf8(c.typed));
        ASSERT_EQ(filter.Text(), text);
        EXPECT_EQ(texts(form.FileList[lidx]), QStringList{party});
    }
}

// A double click on the bare Box Section beside a box acts as one on the page
// background below the boxes: the Box Section spreads, and the keyboard
// leaves the filter, so that letters typed next change no filter.
TEST_F(BoxxFilter, ADoubleClickBesideABoxTakesTheKeyboardFromTheFilter)
{
    const int lidx = folderBox(top + QStringLiteral("a/"));
    forms::TextBox& filter = form.Filter[lidx];
    emptyFilter(filter);
    input.typeText(filter, QStringLiteral("x"));
    forms::PictureBox& area = form.BoxxArea[core::GetCurrentPage(form)];
    // 600 twips to the right of the box's edge, in the coordinates of the Box Section.
    const QPointF beside(form.Boxx[lidx].Left() + form.Boxx[lidx].Width() + 600, 3000);
    // Confirms that nothing else covers the point; a double click on another control would prove
    // nothing here.
    ASSERT_EQ(app.input().hitTest(form, input.formPixels(area, beside)).control, &area);
    // The Button Section must take up room at the left beforehand, or the 0 expected at the end
    // would hold without any spreading.
    ASSERT_GT(form.viewer.Left(), 0);
    input.dblClick(area, beside);
    // Sent to the form and not to the filter, so it lands wherever the keyboard now is. Had the
    // filter kept it, its text would read "xd".
    input.key(form, forms::vbKeyD);
    EXPECT_EQ(filter.Text(), QStringLiteral("x"));
    EXPECT_EQ(form.viewer.Left(), 0) << "spread over the Button Section's place";
}
