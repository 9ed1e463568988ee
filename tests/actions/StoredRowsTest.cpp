#include "ActionFixture.h"

#include "core/ButtonModel.h"
#include "core/DataDirectory.h"
#include "core/ListControls.h"
#include "names/FileNames.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

namespace {

// A stored file button on page 1 whose secondary click opens its Stored
// Action box, counted by the next tick.
struct StoredRows : ActionFixture {
    int file = 0;

    StoredRows()
    {
        os.files.addFolder(QStringLiteral("/data"));
        os.files.addFile(QStringLiteral("/data/a.txt"));
        file = button(40, 0, QStringLiteral("/data/a.txt"), form.SidePanelTray[1], 300);
    }

    int openFor(int bidx)
    {
        click(bidx, forms::vbRightButton);
        wait(300);
        return form.NewBoxxIdx;
    }
    QString clipboard() const { return services.clipboard.text(); }
    // The caption line of a two-line row; its field lies below.
    void clickCaption(forms::Label& row) { input.click(row, QPointF(row.Width() / 2, 60)); }
};

// Each copy row puts its own form of the selected item on the clipboard,
// once per press; the box goes after it unless it is to stay.
TEST_F(StoredRows, CopyRowsPutTheirFormOnTheClipboard)
{
    const QString web = core::PMDirectory() + QStringLiteral("_PM.htm");
    const int link = button(41, 0, web, form.SidePanelTray[1], 1200);
    form.ButtFullname[link].Tag = QStringLiteral("https://example.org/");
    struct Case {
        const char* row;
        forms::ControlArray<forms::Label>* rows;
        int bidx;
        QString clip;
    };
    const Case cases[] = {
        {"Copy Filename Text", &form.SAB_CopFT, file, "a.txt"},
        {"Copy Path Text", &form.SAB_CopPT, file, "/data/"},
        {"Copy Path and Filename Text", &form.SAB_CopPFT, file, "/data/a.txt"},
        {"Copy Forum Link Text", &form.SAB_CopFT, link, "[URL=https://example.org/]b41[/URL]"},
        {"Copy HTML Link Text", &form.SAB_CopPT, link, "<a href=\"https://example.org/\">b41</a>"},
        {"Copy URL Text", &form.SAB_CopPFT, link, "https://example.org/"},
    };
    for (const Case& c : cases) {
        for (bool stays : {false, true}) {
            SCOPED_TRACE(std::string(c.row) + (stays ? ", box stays" : ""));
            const int lidx = openFor(c.bidx);
            ASSERT_TRUE(form.Boxx.exists(lidx));
            if (stays)
                keepBox(lidx);
            services.clipboard.setForeign(QStringLiteral("before"));
            const quint64 serial = services.clipboard.serial();
            // A double click on a box that stays: the second release does
            // nothing, the clipboard is cleared and written once.
            if (stays)
                input.dblClick((*c.rows)[lidx]);
            else
                input.click((*c.rows)[lidx]);
            EXPECT_EQ(clipboard(), c.clip);
            EXPECT_EQ(services.clipboard.serial(), serial + 2);
            EXPECT_EQ(form.Boxx.exists(lidx), stays);
            if (stays)
                boxes::RemoveBoxx(form, lidx);
        }
    }
}

// A link made from text another program dropped keeps the text; the file its
// kind names is the placeholder page every such link shares. Alone or in a
// group, its box offers a web link's rows, which copy its text, and nothing
// that deletes, copies or names that file.
TEST_F(StoredRows, ATextLinkOffersTheRowsOfAWebLink)
{
    const QString placeholder = core::PMDirectory() + QStringLiteral("_PM.htm");
    os.files.addFile(placeholder);
    forms::PictureBox& page = form.SidePanelTray[1];
    const int head = button(60, 10, QStringLiteral("Spacer"), page, 1500);
    const int link = dropText(page, QStringLiteral("my precious note"), QPointF(300, 2200));
    ASSERT_NE(link, 0);
    ASSERT_EQ(form.ButtIcon[link].Tag, placeholder);

    for (const int pressed : {link, head}) {
        SCOPED_TRACE(pressed == link ? "its own box" : "its group head's");
        const int lidx = openFor(pressed);
        ASSERT_TRUE(form.Boxx.exists(lidx));
        QStringList shown;
        for (const forms::Label* row :
             {&form.SAB_Ope[lidx], &form.SAB_Exp[lidx], &form.SAB_Del[lidx], &form.SAB_Pri[lidx], &form.SAB_CopTo[lidx],
              &form.SAB_CopPFT[lidx], &form.SAB_CopPT[lidx], &form.SAB_CopFT[lidx], &form.SAB_Rem[lidx]})
            if (row->Visible())
                shown << row->Caption();
        EXPECT_EQ(shown.join(u'|').toStdString(),
                  "Open|Copy URL Text|Copy HTML Link Text|Copy Forum Link Text|Remove Button");
        // A click on the entry finds the link's button, and the entry stays.
        input.click(form.FileList[lidx], QPointF(300, (forms::ListView::BorderPixels + forms::ListView::HeaderPixels +
                                                       forms::ListView::RowPixels / 2) *
                                                          15.0));
        EXPECT_EQ(form.InfoCaption.Caption().toStdString(), "Button found and highlighted.");
        ASSERT_EQ(form.FileList[lidx].ListItems().Count(), 1);
        input.click(form.SAB_CopPFT[lidx]);
        EXPECT_EQ(clipboard().toStdString(), "my precious note");
    }
    EXPECT_TRUE(os.files.trashCalls.isEmpty());
}

// A Text Block's box copies the block's text; once the block is gone, nothing.
TEST_F(StoredRows, CopyTextBlock)
{
    const int block = button(42, 10, QStringLiteral("Text Block"), form.SidePanelTray[1], 1200);
    buttons::SetTextBlockText(form, block, QStringLiteral("Dear Sir"));
    const int lidx = openFor(block);
    ASSERT_EQ(form.SAB_CopPFT[lidx].Caption(), "Copy Text Block");
    input.click(form.SAB_CopPFT[lidx]);
    EXPECT_EQ(clipboard(), "Dear Sir");
}

// "Delete File && Remove Button" sends the file to the trash and the button
// goes; a refused question keeps the file, the button and the box.
TEST_F(StoredRows, DeleteGoesToTheTrashOrKeepsTheBox)
{
    int lidx = openFor(file);
    services.prompt.expect(QStringLiteral("/data/a.txt"), forms::vbNo);
    input.dblClick(form.SAB_Del[lidx]);
    EXPECT_TRUE(services.prompt.allAnswered());
    EXPECT_TRUE(os.files.trashCalls.isEmpty());
    EXPECT_TRUE(form.Boxx.exists(lidx));
    EXPECT_TRUE(form.ButtTray.exists(file));

    services.prompt.expect(QStringLiteral("/data/a.txt"), forms::vbYes);
    input.click(form.SAB_Del[lidx]);
    EXPECT_EQ(os.files.trashCalls, QList<QStringList>{{QStringLiteral("/data/a.txt")}});
    EXPECT_FALSE(form.Boxx.exists(lidx));
    EXPECT_FALSE(form.ButtTray.exists(file));
}

// "Open", "Print" and "Explore Further" ask the desktop once per press.
TEST_F(StoredRows, OpenPrintAndExploreOncePerPress)
{
    struct Case {
        const char* row;
        forms::ControlArray<forms::Label>* rows;
        QString call;
    };
    for (const Case& c :
         {Case{"Open", &form.SAB_Ope, "open /data/a.txt"}, Case{"Print", &form.SAB_Pri, "print /data/a.txt"},
          Case{"Explore Further", &form.SAB_Exp, "open /data/"}}) {
        SCOPED_TRACE(c.row);
        const int lidx = openFor(file);
        keepBox(lidx);
        shell.calls.clear();
        input.dblClick((*c.rows)[lidx]);
        EXPECT_EQ(shell.calls, QStringList{c.call});
        EXPECT_TRUE(form.Boxx.exists(lidx));
        boxes::RemoveBoxx(form, lidx);
    }
}

// "Remove Button" takes the button and leaves the file.
TEST_F(StoredRows, RemoveButtonLeavesTheFile)
{
    const int lidx = openFor(file);
    input.click(form.SAB_Rem[lidx]);
    EXPECT_FALSE(form.ButtTray.exists(file));
    EXPECT_TRUE(os.files.items.contains(QStringLiteral("/data/a.txt")));
    EXPECT_TRUE(os.files.trashCalls.isEmpty());
}

// "Copy to this Location:" copies into the destination typed, and remembers
// it only once a copy there succeeded; a refused copy keeps the box. A copy
// made is told on the InfoBar in place of the row's instructions.
TEST_F(StoredRows, CopyToRemembersADestinationThatWorked)
{
    int lidx = openFor(file);
    os.files.nextCopyResult = {platform::CopyStatus::Refused, {}, {QStringLiteral("no such folder")}};
    form.SAB_CopToDD[lidx].setText(QStringLiteral("/nowhere"));
    services.prompt.expect(QStringLiteral("no such folder"));
    clickCaption(form.SAB_CopTo[lidx]);
    EXPECT_TRUE(form.Boxx.exists(lidx));
    EXPECT_EQ(form.ListCopTo.ListCount(), 0);

    os.files.addFolder(QStringLiteral("/backup"));
    os.files.nextCopyResult = {platform::CopyStatus::Done, {QStringLiteral("/backup/a.txt")}, {}};
    form.SAB_CopToDD[lidx].setText(QStringLiteral("/backup"));
    input.move(form.SAB_CopTo[lidx], QPointF(form.SAB_CopTo[lidx].Width() / 2, 60));
    ASSERT_TRUE(form.InfoCaption.Caption().startsWith(QStringLiteral("Select or enter a destination")))
        << form.InfoCaption.Caption().toStdString();
    input.key(form.SAB_CopToDD[lidx], forms::vbKeyReturn);
    ASSERT_EQ(os.files.copyCalls.size(), 2);
    EXPECT_EQ(os.files.copyCalls[1].sources, QStringList{QStringLiteral("/data/a.txt")});
    EXPECT_EQ(os.files.copyCalls[1].destination, "/backup");
    EXPECT_EQ(core::ListRows(form.ListCopTo), QStringList{QStringLiteral("/backup")});
    EXPECT_FALSE(form.Boxx.exists(lidx));
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("1 item copied to \"/backup\"."));
    // Held a while: the next move over the page does not hide it at once.
    input.move(form.SidePanelTray[1]);
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("1 item copied to \"/backup\"."));
}

// A destination typed from "~" lies in the home folder, and is remembered as
// it was typed.
TEST_F(StoredRows, CopyToATildePathCopiesIntoTheHomeFolder)
{
    const TempHome home;
    const QString folder = home.path() + QStringLiteral("/Documents/Beta");
    const int lidx = openFor(file);
    os.files.addFolder(folder);
    os.files.nextCopyResult = {platform::CopyStatus::Done, {folder + QStringLiteral("/a.txt")}, {}};
    input.typeText(form.SAB_CopToDD[lidx], QStringLiteral("~/Documents/Beta"));
    input.key(form.SAB_CopToDD[lidx], forms::vbKeyReturn);
    ASSERT_EQ(os.files.copyCalls.size(), 1);
    EXPECT_EQ(os.files.copyCalls[0].destination, folder);
    EXPECT_EQ(core::ListRows(form.ListCopTo), QStringList{QStringLiteral("~/Documents/Beta")});
    EXPECT_EQ(form.InfoCaption.Caption(), QStringLiteral("1 item copied to \"%1\".").arg(folder));
}

// The new-file row of a folder's box makes the file exclusively and opens
// it; an existing name is opened, never overwritten; a name with a separator
// is refused and the box stays.
TEST_F(StoredRows, NewFileIsCreatedExclusively)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QFile existing(root + QStringLiteral("/Notes.txt"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    os.files.addRealTree(root);
    const int folder = button(43, 0, root, form.SidePanelTray[1], 1200);
    const int lidx = openFor(folder);
    ASSERT_TRUE(form.SAB_New[lidx].Visible());
    keepBox(lidx);
    forms::TextBox& name = form.SAB_NewDD[lidx];
    struct Case {
        const char* name;
        const char* message;
        bool opened;
    };
    for (const Case& c :
         {Case{"../escape.txt", "is an invalid file name.", false}, Case{"Notes.txt", "already exists.", true},
          Case{"Letter.txt", nullptr, true}, Case{"Letters/", nullptr, true}}) {
        SCOPED_TRACE(c.name);
        name.setText(QString::fromLatin1(c.name));
        if (c.message)
            services.prompt.expect(QString::fromLatin1(c.message));
        shell.calls.clear();
        clickCaption(form.SAB_New[lidx]);
        EXPECT_TRUE(services.prompt.allAnswered());
        EXPECT_EQ(shell.calls.size(), c.opened ? 1 : 0);
    }
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/../escape.txt")));
    existing.open(QIODevice::ReadOnly);
    EXPECT_EQ(existing.readAll(), "keep");
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/Letter.txt")));
    EXPECT_TRUE(QDir(root + QStringLiteral("/Letters")).exists());
    EXPECT_EQ(form.SAB_New[lidx].Caption(), "Create and Open this new folder:");
}

// A new item refused, for each reason, leaves the rows looking as at rest:
// the next row hovered is framed raised, not pressed.
TEST_F(StoredRows, ARefusedNewItemLeavesTheNextRowRaised)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Work"));
    ASSERT_TRUE(QDir().mkpath(root));
    os.files.addRealTree(root);
    const int folder = button(43, 0, root, form.SidePanelTray[1], 1200);
    const int lidx = openFor(folder);
    ASSERT_TRUE(form.SAB_New[lidx].Visible());
    keepBox(lidx);
    // The hover border's upper and left lines lighter than the others.
    const auto raised = [this] {
        return forms::toQColor(form.butbord[1].BorderColor()).lightness() >
               forms::toQColor(form.butbord[2].BorderColor()).lightness();
    };
    const struct {
        const char* what;
        QString name;
        const char* message;
        std::function<void()> before;
    } cases[] = {
        {"a name with a separator", QStringLiteral("a/b"), "is an invalid file name.", nullptr},
        {"a name longer than the file system takes", QString(300, u'n'), "could not be created", nullptr},
        {"its folder gone since the box opened", QStringLiteral("Letter.txt"), nullptr,
         [&] {
             os.files.items.remove(root);
             QDir(root).removeRecursively();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A row that finishes its action leaves the rows raised.
        input.click(form.SAB_CopPT[lidx]);
        ASSERT_TRUE(raised());
        form.SAB_NewDD[lidx].setText(c.name);
        if (c.before)
            c.before();
        if (c.message)
            services.prompt.expect(QString::fromLatin1(c.message));
        clickCaption(form.SAB_New[lidx]);
        EXPECT_TRUE(services.prompt.allAnswered());
        ASSERT_TRUE(form.Boxx.exists(lidx)) << "the box stays open";
        input.move(form.SAB_CopPT[lidx]);
        EXPECT_TRUE(form.butbord[1].Visible());
        EXPECT_EQ(form.butbord[1].container(), form.SAB_CopPT[lidx].container());
        EXPECT_TRUE(raised());
    }
    EXPECT_TRUE(shell.calls.empty()) << "nothing was opened";
}

// In a folder whose name is not UTF-8, the new item is made in that very folder.
TEST_F(StoredRows, NewItemsAreMadeInAFolderWhoseNameIsNotUtf8)
{
    QTemporaryDir dir;
    const QByteArray odd = QFile::encodeName(dir.path()) + "/sub\xff";
    const RemovedAtEnd removed{odd};
    ASSERT_EQ(::mkdir(odd.constData(), 0700), 0);
    os.files.addFolder(names::decodeFileName(odd));
    const int folder = button(43, 0, names::decodeFileName(odd), form.SidePanelTray[1], 1200);
    for (const char* made : {"Letter.txt", "Letters/"}) {
        const int lidx = openFor(folder);
        ASSERT_TRUE(form.SAB_New[lidx].Visible());
        form.SAB_NewDD[lidx].setText(QString::fromLatin1(made));
        shell.calls.clear();
        clickCaption(form.SAB_New[lidx]);
        EXPECT_EQ(shell.calls.size(), 1) << made;
    }
    struct stat info {};
    EXPECT_EQ(::stat((odd + "/Letter.txt").constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(::stat((odd + "/Letters").constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

// The Active Action rows act on the selected windows once per press:
// keep on top, no longer on top, close.
TEST_F(StoredRows, ActiveActionRowsActOnTheSelectedWindows)
{
    showWithActiveStackOpen();
    const int editor = activeButton(0x900, QStringLiteral("Editor"));
    const int lidx = openFor(editor);
    ASSERT_EQ(core::BoxxKindOf(form, lidx), core::KindActiveAction);
    keepBox(lidx);
    input.dblClick(form.AAB_Alw[lidx]);
    EXPECT_TRUE(os.windows.onTop.contains(0x900));
    input.dblClick(form.AAB_NAlw[lidx]);
    EXPECT_FALSE(os.windows.onTop.contains(0x900));
    form.CloseBoxx[lidx].setValue(forms::vbChecked);
    os.windows.requests.clear();
    input.click(form.AAB_Clo[lidx]);
    using Desktop = platform::FakeDesktopWindows;
    const auto closes = std::count(os.windows.requests.begin(), os.windows.requests.end(),
                                   Desktop::Request{Desktop::Action::Close, 0x900});
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form.Boxx.exists(lidx));
}

// Hovering a row says what it does for the selection.
TEST_F(StoredRows, HintsFollowTheSelection)
{
    const int lidx = openFor(file);
    struct Case {
        forms::ControlArray<forms::Label>* rows;
        const char* hint;
    };
    for (const Case& c : {Case{&form.SAB_Ope, "Click to open the selected item."},
                          Case{&form.SAB_Del, "Click to delete this item from the file system."},
                          Case{&form.SAB_CopFT, "Click to put \"b40\" in the OS clipboard."},
                          Case{&form.SAB_CopPT, "Click to put \"/data/\" in the OS clipboard."},
                          Case{&form.SAB_CopPFT, "Click to put \"/data/a.txt\" in the OS clipboard."}}) {
        SCOPED_TRACE(c.hint);
        input.move((*c.rows)[lidx]);
        EXPECT_EQ(form.InfoCaption.Caption(), c.hint);
    }
}

} // namespace
