/*
 * Checks the two built-in lists a folder box shows when its title names them instead of a path:
 * the user's special folders and the kinds of Fancy Buttons. The list is filled while the box is
 * made, so folders on disk, environment variables and the fake's folder table must be ready before
 * box() is called. The tests then read texts, keys, locations and icons from the box's FolderList,
 * whose items count from 1.
 */
#include "FolderBrowseFixture.h"

#include "boxes/Boxes.h"

#include "forms/ImageList.h"
#include "forms/ListView.h"

#include "platform/Files.h"
#include "platform/SpecialFolders.h"

#include <QFile>
#include <QScopeGuard>

using SpecialFolders = FolderBrowseFixture;
using platform::SpecialFolder;

// The special folders come from the user's user-dirs file and the XDG base
// folders; those that are not there are left out, "Fancy Buttons" never.
TEST_F(SpecialFolders, TheListNamesTheUsersFoldersWhereTheyAre)
{
    // These folders must be found later. None is made for Documents or Startup, so both must be
    // missing from the list.
    QDir(dir.path()).mkpath(QStringLiteral("config"));
    QDir(dir.path()).mkpath(QStringLiteral("data/applications"));
    QDir(dir.path()).mkpath(QStringLiteral("Bilder"));
    QFile dirs(top + QStringLiteral("config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"" + (top + QStringLiteral("Bilder")).toUtf8() +
               "\"\nXDG_DOCUMENTS_DIR=\"$HOME/no-such-folder\"\n");
    // Closing writes the buffered text to disk before the lookup below opens the file by its path.
    dirs.close();
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME"), oldData = qgetenv("XDG_DATA_HOME");
    // The guard also runs when a failing ASSERT returns early, so later tests do not inherit the
    // temporary folders. A variable that was unset comes back empty, which the XDG rules treat the
    // same way.
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("XDG_DATA_HOME", oldData);
    });
    qputenv("XDG_CONFIG_HOME", (top + QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", (top + QStringLiteral("data")).toUtf8());
    // The real lookup runs here, once the variables point at the temporary folders, and its
    // answers go into the fake that the box reads. Reading the user-dirs file is thus tested along
    // with the list.
    for (SpecialFolder which : {SpecialFolder::Pictures, SpecialFolder::Documents, SpecialFolder::ApplicationData,
                                SpecialFolder::StartMenuUser, SpecialFolder::Startup})
        os.files.specialFolders[which] = platform::specialFolderPath(which);

    const int lidx = box(0, 0, 3600, 6000, core::KindFolder, QStringLiteral("Special Folders"));
    const forms::ListView& list = form.FolderList[lidx];
    // Entries are sorted by their shown text, not in the loop's order.
    ASSERT_EQ(texts(list), (QStringList{QStringLiteral("Application Data"), QStringLiteral("Fancy Buttons"),
                                        QStringLiteral("My Pictures"), QStringLiteral("Start Menu(This User)")}));
    // SubItems(1) is the cell under the second column header, as the first column holds the
    // entry's own text.
    EXPECT_EQ(list.ListItems().item(1).SubItems(1), top + QStringLiteral("data"));
    EXPECT_EQ(list.ListItems().item(3).SubItems(1), top + QStringLiteral("Bilder"));
    // Fancy Buttons has its own name as key and as location, while a real folder such as My
    // Pictures has an empty key and a path.
    EXPECT_EQ(list.ListItems().item(2).Key(), QStringLiteral("Fancy Buttons"));
    EXPECT_EQ(list.ListItems().item(2).SubItems(1), QStringLiteral("Fancy Buttons"));
    EXPECT_TRUE(list.ListItems().item(3).Key().isEmpty());
    EXPECT_EQ(list.ColumnHeaders().item(2).Text(), QStringLiteral("Actual Location"));
    EXPECT_EQ(form.BoxxTitleText[lidx].Caption(), QStringLiteral("Special Folders"));
    // Such a box has no file list or folder history control, so code must ask exists() before
    // using either.
    EXPECT_FALSE(form.FileList.exists(lidx));
    EXPECT_FALSE(form.FoldHistTray.exists(lidx));
}

// The eight kinds in their fixed order; the grouper kinds say so, and a
// key holds the kind word from its seventh character.
TEST_F(SpecialFolders, TheFancyButtonsListKeysEachKind)
{
    const int lidx = box(0, 0, 3600, 6000, core::KindFolder, QStringLiteral("Fancy Buttons"));
    const forms::ListView& list = form.FolderList[lidx];
    EXPECT_EQ(texts(list), (QStringList{QStringLiteral("Button Strip"), QStringLiteral("Command Runner"),
                                        QStringLiteral("Date & Time"), QStringLiteral("Editable Group Title(Grouper)"),
                                        QStringLiteral("Separator Dots"), QStringLiteral("Separator Line(Grouper)"),
                                        QStringLiteral("Spacer(Grouper)"), QStringLiteral("Text Block")}));
    QStringList keys;
    for (const auto& item : list.ListItems())
        keys << item->Key();
    // Five spaces and a digit fill the first six characters. The digit does not identify a kind,
    // since Command Runner and Date & Time both carry 2; the word does. The "(Grouper)" suffix
    // belongs to the shown text only.
    EXPECT_EQ(keys, (QStringList{QStringLiteral("     1Button Strip"), QStringLiteral("     2Command Runner"),
                                 QStringLiteral("     2Date & Time"), QStringLiteral("     3Editable Group Title"),
                                 QStringLiteral("     4Separator Dots"), QStringLiteral("     5Separator Line"),
                                 QStringLiteral("     6Spacer"), QStringLiteral("     7Text Block")}));
    EXPECT_EQ(list.ColumnHeaders().item(1).Text(), QStringLiteral("Fancy Buttons"));
    EXPECT_EQ(form.BoxxTitleText[lidx].Tag, QStringLiteral("Fancy Buttons"));
}

// Subfolders and special folders show the folder picture, each Fancy Button
// kind its own picture, filtered or not.
TEST_F(SpecialFolders, EntriesShowTheirPictures)
{
    boxes::LoadBoxxImageLists(form);
    const int plain = folderBox(top + QStringLiteral("a/"));
    const forms::ListView& subfolders = form.FolderList[plain];
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GT(subfolders.ListItems().Count(), 0);
    EXPECT_EQ(subfolders.SmallIcons(), &form.FolderImages);
    for (const auto& item : subfolders.ListItems())
        EXPECT_EQ(item->SmallIcon(), QVariant(1)) << item->Text().toStdString();

    const int special = box(3800, 0, 3600, 6000, core::KindFolder, QStringLiteral("Special Folders"));
    const forms::ListView& places = form.FolderList[special];
    EXPECT_EQ(places.SmallIcons(), &form.FolderImages);
    for (const auto& item : places.ListItems())
        EXPECT_EQ(item->SmallIcon(), QVariant(1)) << item->Text().toStdString();

    // The Special Folders list is refilled in place, so places and kinds are the same control, and
    // its image list has to change from FolderImages to FancyImages.
    boxes::PopulateFancyList(form, form.FolderList[special], false);
    const forms::ListView& kinds = form.FolderList[special];
    EXPECT_EQ(kinds.SmallIcons(), &form.FancyImages);
    const forms::ListImageCollection& pictures = form.FancyImages.ListImages();
    // Rows count from 1 in the sorted list, so Date & Time is 3 and Text Block is 8. These icons
    // are named by the entry's key, spaces and digit included, where folder entries use the number
    // 1.
    for (const auto& [row, key] :
         {std::pair{3, "     2Date & Time"}, std::pair{2, "     2Command Runner"}, std::pair{8, "     7Text Block"}}) {
        const QString named = kinds.ListItems().item(row).SmallIcon().toString();
        EXPECT_EQ(named, QString::fromLatin1(key));
        // A matching name is not enough: a picture must also be stored under that key.
        EXPECT_NE(pictures.find(named), nullptr) << key;
    }
}
