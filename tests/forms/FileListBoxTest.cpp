/*
 * Checks which files a `FileListBox` lists for a pattern, what it does with a path it cannot open,
 * and when it reads the folder again. The `Files` fixture fills a temporary folder once for each
 * test, and `rows` collects the listing in its shown order. The list stays hidden throughout, so
 * all of this has to work without a widget.
 */
#include "forms/FileListBox.h"
#include "FormsFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forms;

namespace {

QStringList rows(const FileListBox& list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

struct Files : FormsFixture, ::testing::Test {
    QTemporaryDir dir;
    FileListBox& files = form.create<FileListBox>(QStringLiteral("File"), &form);

    Files()
    {
        files.setVisible(false);
        for (const char* name : {"Report.TXT", "notes.txt", "readme", "a.b.c", "photo.jpeg", ".hidden", "rep.doc",
                                 "x.txtold", "Zeta.txt"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            f.open(QIODevice::WriteOnly);
        }
        // A folder whose name fits `*.txt` shows that only files are listed.
        QDir(dir.path()).mkdir(QStringLiteral("folder.txt"));
    }
};

TEST_F(Files, PatternsMatchLikeTheClassicWildcards)
{
    files.setPath(dir.path());
    // `*.*` also matches names without a dot, and `readme.*` matches `readme`. Case is ignored,
    // yet `*.txt` does not take in `x.txtold`. Brackets are ordinary characters: read as a set,
    // `[a].*` would find `a.b.c`.
    const struct {
        const char* pattern;
        QStringList expected;
    } cases[] = {
        {"*.*",
         {".hidden", "a.b.c", "notes.txt", "photo.jpeg", "readme", "rep.doc", "Report.TXT", "x.txtold", "Zeta.txt"}},
        {"**",
         {".hidden", "a.b.c", "notes.txt", "photo.jpeg", "readme", "rep.doc", "Report.TXT", "x.txtold", "Zeta.txt"}},
        {"*.txt", {"notes.txt", "Report.TXT", "Zeta.txt"}},
        {"*.txt;.", {"notes.txt", "Report.TXT", "Zeta.txt"}},
        {"rep*", {"rep.doc", "Report.TXT"}},
        {"REP*", {"rep.doc", "Report.TXT"}},
        {"*.jpeg;*.doc", {"photo.jpeg", "rep.doc"}},
        {"*.jpeg; *.doc", {"photo.jpeg", "rep.doc"}},
        {"readme.*", {"readme"}},
        {"?eta.txt", {"Zeta.txt"}},
        {"*.b*", {"a.b.c"}},
        {"[a].*", {}},
        {"nothing*", {}},
    };
    for (const auto& c : cases) {
        files.setPattern(QString::fromLatin1(c.pattern));
        EXPECT_EQ(rows(files), c.expected) << c.pattern;
    }
}

TEST_F(Files, AMissingFolderRaises76AndKeepsTheListing)
{
    files.setPattern(QStringLiteral("*.txt"));
    files.setPath(dir.path() + QStringLiteral("/"));
    EXPECT_EQ(files.Path(), dir.path());
    // A missing name, a plain file and a null string must all fail alike. The path and the three
    // text files listed before must survive each attempt.
    for (const QString& bad :
         {dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("readme")), QString()}) {
        try {
            files.setPath(bad);
            ADD_FAILURE() << "no error for " << bad.toStdString();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), errPathNotFound) << bad.toStdString();
        }
    }
    EXPECT_EQ(files.Path(), dir.path());
    EXPECT_EQ(files.ListCount(), 3);
}

TEST_F(Files, RefreshReadsTheFolderAgain)
{
    files.setPath(dir.path());
    files.setPattern(QStringLiteral("new*"));
    EXPECT_EQ(files.ListCount(), 0);
    QFile f(dir.filePath(QStringLiteral("new.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The new file fits the pattern but stays out of the listing until `Refresh`, so the folder is
    // not watched.
    EXPECT_EQ(files.ListCount(), 0);
    files.Refresh();
    EXPECT_EQ(rows(files), QStringList{"new.txt"});
    EXPECT_EQ(files.widget(), nullptr);
}

} // namespace
