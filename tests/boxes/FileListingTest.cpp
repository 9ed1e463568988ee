#include "BoxxInputFixture.h"

#include "boxes/Boxes.h"
#include "core/BoxxModel.h"

#include "forms/ImageList.h"
#include "names/FileNames.h"
#include "support/ShortTempDir.h"
#include "support/TestFiles.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>

#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder box on a temporary folder, on the program's wired main window.
struct FileListing : BoxxInputFixture {
    ShortTempDir folder;

    FileListing() { os.files.addRealTree(folder.path()); }

    // Files made in the folder, known to the file system with their display
    // names "Shown <name>".
    void makeFiles(const QStringList& names)
    {
        for (const QString& name : names) {
            const QString path = folder.filePath(name);
            QFile(path).open(QIODevice::WriteOnly);
            os.files.addFile(path);
            os.files.displayNames.insert(path, QStringLiteral("Shown ") + name);
        }
    }
    static QStringList numbered(int n)
    {
        QStringList names;
        for (int i = 1; i <= n; ++i)
            names << QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
        return names;
    }

    forms::ListView& files(int lidx) { return form.FileList[lidx]; }
    QStringList texts(int lidx)
    {
        QStringList out;
        for (const auto& entry : files(lidx).ListItems())
            out << entry->Text();
        return out;
    }
    double column(int lidx) { return files(lidx).ColumnHeaders().item(1).Width(); }
    void relist(int lidx, const QString& filter)
    {
        form.Filter[lidx].setText(filter);
        boxes::PopulateFileList(form, lidx, true);
    }
};

// Up to ten files show each its own icon and display name; a longer listing
// shows the stored names, with an icon by each file's type, one image a type.
TEST_F(FileListing, TenFilesGetIconsAndDisplayNamesMoreGetIconsByType)
{
    makeFiles(numbered(10));
    const int lidx = folderBox(folder.path());
    forms::ListView& list = files(lidx);
    ASSERT_EQ(list.ListItems().Count(), 10);
    EXPECT_EQ(list.ColumnHeaders().Count(), 1) << "names only: no size or date";
    EXPECT_EQ(list.ListItems().item(1).Text(), QStringLiteral("Shown f01.txt"));
    EXPECT_EQ(list.ListItems().item(1).Key(), QStringLiteral("     0") + folder.filePath(QStringLiteral("f01.txt")));
    EXPECT_EQ(list.SmallIcons(), &form.FileImages[lidx]);
    const forms::ListImageCollection& images = form.FileImages[lidx].ListImages();
    ASSERT_EQ(images.Count(), 11);
    EXPECT_EQ(images.item(1).Key(), QStringLiteral("blank"));
    EXPECT_EQ(images.item(4).Key(), QStringLiteral("     0") + folder.filePath(QStringLiteral("f03.txt")));
    EXPECT_EQ(list.ListItems().item(3).SmallIcon().toInt(), 4) << "the third file shows image 4";

    QStringList more;
    for (int i = 11; i <= 300; ++i)
        more << QStringLiteral("f%1.txt").arg(i);
    makeFiles(more);
    relist(lidx, QStringLiteral("*"));
    ASSERT_EQ(list.ListItems().Count(), 300);
    EXPECT_EQ(texts(lidx).first(), QStringLiteral("f01.txt")) << "stored names";
    EXPECT_EQ(list.ListItems().item(1).Key(),
              QString::number(lidx).rightJustified(6, u' ') + folder.filePath(QStringLiteral("f01.txt")));
    EXPECT_EQ(list.SmallIcons(), &form.FileImages[lidx]);
    ASSERT_EQ(images.Count(), 2) << "the blank image and one for the text files";
    for (const auto& entry : list.ListItems())
        ASSERT_EQ(entry->SmallIcon().toInt(), 2) << entry->Text().toStdString();
    EXPECT_NE(images.item(2).Picture(), boxes::BlankListImage());
}

TEST_F(FileListing, TheFilterPicksTheNames)
{
    makeFiles({QStringLiteral("Report.txt"), QStringLiteral("repo.md"), QStringLiteral("notes.txt"),
               QStringLiteral("a.txt.bak"), QStringLiteral(".hidden.txt"), QStringLiteral("README")});
    QDir(folder.path()).mkdir(QStringLiteral("rep.txt"));
    const int lidx = folderBox(folder.path());
    const struct {
        const char* filter;
        QStringList shown;
    } cases[] = {
        {"rep", {"Shown repo.md", "Shown Report.txt"}},
        {"*.txt;", {"Shown .hidden.txt", "Shown notes.txt", "Shown Report.txt"}},
        {"*.txt", {"Shown .hidden.txt", "Shown a.txt.bak", "Shown notes.txt", "Shown Report.txt"}},
        {"*.md;*.bak;", {"Shown a.txt.bak", "Shown repo.md"}},
        {"zzz", {}},
    };
    for (const auto& c : cases) {
        relist(lidx, QString::fromLatin1(c.filter));
        EXPECT_EQ(texts(lidx), c.shown) << c.filter;
    }
}

// Names run by letter whatever their case (an upper-case name before its
// lower-case twin); links to files and broken links are listed, folders and
// links to them are not.
TEST_F(FileListing, NamesRunByLetterAndOnlyFilesAndLinksToFilesAreListed)
{
    makeFiles({QStringLiteral("b"), QStringLiteral("a.md"), QStringLiteral("C"), QStringLiteral("A.md")});
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    const struct {
        const char* link;
        const char* target;
    } links[] = {{"link-to-file", "b"}, {"link-to-folder", "sub"}, {"dangling", "gone"}};
    for (const auto& l : links) {
        const QString path = folder.filePath(QString::fromLatin1(l.link));
        ASSERT_TRUE(QFile::link(QString::fromLatin1(l.target), path));
        os.files.addFile(path);
        os.files.displayNames.insert(path, QStringLiteral("Shown ") + QString::fromLatin1(l.link));
    }
    const int lidx = folderBox(folder.path());
    relist(lidx, QString());
    EXPECT_EQ(texts(lidx),
              (QStringList{"Shown A.md", "Shown a.md", "Shown b", "Shown C", "Shown dangling", "Shown link-to-file"}));
}

// The column fits the widest entry as the list draws it, its icon and
// margins beside its text, so that no name is cut short; a few short names
// get 96 pixels, an empty list's column fills the list.
TEST_F(FileListing, TheColumnFitsTheWidestEntryAsDrawn)
{
    makeFiles({QStringLiteral("a"), QStringLiteral("b")});
    const int lidx = box(0, 0, 4000, 4000, core::KindFolder, folder.path() + u'/');
    forms::ListView& list = files(lidx);
    EXPECT_EQ(column(lidx), 96 * 15) << "a few short names get the least width";
    ASSERT_TRUE(list.isShowing());

    // The widest text at 6 pixels a character, and what the drawn list
    // takes beside it.
    const auto drawn = [&](const QString& widest) {
        const auto* view = qobject_cast<const QAbstractItemView*>(list.widget());
        const int beside =
            view->sizeHintForColumn(0) - int(std::ceil(QFontMetricsF(view->font()).horizontalAdvance(widest)));
        return (widest.size() * 6 + beside) * 15;
    };
    const QString name = QStringLiteral("a_rather_long_name_for_the_column.text");
    makeFiles({name});
    relist(lidx, QStringLiteral("*"));
    ASSERT_EQ(list.ListItems().Count(), 3);
    EXPECT_GE(column(lidx), drawn(QStringLiteral("Shown ") + name)) << "each file with its own icon";

    makeFiles(numbered(9));
    relist(lidx, QStringLiteral("*"));
    ASSERT_EQ(list.ListItems().Count(), 12);
    EXPECT_GE(column(lidx), drawn(name)) << "each file with its type's icon";

    relist(lidx, QStringLiteral("nothing"));
    EXPECT_EQ(list.ListItems().Count(), 0);
    EXPECT_EQ(column(lidx), list.Width() - 13 * 15) << "an empty list's column fills the list";
}

TEST_F(FileListing, AFolderThatCannotBeReadListsNothing)
{
    makeFiles(numbered(3));
    const int lidx = folderBox(folder.path());
    ASSERT_EQ(files(lidx).ListItems().Count(), 3);
    ASSERT_TRUE(folder.remove());
    relist(lidx, QStringLiteral("*"));
    EXPECT_EQ(files(lidx).ListItems().Count(), 0) << "never the files of another folder";
}

// A root from an old file, or a relative one, is never read against the
// program's working folder, and stays the box's root.
TEST_F(FileListing, RelativeAndForeignRootsListNothing)
{
    QDir(folder.path()).mkdir(QStringLiteral("Documents"));
    QFile(folder.filePath(QStringLiteral("Documents/in.txt"))).open(QIODevice::WriteOnly);
    QFile(folder.filePath(QStringLiteral("here.txt"))).open(QIODevice::WriteOnly);
    os.files.addRealTree(folder.path());
    const QString working = QDir::currentPath();
    QDir::setCurrent(folder.path());
    for (const char* root : {"Documents", ".", "C:\\Users\\x\\Documents\\"}) {
        const int lidx = folderBox(QString::fromLatin1(root));
        EXPECT_EQ(files(lidx).ListItems().Count(), 0) << root;
        relist(lidx, QStringLiteral("*"));
        EXPECT_EQ(files(lidx).ListItems().Count(), 0) << root << " relisted";
        EXPECT_EQ(form.BoxxTitleText[lidx].Tag, QString::fromLatin1(root));
    }
    QDir::setCurrent(working);
}

TEST_F(FileListing, ADriveNotReadyKeepsTheListAndSaysSoForFiveSeconds)
{
    makeFiles(numbered(2));
    const int lidx = folderBox(folder.path());
    os.files.notReady.insert(folder.path());
    relist(lidx, QStringLiteral("zzz"));
    EXPECT_EQ(files(lidx).ListItems().Count(), 2) << "the entries stay";
    forms::Label& cover = form.ShowFilesText[lidx];
    services.clock.advance(30);
    EXPECT_EQ(cover.Caption(), QStringLiteral("Storage Device Not Ready"));
    EXPECT_TRUE(cover.font().Bold);
    EXPECT_TRUE(form.ShowFiles[lidx].Visible());
    services.clock.advance(4900);
    EXPECT_EQ(cover.Caption(), QStringLiteral("Storage Device Not Ready"));
    services.clock.advance(200);
    EXPECT_EQ(cover.Caption(), QStringLiteral("Show Files"));
    EXPECT_FALSE(cover.font().Bold);
    EXPECT_FALSE(form.TimerSF[lidx]->Enabled());
}

// The notice's "Show Files" cover pressed while the drive is still not ready
// says so again and again ends by itself; once ready, a press lists the files.
TEST_F(FileListing, PressingShowFilesWhileTheDriveIsNotReadySaysSoAgainForFiveSeconds)
{
    makeFiles(numbered(2));
    const int lidx = folderBox(folder.path());
    boxes::SetCurrentBoxx(form, lidx);
    os.files.notReady.insert(folder.path());
    relist(lidx, QStringLiteral("*"));
    services.clock.advance(5100);
    forms::PictureBox& cover = form.ShowFiles[lidx];
    forms::Label& text = form.ShowFilesText[lidx];
    ASSERT_EQ(text.Caption(), QStringLiteral("Show Files"));
    ASSERT_TRUE(cover.Visible());

    input.click(cover, QPointF(cover.Width() / 2, forms::Px(3)));
    EXPECT_EQ(text.Caption(), QStringLiteral("Storage Device Not Ready")) << "at once";
    EXPECT_TRUE(text.font().Bold);
    services.clock.advance(4900);
    EXPECT_EQ(text.Caption(), QStringLiteral("Storage Device Not Ready"));
    services.clock.advance(200);
    EXPECT_EQ(text.Caption(), QStringLiteral("Show Files")) << "the notice ends by itself";
    EXPECT_FALSE(text.font().Bold);
    EXPECT_FALSE(form.TimerSF[lidx]->Enabled());
    EXPECT_TRUE(cover.Visible()) << "the cover stays to be pressed again";

    os.files.notReady.clear();
    input.click(cover, QPointF(cover.Width() / 2, forms::Px(3)));
    EXPECT_FALSE(cover.Visible());
    EXPECT_EQ(texts(lidx), (QStringList{QStringLiteral("Shown f01.txt"), QStringLiteral("Shown f02.txt")}));
}

// A box is listed again whenever its folder may have changed, also while the
// user has picked entries: the files still listed stay picked, whichever
// listing (with icons or plain) made their entries.
TEST_F(FileListing, AListingAgainKeepsTheFilesPickedThatAreStillListed)
{
    makeFiles(numbered(10));
    const int lidx = folderBox(folder.path());
    forms::ListView& list = files(lidx);
    for (const char* name : {"f03.txt", "f07.txt"})
        list.ListItems().find(QStringLiteral("     0") + folder.filePath(QString::fromLatin1(name)))->setSelected(true);
    const auto picked = [&] {
        QStringList names;
        for (const auto& item : list.ListItems())
            if (item->Selected())
                names << item->Text();
        return names.join(u',');
    };

    relist(lidx, QStringLiteral("*"));
    EXPECT_EQ(picked(), QStringLiteral("Shown f03.txt,Shown f07.txt"));
    makeFiles({QStringLiteral("f11.txt")});
    relist(lidx, QStringLiteral("*"));
    ASSERT_EQ(list.ListItems().item(1).Text(), QStringLiteral("f01.txt")) << "the plain listing";
    EXPECT_EQ(picked(), QStringLiteral("f03.txt,f07.txt"));
    QFile::remove(folder.filePath(QStringLiteral("f07.txt")));
    relist(lidx, QStringLiteral("*"));
    EXPECT_EQ(picked(), QStringLiteral("Shown f03.txt"));
    relist(lidx, QStringLiteral("f1"));
    EXPECT_EQ(picked(), QString());
}

// Another program makes and removes files in the listed folder: the box
// follows within moments, as a file manager does, without an F5. A folder
// whose name is not UTF-8 is followed too.
TEST_F(FileListing, AFolderChangedByAnotherProgramIsListedAgain)
{
    makeFiles({QStringLiteral("a.txt")});
    const int lidx = folderBox(folder.path());
    ASSERT_EQ(texts(lidx), QStringList{QStringLiteral("Shown a.txt")});
    // The change arrives from the system's watch, as an event.
    const auto listsSoon = [&](int box, const QStringList& wanted) {
        QElapsedTimer clock;
        clock.start();
        while (texts(box) != wanted && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return texts(box);
    };
    makeFiles({QStringLiteral("b.txt")});
    EXPECT_EQ(listsSoon(lidx, {QStringLiteral("Shown a.txt"), QStringLiteral("Shown b.txt")}),
              (QStringList{QStringLiteral("Shown a.txt"), QStringLiteral("Shown b.txt")}));
    QFile::remove(folder.filePath(QStringLiteral("a.txt")));
    EXPECT_EQ(listsSoon(lidx, {QStringLiteral("Shown b.txt")}), QStringList{QStringLiteral("Shown b.txt")});

    const QByteArray odd = QFile::encodeName(folder.path()) + "/sub\xff";
    const RemovedAtEnd removed{odd};
    ASSERT_EQ(::mkdir(odd.constData(), 0700), 0);
    os.files.addFolder(names::decodeFileName(odd));
    const int inOdd = folderBox(names::decodeFileName(odd));
    ASSERT_EQ(texts(inOdd), QStringList());
    ASSERT_EQ(::close(::open((odd + "/caf\xe9").constData(), O_WRONLY | O_CREAT, 0600)), 0);
    EXPECT_EQ(listsSoon(inOdd, {names::decodeFileName("caf\xe9")}), QStringList{names::decodeFileName("caf\xe9")});

    // The folder removed and made again, as a program that replaces a whole
    // folder does: the box follows the new one.
    std::filesystem::remove_all(QFile::encodeName(folder.path()).toStdString());
    EXPECT_EQ(listsSoon(lidx, {}), QStringList());
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    makeFiles({QStringLiteral("c.txt")});
    EXPECT_EQ(listsSoon(lidx, {QStringLiteral("Shown c.txt")}), QStringList{QStringLiteral("Shown c.txt")});
}

} // namespace
