#include "FolderBrowseFixture.h"

#include "boxes/Boxes.h"
#include "boxes/BoxxLists.h"
#include "core/FileExistence.h"

using FolderWalk = FolderBrowseFixture;

// The walk of a path: one history entry per folder from "/", the root the
// box lists, and the filter a file name or pattern at the end becomes.
TEST_F(FolderWalk, EachFolderOfThePathBecomesAHistoryEntry)
{
    const struct {
        QString path;
        QStringList history; // below "/": the last entry's path as given
        QString root;
        QString filter;
    } cases[] = {
        {top + QStringLiteral("a/b/"), historyOf(top + QStringLiteral("a/b/")), top + QStringLiteral("a/b/"),
         QStringLiteral("*")},
        {top + QStringLiteral("a/b"), historyOf(top + QStringLiteral("a/b")), top + QStringLiteral("a/b/"),
         QStringLiteral("*")},
        {top + QStringLiteral("a/notes.txt"), historyOf(top + QStringLiteral("a/")), top + QStringLiteral("a/"),
         QStringLiteral("notes.txt")},
        // A pattern names nothing on a fixed drive: its folder is listed as it is.
        {top + QStringLiteral("a/*.txt"), historyOf(top + QStringLiteral("a/")), top + QStringLiteral("a/"),
         QStringLiteral("*")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const int lidx = folderBox(top);
        boxes::ParsePath(form, c.path, lidx, false);
        EXPECT_EQ(history(lidx), c.history);
        EXPECT_EQ(form.BoxxTitleText[lidx].Tag, c.root);
        EXPECT_EQ(form.Filter[lidx].Text(), c.filter);
        boxes::RemoveBoxx(form, lidx);
    }
}

TEST_F(FolderWalk, AFileNameNarrowsTheFilesToThatFile)
{
    const int lidx = folderBox(top + QStringLiteral("a/notes.txt"));
    EXPECT_EQ(texts(form.FileList[lidx]), QStringList{QStringLiteral("notes.txt")});
    EXPECT_TRUE(form.BoxxTitleText[lidx].Caption().endsWith(QStringLiteral("notes.txt")));
}

// A folder that is gone is listed from its parent, else from the drive's
// root; the box keeps it as its root, which the boxes file saves, and lists
// it again once it is back.
TEST_F(FolderWalk, AMissingFolderFallsBackButKeepsItsRoot)
{
    const QString gone = top + QStringLiteral("gone/deeper/");
    // Wide enough for the whole title.
    const int lidx = folderBox(gone, 6000, 8800);
    EXPECT_EQ(history(lidx), QStringList{QStringLiteral("/=/")});
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, gone);
    EXPECT_TRUE(form.BoxxTitleText[lidx].Caption().endsWith(QLatin1String(core::NotAvailableText)));
    EXPECT_EQ(form.FileList[lidx].ListItems().Count(), 0);

    const QString missingChild = top + QStringLiteral("a/gone/");
    boxes::ParsePath(form, missingChild, lidx, false);
    EXPECT_EQ(history(lidx), historyOf(top + QStringLiteral("a/")));
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, missingChild);
    EXPECT_EQ(texts(form.FolderList[lidx]), (QStringList{QStringLiteral(".hidden"), QStringLiteral("b")}));
    EXPECT_EQ(form.Filter[lidx].Text(), QStringLiteral("*"));

    QDir(dir.path()).mkpath(QStringLiteral("a/gone"));
    os.files.addRealTree(dir.path());
    boxes::RelistReturnedFolder(form, lidx);
    EXPECT_EQ(history(lidx), historyOf(missingChild));
    EXPECT_FALSE(form.BoxxTitleText[lidx].Caption().endsWith(QLatin1String(core::NotAvailableText)));
}

TEST_F(FolderWalk, ARefreshInPlaceMovesNoPartOfTheBox)
{
    const int lidx = folderBox(top + QStringLiteral("a/"));
    form.FoldHistTray[lidx].setVisible(false);
    const auto places = [&] {
        return QList<double>{form.FolderList[lidx].Top(), form.FolderList[lidx].Height(), form.Filter[lidx].Top(),
                             form.FileList[lidx].Top(), form.FileList[lidx].Height()};
    };
    const auto before = places();
    const bool listShown = form.FolderList[lidx].Visible();
    QDir(dir.path()).mkpath(QStringLiteral("a/c"));
    os.files.addRealTree(dir.path());
    boxes::ParsePath(form, top + QStringLiteral("a/"), lidx, true);
    EXPECT_EQ(form.FolderList[lidx].ListItems().Count(), 3);
    EXPECT_EQ(places(), before);
    EXPECT_EQ(form.FolderList[lidx].Visible(), listShown);
    EXPECT_FALSE(form.FoldHistTray[lidx].Visible());
}

TEST_F(FolderWalk, PseudoRootsAndActionRootsLeaveTheHistoryAlone)
{
    const int lidx = folderBox(top + QStringLiteral("a/"));
    const QStringList kept = history(lidx);
    boxes::ParsePath(form, QStringLiteral("BOXXAREA ACTION"), lidx, false);
    EXPECT_EQ(history(lidx), kept);
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, top + QStringLiteral("a/"));
}
