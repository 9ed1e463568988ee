#include "infobar/CaddieFixture.h"

#include "infobar/TextTargets.h"
#include "pages/Pages.h"

#include "forms/ListView.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

namespace {

struct TextTargets : CaddieFixture {
    TextTargets()
    {
        window::SetSPWidth(form, 1000);
        form.BoxxArea[1].setLeft(0);
        for (const char* name : {"Notes.txt", "Annual Report.doc", "Report 2.doc", "ReadMe.txt"})
            addFile(QString::fromLatin1(name));
        QDir(dir.path()).mkdir(QStringLiteral("Quarterly"));
        lidx = dropFolder(dir.path());
    }

    forms::ListView& files() { return form.FileList[lidx]; }
    forms::ListView& folders() { return form.FolderList[lidx]; }
    forms::PictureBox& tag() { return form.TextTarget[0]; }
    // A file in the box's folder on disk.
    void addFile(const QString& name)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void hideFiles() { form.ShowFiles[lidx].setVisible(true); }

    // The folder dragged in from the file manager onto the Box Section: the
    // box it makes.
    int dropFolder(const QString& path)
    {
        os.files.addRealTree(path);
        QMimeData folder;
        folder.setUrls({QUrl::fromLocalFile(path)});
        forms::PictureBox& area = form.BoxxArea[1];
        EXPECT_NE(input.oleDrop(area, folder, openSpot(area)), forms::vbDropEffectNone);
        return form.NewBoxxIdx;
    }
    // Another box, made from a folder dropped in and then pointed at what
    // the row of its menu bar's drop-down names.
    int boxOf(const QString& row)
    {
        const int made = dropFolder(other.path());
        input.click(form.BoxxMenuBar_tray[made], QPointF(1500, 135));
        for (int n : form.BoxxMenuItem_text.indices())
            if (n > 0 && form.BoxxMenuItem_text[n].Caption() == row)
                input.click(form.BoxxMenuItem_tray[n], QPointF(2000, 120));
        EXPECT_EQ(form.BoxxMenuBar_text[made].Caption(), row);
        return made;
    }

    // The middle of the row of the entry in a listing.
    static QPointF rowOf(forms::ListView& list, const QString& text)
    {
        const forms::ListItem* entry = list.ListItems().FindItem(text, true);
        EXPECT_NE(entry, nullptr) << text.toStdString();
        const double row = forms::ListView::RowPixels * forms::Px();
        return {list.Width() / 3,
                forms::ListView::HeaderPixels * forms::Px() + ((entry ? entry->Index() : 1) - 0.5) * row};
    }
    // The entries of a listing that are selected.
    static QStringList selected(const forms::ListView& list)
    {
        QStringList out;
        for (const auto& entry : list.ListItems())
            if (entry->Selected())
                out << entry->Text();
        return out;
    }

    QTemporaryDir dir, other;
    int lidx = 0;
};

// The first entry that holds the text, ignoring case, as it is shown; a box
// whose files are hidden finds a file of its folder first.
TEST_F(TextTargets, FindListItemTextCases)
{
    // The folder changed on disk since the box listed it.
    addFile(QStringLiteral("Alpha readme.md"));
    addFile(QStringLiteral("zeta.txt"));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("Notes.txt"))));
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
    input.click(files(), rowOf(files(), QStringLiteral("Notes.txt")));
    copy(QStringLiteral("report"));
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
    EXPECT_EQ(selected(files()), QStringList{QStringLiteral("Annual Report.doc")});
    EXPECT_TRUE(files().MultiSelect());
}

// Over a folder box's open folder part the tag names the sub-folder listed
// there; a click selects it in that listing and leaves the files as they were.
TEST_F(TextTargets, TagOverTheFolderPartSelectsTheFolder)
{
    ASSERT_TRUE(folders().isShowing()) << "a box of a folder with a sub-folder comes with its folder part open";
    input.click(files(), rowOf(files(), QStringLiteral("Notes.txt")));
    copy(QStringLiteral("quarter"));
    input.move(folders());
    ASSERT_TRUE(tag().Visible());
    EXPECT_EQ(tag().Tag, QStringLiteral("Quarterly"));
    input.click(tag());
    EXPECT_EQ(selected(folders()), QStringList{QStringLiteral("Quarterly")});
    EXPECT_EQ(selected(files()), QStringList{QStringLiteral("Notes.txt")});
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
    copy(QStringLiteral("budget"));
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

// While the heading editor is open the tag beside the heading is gone: a
// click where it stood adds no page, and the name typed there renames the
// page. Once the editor has closed, a move over the heading shows it again.
TEST_F(TextTargets, TheHeadingEditorHidesTheTagBesideTheHeading)
{
    copy(QStringLiteral("Clipboard Page"));
    input.move(form.TopPageButTray);
    ASSERT_TRUE(tag().Visible());
    const QPointF stood(tag().Left() + tag().Width() / 2, tag().Top() + tag().Height() / 2);
    const int page = core::GetCurrentPage(form);
    const int pages = form.cat_list.ListCount();
    input.press(form.TopPageButText);
    services.clock.advance(600);
    input.release(form.TopPageButText);
    ASSERT_TRUE(form.EditComp1.Visible());
    EXPECT_FALSE(tag().Visible());
    input.typeText(form.EditComp1, QStringLiteral("Typed Name"));
    input.click(form, stood);
    if (form.EditComp1.Visible())
        input.key(form.EditComp1, forms::vbKeyReturn);
    EXPECT_EQ(form.cat_list.ListCount(), pages);
    EXPECT_EQ(core::GetCurrentPage(form), page);
    EXPECT_EQ(form.PageMenuItemText[page].Caption().toStdString(), "Typed Name");
    input.move(form.TopPageButTray);
    EXPECT_TRUE(tag().Visible());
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
    const int running = boxOf(QStringLiteral("Running Programs"));
    ASSERT_FALSE(form.FileList.exists(running));
    forms::ListView& list = form.FolderList[running];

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
// The file listing puts its corner where the pointer lets go; the other
// listing moves it as far as the pointer went since the drag began, and a
// little down and right.
TEST_F(TextTargets, TheTagDraggedAsideIsPutDownOverEveryKindOfBox)
{
    os.windows.open(502, QStringLiteral("xeyes"));
    form.Runners.Refresh();
    int special = 0;
    const struct {
        const char* what;
        std::function<forms::ListView&()> listing;
        const char* copied;
    } cases[] = {
        {"a folder box's files", [&]() -> forms::ListView& { return files(); }, "report"},
        {"a folder box's open folder part", [&]() -> forms::ListView& { return folders(); }, "quarter"},
        {"the Special Folders",
         [&]() -> forms::ListView& {
             special = boxOf(QStringLiteral("Special Folders"));
             return form.FolderList[special];
         },
         "fancy"},
        {"the Fancy Buttons, opened from the Special Folders",
         [&]() -> forms::ListView& {
             forms::ListView& list = form.FolderList[special];
             input.dblClick(list, rowOf(list, QStringLiteral("Fancy Buttons")));
             EXPECT_EQ(form.BoxxTitleText[special].Caption(), QStringLiteral("Fancy Buttons"));
             return list;
         },
         "Runner"},
        {"a Running Programs box",
         [&]() -> forms::ListView& { return form.FolderList[boxOf(QStringLiteral("Running Programs"))]; }, "xeyes"},
    };
    // Pressed, then moved four pixels (the drag begins) and three more.
    const QPointF press(30, 30), dragged(90, 30), letGo(135, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointer over the bare Box Section takes the last row's tag away.
        forms::PictureBox& area = form.BoxxArea[1];
        input.move(area, openSpot(area));
        ASSERT_FALSE(tag().Visible());
        forms::ListView& list = c.listing();
        copy(QString::fromLatin1(c.copied));
        input.move(list);
        ASSERT_TRUE(tag().Visible());
        ASSERT_EQ(tag().container(), list.container());
        const QPointF was(tag().Left(), tag().Top());
        input.press(tag(), press);
        input.move(tag(), dragged);
        input.move(tag(), letGo);
        input.release(tag(), letGo);
        EXPECT_TRUE(services.prompt.shown().isEmpty());
        EXPECT_EQ(tag().container(), list.container());
        const bool fileListing = &list == form.FileList.find(list.Index());
        const QPointF putDown = fileListing ? was + letGo : was + letGo - dragged + QPointF(2 * px, 3 * px);
        EXPECT_EQ(tag().Left(), putDown.x());
        EXPECT_EQ(tag().Top(), putDown.y());
    }
}

} // namespace
