#include "ItemsFixture.h"

#include "forms/KeyCodes.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct RenameEnding : ItemsFixture {
    void activateMainWindow()
    {
        form.widget()->activateWindow();
        QCoreApplication::processEvents();
    }
};

constexpr int KeyF2 = 113;

QStringList Names(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// However a user ends an in-place rename, the entry that was edited takes the
// new name, or nothing does when the ending listed another folder; whatever
// the ending touched keeps its own name.
TEST_F(RenameEnding, TheEditedEntryIsRenamedWhateverEndsTheEdit)
{
    QDir(at("a")).mkdir(QStringLiteral("+other"));
    os.files.addRealTree(dir.path());
    boxes::ShowFolderList(form, a);
    struct Case {
        const char* what;
        forms::ControlArray<forms::ListView>* lists;
        const char* edited;
        std::function<void(RenameEnding&)> end;
        // A click that lists another folder's files leaves no edited entry.
        bool renames = true;
    };
    const Case cases[] = {
        {"a click on another file", &form.FileList, "edited.txt",
         [](RenameEnding& t) { t.input.click(t.form.FileList[t.a], t.rowOf(t.form.FileList[t.a], "xray.txt")); }},
        {"a click on another folder", &form.FolderList, "+edited",
         [](RenameEnding& t) { t.input.click(t.form.FolderList[t.a], t.rowOf(t.form.FolderList[t.a], "+other")); }},
        {"a click on a folder of the same box", &form.FileList, "edited.txt",
         [](RenameEnding& t) { t.input.click(t.form.FolderList[t.a], t.rowOf(t.form.FolderList[t.a], "+other")); },
         false},
        {"Tab", &form.FileList, "edited.txt", [](RenameEnding& t) { t.input.key(t.form, forms::vbKeyTab); }},
        {"Enter", &form.FolderList, "+edited", [](RenameEnding& t) { t.input.key(t.form, forms::vbKeyReturn); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::ListView& list = (*c.lists)[a];
        const QString edited = at(QStringLiteral("a/") + QString::fromLatin1(c.edited));
        const QString renamed = at(QStringLiteral("a/renamed%1").arg(++n));
        if (c.lists == &form.FileList) {
            write(edited, "edited");
        } else {
            QDir().mkdir(edited);
            os.files.addFolder(edited);
        }
        boxes::ParsePath(form, at("a/"), a, true);
        const QStringList before = Names(at("a"));
        ASSERT_TRUE(before.contains(QString::fromLatin1(c.edited)));
        ASSERT_NE(entry(list, QString::fromLatin1(c.edited)), nullptr);
        activateMainWindow();
        ASSERT_TRUE(form.widget()->isActiveWindow());

        input.click(list, rowOf(list, QString::fromLatin1(c.edited)));
        input.key(list, KeyF2);
        input.key(list, forms::vbKeyA, forms::vbCtrlMask);
        input.typeText(list, QFileInfo(renamed).fileName());
        c.end(*this);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        QStringList after = before;
        if (c.renames) {
            after.replace(after.indexOf(QString::fromLatin1(c.edited)), QFileInfo(renamed).fileName());
            after.sort();
        }
        EXPECT_EQ(Names(at("a")).join(u'|').toStdString(), after.join(u'|').toStdString());
        EXPECT_TRUE(services.prompt.shown().isEmpty());
    }
}

} // namespace

// Tab and Shift+Tab end the one rename as a click elsewhere ends it: no
// editor opens on the entry beside it, and what is typed next renames
// nothing.
TEST_F(RenameEnding, TabEndsTheOneRenameAndOpensNoOtherEditor)
{
    // Each edited entry has a neighbour on either side.
    for (const char* name : {"a0", "z9"})
        QDir(at("a")).mkdir(QString::fromLatin1(name));
    for (const char* name : {"a/a0.txt", "a/z9.txt"})
        write(at(QString::fromLatin1(name)), "neighbour");
    os.files.addRealTree(dir.path());
    boxes::ShowFolderList(form, a);
    const struct {
        const char* what;
        forms::ControlArray<forms::ListView>* lists;
        int shift;
    } cases[] = {
        {"Tab in a file list", &form.FileList, 0},
        {"Shift+Tab in a file list", &form.FileList, forms::vbShiftMask},
        {"Tab in a folder list", &form.FolderList, 0},
        {"Shift+Tab in a folder list", &form.FolderList, forms::vbShiftMask},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::ListView& list = (*c.lists)[a];
        ++n;
        const QString edited = QStringLiteral("m%1").arg(n);
        const QString renamed = QStringLiteral("n%1").arg(n);
        if (c.lists == &form.FileList) {
            write(at(QStringLiteral("a/") + edited), "edited");
        } else {
            QDir(at("a")).mkdir(edited);
            os.files.addFolder(at(QStringLiteral("a/") + edited));
        }
        boxes::ParsePath(form, at("a/"), a, true);
        // The folder part opened afresh shows every subfolder, so the click
        // below lands on the edited one.
        boxes::ShowFolderList(form, a);
        QStringList after = Names(at("a"));
        after.replace(after.indexOf(edited), renamed);
        after.sort();
        ASSERT_NE(entry(list, edited), nullptr);
        ASSERT_LT(rowOf(list, edited).y(), list.Height()) << "the edited entry is in view";
        activateMainWindow();

        input.click(list, rowOf(list, edited));
        input.key(list, KeyF2);
        input.key(list, forms::vbKeyA, forms::vbCtrlMask);
        input.typeText(list, renamed);
        input.key(form, forms::vbKeyTab, c.shift);
        QCoreApplication::processEvents();
        EXPECT_FALSE(list.LabelEditing());
        input.typeText(list, QStringLiteral("after%1").arg(n));
        input.key(form, forms::vbKeyReturn);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        EXPECT_EQ(Names(at("a")).join(u'|').toStdString(), after.join(u'|').toStdString());
    }
}

// A file another program makes in the folder while a name is typed lists the
// box again only once the rename has ended: the editor keeps what is typed,
// and the Enter that ends it renames the file and opens nothing.
TEST_F(RenameEnding, AFileMadeInTheFolderMeanwhileKeepsTheNameBeingTyped)
{
    forms::ListView& files = form.FileList[a];
    activateMainWindow();
    input.click(files, rowOf(files, "xray.txt"));
    input.key(files, KeyF2);
    input.key(files, forms::vbKeyA, forms::vbCtrlMask);
    input.typeText(files, QStringLiteral("renamed"));
    write(at("a/new.txt"), "new");
    os.folders.changed(at("a"));
    input.typeText(files, QStringLiteral(".txt"));
    input.key(form, forms::vbKeyReturn);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(Names(at("a")).join(u'|').toStdString(), ".hidden|[notes]|b|new.txt|notes.txt|renamed.txt");
    EXPECT_TRUE(shell.calls.isEmpty()) << "the Enter ends the rename and opens nothing";
    EXPECT_NE(entry(files, "new.txt"), nullptr) << "the new file is listed once the rename has ended";
    EXPECT_NE(entry(files, "renamed.txt"), nullptr);
}
