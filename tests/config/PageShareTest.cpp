/*
 * Checks how a page is exported to a file and imported again through the path field of the
 * configuration screen. The first test covers the rules that turn the field's text into a file
 * name, as plain functions with a made-up set of files. The others type into the field or drop on
 * it, click the export and import controls, and look at the messages, the files on disk and the
 * number of pages in the main window's list. An expected message is announced before the click
 * that brings it up.
 */
#include "ConfigFixture.h"

#include "config/PageFilePath.h"

#include "forms/DataObject.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

// Which file the path field names for an export and which one an import
// reads, with files present in the data folder and in the working folder.
TEST(PageFilePath, FieldTextToFile)
{
    // Ends in a slash because the file name is put straight after it.
    const QString data = QStringLiteral("/data/");
    // "here.pmp" has no folder, so it stands for a file in the working folder.
    const QSet<QString> present = {QStringLiteral("/data/_PMpage.pmp"), QStringLiteral("/data/work.pmp"),
                                   QStringLiteral("here.pmp"), QStringLiteral("/tmp/out/kept.pmp")};
    const auto exists = [&present](const QString& p) { return present.contains(p); };
    struct Case {
        const char* text;
        const char* exported;
        const char* imported;
    };
    // An export names its target whether or not the file exists; an import yields an empty string
    // when nothing is found. The field's own prompt counts as no text. The ending is compared with
    // its case: "work.PMP" gets a second ending and becomes "/data/work.PMP.pmp", which is not
    // present. For "here" the import misses "/data/here.pmp" and falls back to the working folder,
    // while the export stays in the data folder.
    for (const Case c : {
             Case{"", "/data/_PMpage.pmp", "/data/_PMpage.pmp"},
             Case{"Enter filename to 'Export' or 'Import' here.", "/data/_PMpage.pmp", "/data/_PMpage.pmp"},
             Case{"work", "/data/work.pmp", "/data/work.pmp"},
             Case{"work.pmp", "/data/work.pmp", "/data/work.pmp"},
             Case{"work.PMP", "/data/work.PMP.pmp", ""},
             Case{"here", "/data/here.pmp", "here.pmp"},
             Case{"/tmp/out/kept", "/tmp/out/kept.pmp", "/tmp/out/kept.pmp"},
             Case{"/tmp/out/new.pmp", "/tmp/out/new.pmp", ""},
         }) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(config::NamedPageFile(text, data), QLatin1String(c.exported));
        EXPECT_EQ(config::ImportPageFile(text, data, exists), QLatin1String(c.imported));
    }
}

struct PageShare : ConfigFixture {
    PageShare()
    {
        form.PageMenuItemText[1].setCaption(QStringLiteral("Work"));
        open();
    }
    // Replaces the field's text by way of typed keys. It is emptied first so that nothing of an
    // earlier case is left in front of the new path; an empty text leaves the field empty, which
    // means the default file.
    void typePath(const QString& text)
    {
        config.PageFileLocText.setText(QString());
        input.typeText(config.PageFileLocText, text);
    }
    QString dataFile(const QString& name) const { return core::PMDirectory() + name; }
};

TEST_F(PageShare, ExportWritesTheDefaultFileAndImportBringsItBackAsANewPage)
{
    os.files.addFile(QStringLiteral("/data/plan.txt"));
    button(20, 0, QStringLiteral("/data/plan.txt"), form.SidePanelTray[1]);
    input.move(config.ExportButtText);
    EXPECT_TRUE(config.Info.Text().endsWith(u"_PMpage.pmp' (the default)."));
    services.prompt.expect(QStringLiteral("saved."));
    input.click(config.ExportButtText);
    const QString file = dataFile(QStringLiteral("_PMpage.pmp"));
    // The exported file is made known to os.files by the test itself, ahead of the import that has
    // to find it.
    os.files.addFile(file);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(config.Visible()) << "export leaves the screen open";

    // Counted after the export, so that the one page more comes from the import alone.
    const int pages = form.cat_list.ListCount();
    input.click(config.ImportButt);
    EXPECT_EQ(form.cat_list.ListCount(), pages + 1);
    EXPECT_TRUE(form.Visible()) << "a page that came in is shown in the main window";
    EXPECT_FALSE(config.Visible());
    EXPECT_TRUE(services.prompt.allAnswered());
}

TEST_F(PageShare, ExportIntoAMissingFolderSaysSoAndWritesNothing)
{
    typePath(QStringLiteral("/nowhere/at/all/page"));
    services.prompt.expect(QStringLiteral("Path not found"));
    input.click(config.ExportButt);
    EXPECT_TRUE(services.prompt.allAnswered());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/nowhere/at/all/page.pmp")));
}

// "~" at the path's start is the home folder, for the export and the import.
TEST_F(PageShare, ATildePathIsInTheHomeFolder)
{
    // Has to live until the end of the test, as both the export and the import resolve "~" against
    // it.
    const TempHome home;
    os.files.addFile(QStringLiteral("/data/plan.txt"));
    button(20, 0, QStringLiteral("/data/plan.txt"), form.SidePanelTray[1]);
    typePath(QStringLiteral("~/proj2.pmp"));
    const QString file = home.path() + QStringLiteral("/proj2.pmp");
    services.prompt.expect(QStringLiteral("saved."));
    input.click(config.ExportButtText);
    EXPECT_TRUE(QFileInfo::exists(file));

    os.files.addFile(file);
    const int pages = form.cat_list.ListCount();
    input.click(config.ImportButt);
    EXPECT_EQ(form.cat_list.ListCount(), pages + 1);
    EXPECT_TRUE(services.prompt.allAnswered());
}

TEST_F(PageShare, ImportOfAMissingFileSaysWhichFileAndAddsNoPage)
{
    struct Case {
        QString text, message;
    };
    // An empty field gets a message of its own about the default file. A bare name is reported
    // with its data folder path and the ending added, an absolute one with the ending alone.
    for (const Case& c :
         {Case{QString(), QStringLiteral("Can't import page: The default path and filename \"") +
                              dataFile(QStringLiteral("_PMpage.pmp")) + QStringLiteral("\" does not exist.")},
          Case{QStringLiteral("gone"),
               QStringLiteral("Can't find file specified: \"") + dataFile(QStringLiteral("gone.pmp")) + u'"'},
          Case{QStringLiteral("/tmp/gone"), QStringLiteral("Can't find file specified: \"/tmp/gone.pmp\"")}}) {
        SCOPED_TRACE(c.text.toStdString());
        typePath(c.text);
        const int pages = form.cat_list.ListCount();
        services.prompt.expect(c.message);
        input.click(config.ImportButtText);
        EXPECT_TRUE(services.prompt.allAnswered());
        EXPECT_EQ(form.cat_list.ListCount(), pages);
        EXPECT_TRUE(config.Visible());
    }
}

TEST_F(PageShare, ADroppedFileListPutsTheFirstExistingFileInTheField)
{
    // "first.pmp" is left out on purpose: the drop must pass over it and take the second file, not
    // the third.
    os.files.addFile(QStringLiteral("/home/u/second.pmp"));
    os.files.addFile(QStringLiteral("/home/u/third.pmp"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/u/first.pmp")),
                  QUrl::fromLocalFile(QStringLiteral("/home/u/second.pmp")),
                  QUrl::fromLocalFile(QStringLiteral("/home/u/third.pmp"))});
    input.oleDrop(config.PageFileLocText, data);
    EXPECT_EQ(config.PageFileLocText.Text(), u"/home/u/second.pmp");

    // A drop that carries no files clears the field, so the path from the drop before does not
    // stay behind.
    QMimeData text;
    text.setText(QStringLiteral("just words"));
    input.oleDrop(config.PageFileLocText, text);
    EXPECT_EQ(config.PageFileLocText.Text(), QString());
}

TEST_F(PageShare, CtrlOrAltDEmptiesTheFieldAndEnterOrEscapeDoNothing)
{
    for (int shift : {forms::vbCtrlMask, forms::vbAltMask}) {
        typePath(QStringLiteral("name"));
        input.key(config.PageFileLocText, 'D', shift);
        EXPECT_EQ(config.PageFileLocText.Text(), QString());
    }
    typePath(QStringLiteral("name"));
    input.key(config.PageFileLocText, forms::vbKeyReturn);
    input.key(config.PageFileLocText, forms::vbKeyEscape);
    EXPECT_EQ(config.PageFileLocText.Text(), u"name");
    EXPECT_TRUE(config.Visible());
}

} // namespace
