#include "MenuBarFixture.h"

#include "core/TagChain.h"
#include "forms/ListView.h"

#include <QFile>
#include <QLocale>
#include <QMimeData>
#include <QUrl>

namespace {

using ListOrder = MenuBarFixture;

QStringList Texts(const forms::ListView& list)
{
    QStringList out;
    for (const auto& entry : list.ListItems())
        out << entry->Text();
    return out;
}

// A folder dropped from a file manager makes a folder box: its files and its
// sub-folders run as the locale the environment names sorts names, as file
// managers list them. Its test rows run under de_DE.UTF-8 and ja_JP.UTF-8
// too (CMakeLists.txt).
TEST_F(ListOrder, BoxListsRunAsTheUsersLocaleSortsNames)
{
    const QString locale = QLocale().collation().name();
    // German puts accented letters with their base letters, lower case first;
    // Japanese reads kana by their sound, whatever the script, and puts
    // kanji in the order of their readings (愛 "ai" before 一 "ichi"). Both
    // read the numbers in names as numbers. The C locale compares code
    // points regardless of case, as it always has.
    const struct {
        const char* locale;
        QStringList order;
    } orders[] = {
        {"de_DE",
         {"apfel", "Apfel", "Äpfel", "Eagle", "émile", "file2", "file10", "Öl", "über", "Ufer", "Zebra", "zz", "アイ",
          "あか", "いぬ", "カタカナ", "一", "愛"}},
        {"ja_JP",
         {"apfel", "Apfel", "Äpfel", "Eagle", "émile", "file2", "file10", "Öl", "über", "Ufer", "Zebra", "zz", "アイ",
          "あか", "いぬ", "カタカナ", "愛", "一"}},
        {"C",
         {"Apfel", "apfel", "Eagle", "file10", "file2", "Ufer", "Zebra", "zz", "Äpfel", "émile", "Öl", "über", "あか",
          "いぬ", "アイ", "カタカナ", "一", "愛"}},
    };
    const auto expected = std::find_if(std::begin(orders), std::end(orders),
                                       [&](const auto& o) { return locale == QLatin1String(o.locale); });
    if (expected == std::end(orders))
        GTEST_SKIP() << "no order written down for " << locale.toStdString();

    // The names given in an order of their own, so that no listing order of
    // the file system can pass for the right one.
    QStringList names = expected->order;
    std::reverse(names.begin(), names.end());
    std::rotate(names.begin(), names.begin() + 7, names.end());
    const QStringList folders{"über", "file10", "愛", "Zebra", "apfel", "file2", "一", "Äpfel", "Ufer"};
    const QString path = folder(QStringLiteral("mixed"), folders);
    for (const QString& name : names)
        if (!folders.contains(name)) {
            QFile(path + u'/' + name).open(QIODevice::WriteOnly);
            os.files.addFile(path + u'/' + name);
        }

    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(path)});
    input.oleDrop(form.BoxxArea[1], dropped, QPointF(300, 1500));
    const int i = core::LastTagIndex(chain());
    ASSERT_EQ(form.BoxxTitleText[i].Tag, path + u'/');

    QStringList files = expected->order;
    files.removeIf([&](const QString& name) { return folders.contains(name); });
    EXPECT_EQ(Texts(form.FileList[i]).join(u' ').toStdString(), files.join(u' ').toStdString()) << "the files";
    QStringList subFolders = expected->order;
    subFolders.removeIf([&](const QString& name) { return !folders.contains(name); });
    EXPECT_EQ(Texts(form.FolderList[i]).join(u' ').toStdString(), subFolders.join(u' ').toStdString())
        << "the sub-folders";
}

} // namespace
