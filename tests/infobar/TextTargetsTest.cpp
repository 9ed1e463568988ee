#include "infobar/CaddieFixture.h"

#include "infobar/TextTargets.h"
#include "pages/Pages.h"

#include "forms/ListView.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

struct TextTargets : CaddieFixture {
    TextTargets()
    {
        window::SetSPWidth(form, 1000);
        os.files.addRealTree(dir.path());
        lidx = folderBox(dir.path());
        form.BoxxArea[1].setLeft(0);
        files().ListItems().Clear();
        for (const char* name : {"Notes.txt", "Annual Report.doc", "Report 2.doc", "ReadMe.txt"})
            files().ListItems().Add({}, {}, QString::fromLatin1(name));
        files().setMultiSelect(true);
        form.ShowFiles[lidx].setVisible(false);
        for (forms::Control* part :
             {static_cast<forms::Control*>(&form.Boxx[lidx]), static_cast<forms::Control*>(&form.BoxxTray[lidx]),
              static_cast<forms::Control*>(&files())})
            part->setVisible(true);
    }

    forms::ListView& files() { return form.FileList[lidx]; }
    forms::PictureBox& tag() { return form.TextTarget[0]; }
    // A file in the box's folder on disk.
    void addFile(const QString& name)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void hideFiles() { form.ShowFiles[lidx].setVisible(true); }

    QTemporaryDir dir;
    int lidx = 0;
};

// The first entry that holds the text, ignoring case, as it is shown; a box
// whose files are hidden finds a file of its folder first.
TEST_F(TextTargets, FindListItemTextCases)
{
    addFile(QStringLiteral("Alpha readme.md"));
    addFile(QStringLiteral("zeta.txt"));
    struct Case {
        const char* what;
        bool filesHidden;
        const char* text;
        const char* found;
    };
    const Case cases[] = {
        {"other case", false, "readme", "ReadMe.txt"},
        {"first of several", false, "REPORT", "Annual Report.doc"},
        {"shown files: the list only", false, "zeta", ""},
        {"hidden files: the folder's file", true, "zeta", "zeta.txt"},
        {"hidden files: the folder's first file wins", true, "readme", "Alpha readme.md"},
        {"hidden files, none in the folder: the list", true, "notes", "Notes.txt"},
        {"nothing holds it", false, "absent", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.ShowFiles[lidx].setVisible(c.filesHidden);
        EXPECT_EQ(infobar::FindListItemText(form, files(), QString::fromLatin1(c.text)), QString::fromLatin1(c.found));
    }
    form.BoxxTitleText[lidx].Tag = dir.filePath(QStringLiteral("gone"));
    form.ShowFiles[lidx].setVisible(true);
    EXPECT_EQ(infobar::FindListItemText(form, files(), QStringLiteral("notes")), QStringLiteral("Notes.txt"));
}

// Over a listing that holds the clipboard text the tag sits centred on the
// listing, naming the first entry; a click isolates and selects that entry.
TEST_F(TextTargets, TagOverAListingSelectsTheEntry)
{
    copy(QStringLiteral("report"));
    files().ListItems().item(1).setSelected(true);
    input.move(files());
    ASSERT_TRUE(tag().Visible());
    EXPECT_EQ(tag().container(), &form.BoxxTray[lidx]);
    EXPECT_EQ(tag().Tag, QStringLiteral("Annual Report.doc"));
    EXPECT_EQ(tag().Left() + tag().Width() / 2, files().Left() + files().Width() / 2);
    EXPECT_EQ(tag().Top() + tag().Height() / 2, files().Top() + files().Height() / 2);
    input.move(tag());
    EXPECT_EQ(form.InfoCaption.Caption(),
              QStringLiteral("Click to select: \"Annual Report.doc\" / Click with secondary "
                             "mouse button for Available Actions."));
    input.click(tag());
    for (int i = 1; i <= files().ListItems().Count(); ++i)
        EXPECT_EQ(files().ListItems().item(i).Selected(), i == 2) << i;
    EXPECT_TRUE(files().MultiSelect());
}

// No entry, no text, or a box that lists no items: no tag.
TEST_F(TextTargets, NoTagWithoutAMatchingEntry)
{
    for (const char* text : {"absent", ""}) {
        SCOPED_TRACE(text);
        copy(QStringLiteral("report"));
        input.move(files());
        copy(QString::fromLatin1(text));
        // Beside the tag, which sits on the listing's middle.
        input.move(files(), QPointF(300, 300));
        EXPECT_FALSE(tag().Visible());
    }
    copy(QStringLiteral("report"));
    form.Boxx[lidx].Tag = QStringLiteral("2");
    form.TextTarget[0].setVisible(false);
    form.LastTargetText.clear();
    input.move(files());
    EXPECT_FALSE(tag().Visible());
}

// Where the files are not listed, a click filters the box down to the
// folder's file that holds the text.
TEST_F(TextTargets, HiddenFilesAreFilteredToTheMatch)
{
    addFile(QStringLiteral("Budget report.xls"));
    hideFiles();
    copy(QStringLiteral("report"));
    input.move(files());
    ASSERT_TRUE(tag().Visible());
    EXPECT_EQ(tag().Tag, QStringLiteral("Budget report.xls"));
    input.click(tag());
    EXPECT_EQ(form.Filter[lidx].Text(), QStringLiteral("Budget report.xls"));
}

// Beside the heading the tag offers a page named by the text, line breaks
// as spaces, also when a page of that name exists; the new page shown, the
// tag goes.
TEST_F(TextTargets, TagBesideTheHeadingAddsAPage)
{
    copy(QStringLiteral("Page 1\r\nplans"));
    input.move(form.TopPageButTray);
    ASSERT_TRUE(tag().Visible());
    EXPECT_EQ(tag().container(), &form);
    EXPECT_EQ(tag().Left(), form.TopPageButTray.Left() + form.TopPageButTray.Width() + 8 * px);
    EXPECT_EQ(tag().Top(), 3 * px);
    input.move(tag());
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("Click to add a new task page called 'Page 1 plans'"));
    input.click(tag());
    const int page = core::GetCurrentPage(form);
    EXPECT_EQ(form.PageMenuItemText[page].Caption(), QStringLiteral("Page 1 plans"));
    EXPECT_FALSE(tag().Visible()) << "the page switch takes the tag away, though the pointer has not moved";
    copy(QString());
    input.move(form.TopPageButTray);
    EXPECT_FALSE(tag().Visible());
    copy(QStringLiteral("text"));
    form.EditComp1.setVisible(true);
    input.move(form.TopPageButTray);
    EXPECT_FALSE(tag().Visible());
}

// A box that goes leaves the tags parked, hidden, in the Box Section template.
TEST_F(TextTargets, RemovedBoxParksTheTags)
{
    copy(QStringLiteral("report"));
    input.move(files());
    ASSERT_EQ(tag().container(), &form.BoxxTray[lidx]);
    boxes::RemoveBoxx(form, lidx);
    EXPECT_EQ(tag().container(), &form.BoxxArea[0]);
    EXPECT_FALSE(tag().Visible());
}

// A box that lists no files has the tag over its one listing: a click
// selects the entry, a secondary click opens its Available Actions.
TEST_F(TextTargets, TagOverABoxWithoutFilesSelectsAndOffersActions)
{
    os.windows.open(501, QStringLiteral("Terminal"));
    os.windows.open(502, QStringLiteral("xeyes"));
    form.Runners.Refresh();
    double l = 3000, t = 0, w = 3000, h = 3000;
    boxes::CreateBoxx(form, l, t, w, h, core::KindRunning, QStringLiteral("Running Programs"), true);
    const int running = form.NewBoxxIdx;
    ASSERT_FALSE(form.FileList.exists(running));
    form.Filter[running].setText(QStringLiteral("Show All Programs"));
    boxes::PopulateRunningList(form, running);
    forms::ListView& list = form.FolderList[running];
    for (forms::Control* part :
         {static_cast<forms::Control*>(&form.Boxx[running]), static_cast<forms::Control*>(&form.BoxxTray[running]),
          static_cast<forms::Control*>(&list)})
        part->setVisible(true);

    copy(QStringLiteral("xeyes"));
    input.move(list);
    ASSERT_TRUE(tag().Visible());
    ASSERT_EQ(tag().container(), &form.BoxxTray[running]);
    input.click(tag());
    for (const auto& entry : list.ListItems())
        EXPECT_EQ(entry->Selected(), entry->Text() == u"xeyes") << entry->Text().toStdString();

    const auto actionBoxes = [this] {
        int n = 0;
        for (int i : form.Boxx.indices())
            n += i > 0 && core::BoxxKindOf(form, i) == core::KindActiveAction;
        return n;
    };
    input.click(tag(), {}, forms::vbRightButton);
    EXPECT_EQ(actionBoxes(), 1);
}

// The tag dragged a few pixels aside is dropped on itself: over any box that
// shows it, the drop reaches the listing beneath, which puts the tag down.
TEST_F(TextTargets, TheTagDraggedAsideIsPutDownOverEveryKindOfBox)
{
    const auto makeBox = [this](int kind, const QString& root) {
        double l = 3700, t = 0, w = 2200, h = 3000;
        boxes::CreateBoxx(form, l, t, w, h, kind, root, true);
        const int made = form.NewBoxxIdx;
        if (kind == core::KindRunning) {
            os.windows.open(502, QStringLiteral("xeyes"));
            form.Runners.Refresh();
            form.Filter[made].setText(QStringLiteral("Show All Programs"));
            boxes::PopulateRunningList(form, made);
        }
        for (forms::Control* part :
             {static_cast<forms::Control*>(&form.Boxx[made]), static_cast<forms::Control*>(&form.BoxxTray[made]),
              static_cast<forms::Control*>(&form.FolderList[made])})
            part->setVisible(true);
        return made;
    };
    const struct {
        const char* what;
        int kind;
        const char* root;
        const char* copied;
    } cases[] = {
        {"a folder box's files", core::KindFolder, nullptr, "report"},
        {"the Fancy Buttons", core::KindFolder, "Fancy Buttons", "Runner"},
        {"the Special Folders", core::KindFolder, "Special Folders", "fancy"},
        {"a Running Programs box", core::KindRunning, "Running Programs", "xeyes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int box = c.root ? makeBox(c.kind, QString::fromLatin1(c.root)) : lidx;
        forms::ListView& list = c.root ? form.FolderList[box] : files();
        copy(QString::fromLatin1(c.copied));
        input.move(list);
        ASSERT_TRUE(tag().Visible());
        ASSERT_EQ(tag().container(), &form.BoxxTray[box]);
        const double left = tag().Left();
        input.press(tag(), QPointF(30, 30));
        input.move(tag(), QPointF(120, 30));
        input.release(tag(), QPointF(120, 30));
        EXPECT_TRUE(services.prompt.shown().isEmpty());
        EXPECT_GT(tag().Left(), left) << "put down to the right";
        EXPECT_EQ(tag().container(), &form.BoxxTray[box]);
        if (c.root)
            boxes::RemoveBoxx(form, box);
    }
}

} // namespace
