/*
 * Presses Text Blocks and checks the temporary file each press writes and hands to the recording
 * shell: its name, contents, permissions and removal. TMPDIR is redirected for each test, so the
 * private folder starts out absent and a test can put something else in its place. A press creates
 * the folder when needed; files go either through the form at exit or, for leftovers of an earlier
 * run, by a sweep of the folder that needs no form.
 */
#include "PressFixture.h"

#include "buttons/TextBlockFiles.h"
#include "core/BaseForm.h"

#include "forms/TextBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The Text Block's press opens its text as a temporary file in a private
// folder under a temp location of the test's own.
struct TextBlockFiles : PressFixture {
    // Members are initialised before this body runs, so temp itself is created under the old
    // TMPDIR and only later lookups see the new one. The folder name ends in the user's id, so the
    // tests must build it the same way.
    TextBlockFiles()
    {
        savedTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        folder = temp.path() + QStringLiteral("/pendrowmack-") + QString::number(::getuid());
    }
    // The temporary folder the test program gave every test.
    ~TextBlockFiles() override { qputenv("TMPDIR", savedTemp); }

    int textBlock(int bidx, const QString& text)
    {
        button(bidx, 10, QStringLiteral("Text Block"), form.SidePanelTray[1]);
        form.ButtText[bidx].setText(text);
        return bidx;
    }

    // Uses lstat so that a link would report its own mode and not its target's. If the call fails,
    // facts stays zero and the result matches neither 0700 nor 0600.
    static mode_t modeOf(const QString& path)
    {
        struct stat facts {};
        ::lstat(QFile::encodeName(path).constData(), &facts);
        return facts.st_mode & 0777;
    }

    QByteArray savedTemp;
    QTemporaryDir temp;
    QString folder;
};

TEST_F(TextBlockFiles, PressWritesThePrivateFileOpensItAndKeepsItUntilExit)
{
    // The name takes five characters of the text after the colon, backslash and line break are
    // dropped, giving "abcde", then the button's index. The contents keep the text unchanged below
    // the note.
    const int b = textBlock(12, QStringLiteral("a:b\\c\r\nde and more"));
    click(b);
    const QString path = folder + QStringLiteral("/_PMtemp-abcde-12.txt");
    ASSERT_EQ(shell.calls, QStringList{QStringLiteral("open ") + path});
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(path), 0600u);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), (QStringLiteral("**Note: This file(") + path +
                               QStringLiteral(") is a temporary file that gets deleted by Pendrowmack.**\r\n\r\n"
                                              "a:b\\c\r\nde and more"))
                                  .toUtf8());
    // The file is not deleted a second later: the editor may still be starting.
    EXPECT_FALSE(form.TimerRmF.Enabled());

    // Pressed again the file is written afresh; exit removes it.
    form.ButtText[b].setText(QStringLiteral("a:b\\c\r\nde changed"));
    click(b);
    EXPECT_EQ(shell.calls.size(), 2);
    // The timer's Tag is empty again once the files are gone.
    buttons::RemoveTextBlockFiles(form);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(form.TimerRmF.Tag.isEmpty());
}

TEST_F(TextBlockFiles, NamePartsOfTheFile)
{
    // Leading spaces and characters unfit for a file name are dropped before the cut to five:
    // "../../etc/passwd" loses its slashes and becomes "....e", so the text cannot lead out of the
    // folder. An empty text leaves just the index.
    struct Case {
        QString text;
        QString name;
    };
    const Case cases[] = {
        {"   xy", "_PMtemp-xy-5.txt"},
        {"", "_PMtemp--5.txt"},
        {"q\"w|e?r*t<y>", "_PMtemp-qwert-5.txt"},
        {"../../etc/passwd", "_PMtemp-....e-5.txt"},
    };
    const int b = textBlock(5, QString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // One button serves every case, so earlier calls would otherwise pile up in the list.
        shell.calls.clear();
        form.ButtText[b].setText(c.text);
        click(b);
        EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open ") + folder + u'/' + c.name});
    }
}

TEST_F(TextBlockFiles, LeftoversOfAnEarlierRunGoAtTheNextStart)
{
    click(textBlock(7, QStringLiteral("note")));
    const QString path = folder + QStringLiteral("/_PMtemp-note-7.txt");
    ASSERT_TRUE(QFile::exists(path));
    // A file without the _PMtemp- prefix shows that the sweep picks by name and does not empty the
    // folder.
    const QString other = folder + QStringLiteral("/keep.txt");
    QFile(other).open(QIODevice::WriteOnly);
    buttons::RemoveLeftoverTextBlockFiles();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(TextBlockFiles, FolderThatIsNotPrivateIsRefused)
{
    // A link planted where the folder belongs, and a folder others can read.
    QDir(temp.path()).mkdir(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QFile::link(temp.path() + QStringLiteral("/elsewhere"), folder));
    const int b = textBlock(8, QStringLiteral("secret"));
    click(b);
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(form.InfoCaption.Caption().startsWith(QStringLiteral("The Text Block could not be opened as a file")));
    // Nothing was written through the link either.
    EXPECT_TRUE(QDir(temp.path() + QStringLiteral("/elsewhere")).isEmpty());

    // Removes the link, not the directory it points to, to free the name for a real folder. Its
    // mode is then set by chmod because the one mkdir gives depends on the umask; the owner is
    // right, so the permission bits alone cause the refusal.
    QFile::remove(folder);
    QDir(temp.path()).mkdir(QStringLiteral("pendrowmack-") + QString::number(::getuid()));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    click(b);
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(form.TimerRmF.Tag.isEmpty());
}

} // namespace
