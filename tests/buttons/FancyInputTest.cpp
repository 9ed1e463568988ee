#include "PressFixture.h"

#include "core/ListControls.h"
#include "core/PageLookup.h"
#include "lifecycle/DataFixture.h"
#include "support/TempHome.h"

#include "forms/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using forms::vbKeyReturn;

struct FancyInput : PressFixture {
    int make(const QString& kind, forms::Container& container)
    {
        EXPECT_TRUE(buttons::CreateButtonAt(form, 0, 300, core::ClassFancy, kind, kind, kind, container));
        return form.NewBidx;
    }
    int runner(forms::Container& container) { return make(QStringLiteral("Command Runner"), container); }

    struct Field {
        QString text;
        int start, length;
        bool operator==(const Field&) const = default;
    };
    Field field(const forms::ComboBox& combo) { return {combo.Text(), combo.SelStart(), combo.SelLength()}; }
};

std::ostream& operator<<(std::ostream& out, const FancyInput::Field& f)
{
    return out << '"' << f.text.toStdString() << "\" selected at " << f.start << " for " << f.length;
}

// What is typed completes from the history in its order of first use; the
// completed rest is selected, so that the next character replaces it.
TEST_F(FancyInput, TypingCompletesFromTheHistory)
{
    form.ListCR.AddItem(QStringLiteral("notepad"));
    form.ListCR.AddItem(QStringLiteral("Notes.txt"));
    forms::ComboBox& combo = form.CommandRunner[runner(form.SidePanelTray[1])];
    struct Step {
        const char* what;
        std::function<void()> act;
        Field after;
    };
    const Step steps[] = {
        {"n", [&] { input.typeText(combo, QStringLiteral("n")); }, {"notepad", 1, 6}},
        {"ote keeps the first row", [&] { input.typeText(combo, QStringLiteral("ote")); }, {"notepad", 4, 3}},
        {"s", [&] { input.typeText(combo, QStringLiteral("s")); }, {"Notes.txt", 5, 4}},
        {"Backspace drops the completion", [&] { input.key(combo, forms::vbKeyBack); }, {"Notes", 5, 0}},
        {"Backspace again", [&] { input.key(combo, forms::vbKeyBack); }, {"Note", 4, 0}},
        {"Ctrl+D empties", [&] { input.key(combo, 'D', 2); }, {"", 0, 0}},
        {"no row matches", [&] { input.typeText(combo, QStringLiteral("xyz")); }, {"xyz", 3, 0}},
        {"a letter beyond the first plane is typed whole",
         [&] { input.typeText(combo, QString::fromUtf8("😀")); },
         {QString::fromUtf8("xyz😀"), 5, 0}},
        {"Backspace takes it whole", [&] { input.key(combo, forms::vbKeyBack); }, {"xyz", 3, 0}},
        {"Ctrl+V pastes nothing", [&] { input.key(combo, 'V', 2); }, {"xyz", 3, 0}},
        {"Ctrl+Alt+D does not empty", [&] { input.key(combo, 'D', 6); }, {"xyz", 3, 0}},
        {"Alt+D empties", [&] { input.key(combo, 'D', 4); }, {"", 0, 0}},
    };
    services.clipboard.setForeign(QStringLiteral("pasted"));
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(field(combo), s.after) << s.what;
    }
    form.Show();
    input.key(combo, forms::vbKeyDown, forms::vbAltMask);
    EXPECT_EQ(core::ListRows(combo), core::ListRows(form.ListCR)) << "Alt+Down opens the list of the history";
    input.key(combo, forms::vbKeyEscape);
    combo.setText(QStringLiteral("backup"));
    input.key(combo, 'A', 2);
    EXPECT_EQ(field(combo), (Field{"backup", 0, 6})) << "Ctrl+A selects the whole text";
}

// With an older command in the history, what the user types is what runs:
// the list stays closed while typing, so neither Enter nor the next click
// goes to a row of it.
TEST_F(FancyInput, EnterRunsWhatWasTypedNotAnOlderCommand)
{
    form.ListCR.AddItem(QStringLiteral("backup.sh"));
    const int b = runner(form.SidePanelTray[1]);
    form.Show();
    forms::ComboBox& combo = form.CommandRunner[b];
    auto* box = qobject_cast<QComboBox*>(combo.widget());
    ASSERT_NE(box, nullptr);
    input.typeText(combo, QStringLiteral("ls"));
    EXPECT_FALSE(box->view()->isVisible()) << "no list open over the field";
    EXPECT_EQ(combo.Text(), QStringLiteral("ls"));
    shell.calls.clear();
    input.key(combo, vbKeyReturn);
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("run ls")});
}

// Enter keeps the command (once) and runs it as a click does, on a page and
// in the Stored Section; the line is split as a Linux command line is, into
// a program and its arguments, and what only a shell could carry out runs
// nothing and says why. A line that starts leaves no word of a refused one
// before it on the InfoBar.
TEST_F(FancyInput, EnterRunsTheCommandAndKeepsIt)
{
    const int onPage = runner(form.SidePanelTray[1]);
    const int stored = runner(form.AllStoredTray);
    const QString home = QDir::homePath();
    // What a refused line would leave if it ran after all.
    const QTemporaryDir marks;
    const QString mark = marks.filePath(QStringLiteral("ran"));
    struct Case {
        const char* what;
        int bidx;
        QString typed;
        QStringList calls;
        QString said;
    };
    const Case cases[] = {
        {"program and arguments", onPage, "ls -l \"/tmp/a b\"", {"run ls|-l|/tmp/a b"}, {}},
        {"the same in the Stored Section", stored, "ls -l \"/tmp/a b\"", {"run ls|-l|/tmp/a b"}, {}},
        {"both quotes and a backslash",
         stored,
         home + "/bin/backup.sh one 'two words' \"three\" a\\ b",
         {"run " + home + "/bin/backup.sh|one|two words|three|a b"},
         {}},
        {"~ is the home folder", onPage, "~/bin/sync.sh x", {"run " + home + "/bin/sync.sh|x"}, {}},
        {"one word naming an item opens it", onPage, "~/'my notes.txt'", {"open " + home + "/my notes.txt"}, {}},
        {"a shell line runs nothing", onPage, "ls; touch " + mark, {}, "without a shell"},
        {"a command in it is not run", stored, "echo $(touch " + mark + ")", {}, "are not run"},
        {"a quote left open", stored, "echo 'open", {}, "not closed"},
        {"a web address opens", stored, "https://example.org/", {"web https://example.org/"}, {}},
        {"an item that is there opens", stored, "/data/my notes.txt", {"open /data/my notes.txt"}, {}},
        {"nothing typed", onPage, "", {"open "}, {}},
    };
    os.files.addFile(QStringLiteral("/data/my notes.txt"));
    os.files.addFile(home + QStringLiteral("/my notes.txt"));
    QStringList typed;
    for (const Case& c : cases) {
        shell.calls.clear();
        forms::ComboBox& combo = form.CommandRunner[c.bidx];
        combo.setText(QString());
        input.typeText(combo, c.typed);
        input.key(combo, vbKeyReturn);
        EXPECT_EQ(shell.calls, c.calls) << c.what << ": " << shell.calls.join(u'\n').toStdString();
        const QString said = form.InfoCaption.Caption();
        for (const Case& refused : cases)
            if (!refused.said.isEmpty() && (c.said.isEmpty() || &refused == &c)) {
                EXPECT_EQ(said.contains(refused.said), &refused == &c) << c.what << ": " << said.toStdString();
            }
        if (!c.typed.isEmpty() && !typed.contains(c.typed))
            typed.push_back(c.typed);
    }
    EXPECT_EQ(core::ListRows(form.ListCR), typed);
    EXPECT_FALSE(QFile::exists(mark));
}

// A key typed into a long line changes the shown field once: the list the
// line completes from is refilled for each key without touching the field.
TEST_F(FancyInput, AKeyChangesTheShownFieldOnce)
{
    for (const char* row : {"notepad", "Notes.txt", "ls -l"})
        form.ListCR.AddItem(QString::fromLatin1(row));
    const int b = runner(form.SidePanelTray[1]);
    form.Show();
    forms::ComboBox& combo = form.CommandRunner[b];
    auto* box = qobject_cast<QComboBox*>(combo.widget());
    ASSERT_NE(box, nullptr);
    combo.setText(QString(combo.MaxBytes() - 8, u'a'));
    // The first key fills the shown list.
    input.typeText(combo, QStringLiteral("b"));
    QCoreApplication::processEvents();
    int changes = 0;
    QObject::connect(box->lineEdit(), &QLineEdit::textChanged, box, [&changes] { ++changes; });
    input.typeText(combo, QStringLiteral("c"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box->lineEdit()->text(), combo.Text());
    EXPECT_EQ(box->count(), 3) << "the list caught up";
}

// A line that names an item whole, from "~" and with blanks, opens it.
TEST_F(FancyInput, AWholePathFromTheHomeFolderOpens)
{
    const TempHome home;
    const QString item = home.path() + QStringLiteral("/Deep/odd names/lower.txt");
    os.files.addFile(item);
    forms::ComboBox& combo = form.CommandRunner[runner(form.SidePanelTray[1])];
    input.typeText(combo, QStringLiteral("~/Deep/odd names/lower.txt"));
    input.key(combo, vbKeyReturn);
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("open ") + item}) << shell.calls.join(u'\n').toStdString();
}

TEST_F(FancyInput, AnyKeyHidesTheClipboardCaddie)
{
    const int b = runner(form.SidePanelTray[1]);
    form.Floater.setVisible(true);
    input.key(form.CommandRunner[b], forms::vbKeyShift);
    EXPECT_FALSE(form.Floater.Visible());
}

TEST_F(FancyInput, TextBlockKeysEmptyOrAreSwallowed)
{
    const int b = make(QStringLiteral("Text Block"), form.SidePanelTray[1]);
    form.Show();
    forms::TextBox& note = form.ButtText[b];
    ASSERT_NE(note.widget(), nullptr) << "the note's own editor takes what the keys leave it";
    const QString text = QStringLiteral("kept");
    const struct {
        const char* what;
        int key, shift;
        bool emptied;
    } cases[] = {
        {"Ctrl+D", 'D', 2, true},
        {"Alt+D", 'D', 4, true},
        {"Ctrl+Alt+D", 'D', 6, false},
        {"Ctrl+Shift+D", 'D', 3, false},
        {"Esc", forms::vbKeyEscape, 0, false},
    };
    for (const auto& c : cases) {
        note.setText(text);
        note.setSelStart(int(text.size()));
        input.key(note, c.key, c.shift);
        EXPECT_EQ(note.Text(), c.emptied ? QString() : text) << c.what;
    }
}

// A secondary click on the note's text opens the button's Available
// Actions, as the note's hint says, and never the toolkit's edit menu; a
// primary click stays in the text.
TEST_F(FancyInput, SecondaryClickOnATextBlocksTextOpensItsActions)
{
    const int b = make(QStringLiteral("Text Block"), form.SidePanelTray[1]);
    form.Show();
    forms::TextBox& note = form.ButtText[b];
    ASSERT_NE(note.widget(), nullptr);
    const QPointF middle(note.Width() / 2, note.Height() / 2);
    const auto boxes = form.Boxx.indices().size();
    input.click(note, middle);
    EXPECT_EQ(form.Boxx.indices().size(), boxes);
    input.click(note, middle, forms::vbRightButton);
    ASSERT_EQ(form.Boxx.indices().size(), boxes + 1);
    EXPECT_EQ(core::BoxxKindOf(form, form.NewBoxxIdx), core::KindStoredAction);
    EXPECT_EQ(note.widget()->contextMenuPolicy(), Qt::NoContextMenu);
}

// The history and the command are kept across a restart, and complete there.
TEST(CommandRunnerHistory, KeptAndCompletedAfterARestart)
{
    int bidx = 0;
    {
        StartedForm t;
        app::ConnectEvents(t.form);
        t.start();
        ASSERT_TRUE(t.started);
        t.os.starter.installed.insert(QStringLiteral("ls"));
        ASSERT_TRUE(buttons::CreateButtonAt(t.form, 0, 300, core::ClassFancy, {}, {}, QStringLiteral("Command Runner"),
                                            t.form.AllStoredTray));
        bidx = t.form.NewBidx;
        forms::InputSim input(t.app);
        input.typeText(t.form.CommandRunner[bidx], QStringLiteral("ls -la"));
        input.key(t.form.CommandRunner[bidx], vbKeyReturn);
        ASSERT_EQ(t.os.starter.started.size(), 1u);
        EXPECT_EQ(t.os.starter.started[0].program, QStringLiteral("/usr/bin/ls"));
        EXPECT_EQ(t.os.starter.started[0].arguments, QStringList{QStringLiteral("-la")});
        t.form.Unload();
    }
    StartedForm t;
    app::ConnectEvents(t.form);
    t.start();
    ASSERT_TRUE(t.started);
    EXPECT_EQ(core::ListRows(t.form.ListCR), QStringList{QStringLiteral("ls -la")});
    forms::ComboBox& combo = t.form.CommandRunner[bidx];
    EXPECT_EQ(combo.Text(), QStringLiteral("ls -la"));
    forms::InputSim input(t.app);
    input.key(combo, 'D', 2);
    input.typeText(combo, QStringLiteral("l"));
    EXPECT_EQ(combo.Text(), QStringLiteral("ls -la"));
    EXPECT_EQ(combo.SelStart(), 1);
    EXPECT_EQ(combo.SelLength(), 5);
    t.form.DataLoaded = false;
}

// A started program with a Command Runner on the page in sight, its timers
// running on the test clock as the program's own.
struct StartedRunner : DataFolder, StartedForm {
    forms::InputSim input{app};
    int bidx = 0;

    StartedRunner()
    {
        start();
        EXPECT_TRUE(started);
        os.starter.installed.insert(QStringLiteral("ls"));
        EXPECT_TRUE(buttons::CreateButtonAt(form, 0, 300, core::ClassFancy, {}, {}, QStringLiteral("Command Runner"),
                                            form.SidePanelTray[core::GetCurrentPage(form)]));
        bidx = form.NewBidx;
        form.Show();
        // What the start said has had its hold.
        services.clock.advance(form.Timer4title.Interval());
    }
    ~StartedRunner() { form.DataLoaded = false; }
    void enter(const QString& line)
    {
        forms::ComboBox& combo = form.CommandRunner[bidx];
        input.key(combo, 'D', forms::vbCtrlMask);
        input.typeText(combo, line);
        input.key(combo, vbKeyReturn);
    }
};

// A script runs in the folder the organiser runs in, typed alone or with
// arguments, as a program on a button does.
TEST(StartedCommandRunner, AScriptRunsInOneFolderWithOrWithoutArguments)
{
    const TempHome home;
    const QString script = home.path() + QStringLiteral("/bin/build.sh");
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("bin")));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\npwd\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    StartedRunner t;
    t.os.files.addRealTree(home.path());
    for (const char* line : {"~/bin/build.sh", "~/bin/build.sh x"})
        t.enter(QString::fromLatin1(line));
    ASSERT_EQ(t.os.starter.started.size(), 2u);
    for (const auto& started : t.os.starter.started) {
        EXPECT_EQ(started.program, script);
        EXPECT_EQ(started.workingDirectory.toStdString(), "") << "the folder it was started in is the organiser's";
    }
    EXPECT_EQ(t.os.starter.started[1].arguments, QStringList{QStringLiteral("x")});
}

// A line that starts ends the hold of a refused line's words: a hint shows
// at once, not once the hold has run out.
TEST(StartedCommandRunner, ALineThatStartsLetsTheNextHintShow)
{
    StartedRunner t;
    int note = 0;
    for (int i : t.form.ButtText.indices())
        if (i > 0 && t.form.ButtText[i].isShowing())
            note = i;
    ASSERT_NE(note, 0) << "the sample page holds a Text Block";
    t.input.move(t.form.ButtText[note]);
    const QString hint = t.form.InfoCaption.Caption();
    ASSERT_TRUE(hint.contains(QStringLiteral("Text Block"))) << hint.toStdString();
    t.input.move(t.form.cr[t.bidx]);
    t.enter(QStringLiteral("cat a; ls"));
    ASSERT_TRUE(t.form.InfoCaption.Caption().contains(QStringLiteral("without a shell")));
    t.enter(QStringLiteral("ls"));
    ASSERT_EQ(t.os.starter.started.size(), 1u);
    t.services.clock.advance(1000);
    t.input.move(t.form.ButtText[note]);
    EXPECT_EQ(t.form.InfoCaption.Caption().toStdString(), hint.toStdString());
}

} // namespace
