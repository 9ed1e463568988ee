/*
 * Checks a text box both through its model and through the Qt widget that shows it: a QLineEdit
 * for one line, or a TextPane that makes a QPlainTextEdit on demand for several. Text, selection,
 * lock and limits are set on the box and read back from the editor, then changed in the editor or
 * by simulated input and read back from the box. Fixtures record events from their constructors
 * on, so text set there is recorded too. Checks that no editor exists yet ask pane->editor(),
 * because openEditor() would make one.
 */
#include "forms/TextBox.h"
#include "FormsFixture.h"
#include "forms/ComboBox.h"
#include "forms/InputSim.h"
#include "forms/TextPane.h"
#include "forms/Units.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// A multi-line box's editor, made now when nobody has edited the box yet.
QPlainTextEdit* editorOf(TextBox& box)
{
    // The cast fails for a single-line box, whose widget is a QLineEdit, so callers get null and
    // must check it before use.
    auto* pane = qobject_cast<TextPane*>(box.widget());
    return pane ? &pane->openEditor() : nullptr;
}

// FormsFixture is the first base, so form exists before the member initialiser creates the box on
// it. Each Change appends the text as it stands at that moment, so changes shows both how often
// the event came and what a handler would read.
struct Texts : FormsFixture, ::testing::Test {
    TextBox& box = form.create<TextBox>(QStringLiteral("EditNickname"), &form);
    QStringList changes;

    Texts()
    {
        box.Move(0, 0, 1500, 300);
        box.on().Change = [this](Control& c) { changes << static_cast<TextBox&>(c).Text(); };
    }
};

TEST_F(Texts, ChangeIsRaisedWhenCodeChangesTheText)
{
    box.setText(QStringLiteral("abc"));
    // Setting the same text again must add no entry, and neither may the two selection calls
    // below. With "b" selected, the insert turns "abc" into "aXYZc", so five calls on the box give
    // three events in all.
    box.setText(QStringLiteral("abc"));
    box.setSelStart(1);
    box.setSelLength(1);
    box.setSelText(QStringLiteral("XYZ"));
    box.setText(QString());
    EXPECT_EQ(changes, (QStringList{"abc", "aXYZc", ""}));
    EXPECT_EQ(box.SelStart(), 0);
}

TEST_F(Texts, SelectionStaysInsideTheText)
{
    box.setText(QStringLiteral("hello"));
    const struct {
        int start, length;
        int wantStart, wantLength;
        const char* selected;
    } cases[] = {
        {1, 3, 1, 3, "ell"},
        {4, 9, 4, 1, "o"},
        {9, 2, 5, 0, ""},
        {0, 5, 0, 5, "hello"},
    };
    // Start is set before length because the length is cut to what remains after the start. In
    // "hello", start 4 with length 9 leaves one letter, "o"; start 9 is pulled back to 5, the end,
    // where a length of 2 becomes 0.
    for (const auto& c : cases) {
        box.setSelStart(c.start);
        box.setSelLength(c.length);
        EXPECT_EQ(box.SelStart(), c.wantStart) << c.start << "," << c.length;
        EXPECT_EQ(box.SelLength(), c.wantLength) << c.start << "," << c.length;
        EXPECT_EQ(box.SelText(), c.selected) << c.start << "," << c.length;
    }
    // Too large a value is clamped, but a negative one is an error.
    EXPECT_THROW(box.setSelStart(-1), RuntimeError);
    EXPECT_THROW(box.setSelLength(-1), RuntimeError);
}

TEST_F(Texts, MaxLengthCutsTextFromCodeAndFromTheUser)
{
    box.setMaxLength(5);
    box.setText(QStringLiteral("abcdefgh"));
    EXPECT_EQ(box.Text(), "abcde");
    // Selecting "cd" in "abcde" leaves three letters that stay, so only two of "123" fit and the
    // result is "ab12e".
    box.setSelStart(2);
    box.setSelLength(2);
    box.setSelText(QStringLiteral("123"));
    EXPECT_EQ(box.Text(), "ab12e") << "what does not fit of the insert is left out, not the text after it";
    EXPECT_EQ(changes, (QStringList{"abcde", "ab12e"}));

    box.setMultiLine(true);
    form.Show();
    QPlainTextEdit* edit = editorOf(box);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toPlainText(), "ab12e");
    // The box is already full at five characters, so nothing of the inserted line may stay. The
    // editor has to be put back as well as the model, and the undone edit must not be reported as
    // a Change, which is why the count stays at 2.
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(QStringLiteral("\nmore"));
    EXPECT_EQ(box.Text(), "ab12e") << "an edit past the limit is cut back";
    EXPECT_EQ(edit->toPlainText(), "ab12e");
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(Texts, TheEditorMirrorsTheModelBothWays)
{
    box.setText(QStringLiteral("start"));
    // Text and Locked are both set before the form is shown, so the checks below prove that the
    // widget takes over state set earlier, not only later changes.
    box.setLocked(true);
    form.Show();
    auto* edit = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "start");
    EXPECT_TRUE(edit->isReadOnly());

    box.setText(QStringLiteral("from code"));
    EXPECT_EQ(edit->text(), "from code");
    box.setLocked(false);
    EXPECT_FALSE(edit->isReadOnly());
    // From here the editor leads: position 4 is just after "from", and inserting one character
    // there moves the caret to 5 in the model too.
    edit->setCursorPosition(4);
    EXPECT_EQ(box.SelStart(), 4);
    edit->insert(QStringLiteral("+"));
    EXPECT_EQ(box.Text(), "from+ code");
    EXPECT_EQ(box.SelStart(), 5);
    EXPECT_EQ(changes.last(), "from+ code");

    // Switching modes swaps the widget, so edit must not be used after this call; editorOf asks
    // the box for its widget again.
    box.setMultiLine(true);
    ASSERT_NE(editorOf(box), nullptr) << "a multi-line editor replaces the line";
    EXPECT_EQ(editorOf(box)->toPlainText(), "from+ code");
}

// A note lower than its line keeps that line in view when the editor scrolls
// a line down, as it does for a selection dragged below it or a wheel turn;
// the toolkit alone would scroll the only line out and show nothing.
TEST_F(Texts, ANoteLowerThanALineNeverScrollsItsLastLineOut)
{
    box.setMultiLine(true);
    box.setText(QStringLiteral("This area is the Stored Section."));
    form.Show();
    QPlainTextEdit* edit = editorOf(box);
    ASSERT_NE(edit, nullptr);
    // One pixel less than a line's height makes even a single line too tall for the view. Px()
    // converts pixels to the units Move takes.
    box.Move(0, 0, 9000, (edit->fontMetrics().lineSpacing() - 1) * Px());
    // A QPlainTextEdit scrolls vertically in lines, not pixels: value 0 keeps the first line at
    // the top, and value 2 puts the third of three lines there.
    QScrollBar* lines = edit->verticalScrollBar();
    lines->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(lines->value(), 0);

    box.setText(QStringLiteral("first line\nsecond line\nthird line"));
    lines->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(lines->value(), 2) << "a longer note still scrolls to its last line";
}

TEST_F(Texts, CtrlVPastesOnlyTextWhateverTheClipboardHolds)
{
    ComboBox& combo = form.create<ComboBox>(QStringLiteral("ClifCombo"), &form);
    combo.Move(0, 400, 1500, 300);
    box.setMaxLength(2000);
    form.Show();
    const QString huge(100'000, QLatin1Char('x'));
    const struct {
        const char* name;
        // The clipboard takes ownership of the data it is given, and every entry is used once per
        // mode, so each use needs a newly made object.
        std::function<QMimeData*()> make;
        QString pasted;
    } clipboards[] = {
        {"empty", [] { return new QMimeData; }, QString()},
        {"an image only",
         [] {
             auto* data = new QMimeData;
             data->setImageData(QImage(4, 4, QImage::Format_RGB32));
             return data;
         },
         QString()},
        {"html only",
         [] {
             auto* data = new QMimeData;
             data->setData(QStringLiteral("text/html"), "<b>bold</b>");
             return data;
         },
         QString()},
        {"text",
         [] {
             auto* data = new QMimeData;
             data->setText(QStringLiteral("pasted"));
             return data;
         },
         QStringLiteral("pasted")},
        {"a huge text",
         [huge] {
             auto* data = new QMimeData;
             data->setText(huge);
             return data;
         },
         huge},
    };
    InputSim sim(app);
    for (bool multiLine : {true, false}) {
        box.setMultiLine(multiLine);
        for (const auto& clip : clipboards) {
            SCOPED_TRACE(std::string(clip.name) + (multiLine ? " multi-line" : " single line"));
            QGuiApplication::clipboard()->setMimeData(clip.make());
            // Both fields are emptied before their paste, so text left from the entry before
            // cannot pass for a result. The huge text tells the limits apart: of 100,000 letters
            // the box keeps its MaxLength of 2000, and the combo box, which has none set here,
            // keeps 32767.
            box.setText(QString());
            sim.key(box, 'V', vbCtrlMask);
            EXPECT_EQ(box.Text(), clip.pasted.left(2000));
            combo.setText(QString());
            sim.key(combo, 'V', vbCtrlMask);
            EXPECT_EQ(combo.Text().size(), std::min<qsizetype>(clip.pasted.size(), 32767)) << "the editor's own limit";
        }
    }
}

// A note nobody edits is painted by its pane; the editor made later must not
// change a pixel, whatever the text, size, colours, alignment, frame, font or
// state.
TEST(TextPanes, PaintTheTextAsTheEditorDoes)
{
    FormsFixture f;
    f.form.Show();
    const QString many = QStringLiteral("line\n").repeated(12);
    const QString texts[] = {
        QString(),
        QStringLiteral("This area is the Stored Section."),
        QStringLiteral("A long sentence that wraps over several lines because the box is narrower than it."),
        QStringLiteral("Averyveryverylongwordwithoutanyspacethatbreaksanywhere"),
        QStringLiteral("first\nsecond\n\nfourth"),
        QStringLiteral("crlf\r\nnext\rafter a return\u2029after a separator\u2028same paragraph"),
        QStringLiteral("tab\tstops\t\there"),
        QStringLiteral("trailing spaces      \n     leading spaces"),
        QStringLiteral("\u00dcn\u00efc\u00f6de \u2014 \u201cquotes\u201d \u2713 \u05e9\u05dc\u05d5\u05dd"),
        many,
    };
    const struct {
        const char* name;
        std::function<void(TextBox&)> set;
    } looks[] = {
        {"plain", [](TextBox&) {}},
        {"centred", [](TextBox& b) { b.setAlignment(vbCenter); }},
        {"right", [](TextBox& b) { b.setAlignment(vbRightJustify); }},
        {"no frame", [](TextBox& b) { b.setBorderStyle(0); }},
        {"colours",
         [](TextBox& b) {
             b.setBackColor(RGB(255, 255, 192));
             b.setForeColor(RGB(128, 0, 64));
         }},
        {"disabled", [](TextBox& b) { b.setEnabled(false); }},
        {"locked", [](TextBox& b) { b.setLocked(true); }},
        {"bold, larger",
         [](TextBox& b) {
             Font font;
             font.Bold = true;
             font.Size = 12;
             b.setFont(font);
         }},
    };
    int n = 0;
    // Ten texts, eight looks and two widths make 160 boxes, each with its own name from the
    // running number. The look is applied before the text and before either picture is taken.
    for (const QString& text : texts)
        for (const auto& look : looks)
            for (int width : {70, 230}) {
                SCOPED_TRACE(text.left(20).toStdString() + " / " + look.name + " / " + std::to_string(width));
                TextBox& box = f.form.create<TextBox>(QStringLiteral("Note%1").arg(++n), &f.form);
                box.setMultiLine(true);
                box.Move(0, 0, width * Px(), 60 * Px());
                look.set(box);
                box.setText(text);
                auto* pane = qobject_cast<TextPane*>(box.widget());
                ASSERT_NE(pane, nullptr);
                // Without this check the first picture might already show an editor, and the
                // comparison would then prove nothing about the pane's own painting.
                ASSERT_EQ(pane->editor(), nullptr);
                const QImage painted = pane->grab().toImage();
                pane->openEditor();
                EXPECT_EQ(pane->grab().toImage(), painted);
                // All the boxes share the same corner of the form, so each one is hidden once it
                // has been compared.
                box.setVisible(false);
            }
}

// Code that moves the caret or selects shows it in an editor, scrolled as
// the editor scrolls; the caret at the start needs none.
TEST_F(Texts, ACaretOrSelectionSetByCodeIsShownByTheEditor)
{
    box.setMultiLine(true);
    box.Move(0, 0, 1500, 600);
    form.Show();
    auto* pane = qobject_cast<TextPane*>(box.widget());
    ASSERT_NE(pane, nullptr);
    box.setText(QStringLiteral("line\n").repeated(20) + QStringLiteral("last"));
    // A caret at the start is already in view, so the note can go on being painted without an
    // editor.
    box.setSelStart(0);
    EXPECT_EQ(pane->editor(), nullptr);

    // The text is 20 times 5 characters plus 4, so the caret goes to 104, far below the visible
    // part. That is what forces an editor into being and scrolls it.
    box.setSelStart(int(box.Text().size()));
    QPlainTextEdit* edit = pane->editor();
    ASSERT_NE(edit, nullptr);
    EXPECT_GT(edit->verticalScrollBar()->value(), 0) << "scrolled to the caret at the end";
    EXPECT_EQ(edit->textCursor().position(), box.SelStart());
    // Counting from 0, positions 2 to 5 of "line\nline" are "n", "e", the line break and "l".
    // QTextCursor gives the break as U+2029, while the box must give it back as a plain newline.
    box.setSelStart(2);
    box.setSelLength(4);
    EXPECT_EQ(edit->textCursor().selectedText(), QStringLiteral("ne\u2029l"));
    EXPECT_EQ(box.SelText(), "ne\nl");
}

// A note between two one-line boxes, in that Tab order, none edited yet.
struct Editing : FormsFixture, ::testing::Test {
    // Members are initialised in declaration order, so the three boxes are created in the order
    // the Tab test walks; moving a declaration would change that.
    TextBox& before = form.create<TextBox>(QStringLiteral("Before"), &form);
    TextBox& box = form.create<TextBox>(QStringLiteral("Note"), &form);
    TextBox& after = form.create<TextBox>(QStringLiteral("After"), &form);
    InputSim sim{app};
    int mouseDowns = 0;
    QStringList changes;

    Editing()
    {
        box.setMultiLine(true);
        box.Move(0, 400, 3000, 900);
        before.Move(0, 0, 1500, 300);
        after.Move(0, 1400, 1500, 300);
        box.on().MouseDown = [this](Control&, int, int, double, double) { ++mouseDowns; };
        box.on().Change = [this](Control& c) { changes << static_cast<TextBox&>(c).Text(); };
        // The Change handler is already attached, so this text is recorded before a test body
        // starts. Tests therefore look at changes.last() rather than at the whole list.
        box.setText(QStringLiteral("alpha beta\ngamma"));
        form.Show();
    }

    // Looks the pane up on each call and dereferences it unchecked, so it may be used only while
    // the box is multi-line and has its widget.
    TextPane& pane() { return *qobject_cast<TextPane*>(box.widget()); }
};

// A click puts the caret where the editor itself would put it; the press
// is raised as MouseDown once, and typing goes in at the caret.
TEST_F(Editing, AClickMakesTheEditorWithTheCaretAtTheClick)
{
    ASSERT_EQ(pane().editor(), nullptr);
    // The click point is worked out from the pane's own font, since no editor exists yet to ask.
    // The width of "alpha be" puts it after eight characters, and half the font height puts it in
    // the middle of the first line.
    const QFontMetrics metrics(pane().font());
    // Inside "beta", on the first line.
    const QPointF at((pane().contentsRect().left() + 1 + metrics.horizontalAdvance(QStringLiteral("alpha be"))) * Px(),
                     (pane().contentsRect().top() + 1 + metrics.height() / 2) * Px());
    sim.click(box, at);
    QPlainTextEdit* edit = pane().editor();
    ASSERT_NE(edit, nullptr);
    // The press that makes the editor must not be counted a second time when the new editor gets
    // it.
    EXPECT_EQ(mouseDowns, 1);
    EXPECT_EQ(box.SelStart(), 8);
    EXPECT_EQ(edit->textCursor().position(), 8);
    sim.typeText(box, QStringLiteral("zz"));
    EXPECT_EQ(box.Text(), "alpha bezzta\ngamma");
    EXPECT_EQ(changes.last(), box.Text());

    // The typed letters went in to the right of this point, so the same spot still falls after
    // "alpha be", at position 8.
    sim.click(box, at);
    EXPECT_EQ(mouseDowns, 2) << "later clicks reach the editor as before";
    EXPECT_EQ(box.SelStart(), 8);
}

// Tab from the box before lands in the editor, and Tab order goes on past
// it as before; typing goes in at the start.
TEST_F(Editing, TabIntoANoteMakesItsEditorInTheTabOrder)
{
    // A widget has keyboard focus only while its window is active, so the window is activated and
    // pending events are handled before any focus is checked.
    form.widget()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form.widget()->isActiveWindow());
    before.SetFocus();
    ASSERT_EQ(pane().editor(), nullptr);
    sim.key(before, vbKeyTab);
    QPlainTextEdit* edit = pane().editor();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->hasFocus());
    // The form must name the box as the focused control although the Qt focus is on the editor
    // inside it.
    EXPECT_EQ(app.focusControl(), &box);
    EXPECT_EQ(mouseDowns, 0);
    sim.typeText(box, QStringLiteral("> "));
    EXPECT_EQ(box.Text(), "> alpha beta\ngamma");

    // The focus chain also holds widgets that Tab passes over, so the walk goes on until one
    // accepts Tab focus.
    QWidget* next = edit;
    do
        next = next->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus));
    EXPECT_EQ(next, after.widget()) << "the control after the note is still next";
    // Walking back can meet the pane, which belongs to the same note and is not the control before
    // it, so it is skipped whatever its focus policy.
    QWidget* previous = edit;
    do
        previous = previous->previousInFocusChain();
    while (previous == &pane() || !(previous->focusPolicy() & Qt::TabFocus));
    EXPECT_EQ(previous, before.widget());
}

// Code that gives the note the focus makes its editor, which takes the
// keys; everything read back is the same as before the editor existed.
TEST_F(Editing, SetFocusMakesTheEditorAndKeepsTheModel)
{
    // Locked is set while there is no editor, so the one made by SetFocus has to start read-only.
    // Unlocking further down must then reach the editor that already exists.
    box.setLocked(true);
    form.widget()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(pane().editor(), nullptr);
    box.SetFocus();
    QPlainTextEdit* edit = pane().editor();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->toPlainText(), box.Text());
    EXPECT_EQ(box.SelStart(), 0);
    EXPECT_EQ(box.SelLength(), 0);
    sim.typeText(box, QStringLiteral("x"));
    EXPECT_EQ(box.Text(), "alpha beta\ngamma") << "locked";
    box.setLocked(false);
    sim.typeText(box, QStringLiteral("x"));
    EXPECT_EQ(box.Text(), "xalpha beta\ngamma");
}

} // namespace

namespace {

// A limit in bytes of UTF-8 holds however text comes in: set by code,
// replaced in the selection, typed, pasted in the middle. What does not fit
// of the insert is left out, never the text after it, never half a
// character; each stop raises Full.
TEST_F(Texts, MaxBytesTakesWhatFitsOfEveryWayInAndSaysSo)
{
    ComboBox& combo = form.create<ComboBox>(QStringLiteral("ClifCombo"), &form);
    combo.Move(0, 400, 1500, 300);
    form.Show();
    InputSim sim(app);
    int stops = 0;
    const auto stopped = [&stops](Control&) { ++stops; };
    box.on().Full = stopped;
    combo.on().Full = stopped;
    // The text box and the combo box are driven through the same steps, so each supplies its own
    // calls as functions; the Control reference is what the simulated keys are sent to.
    struct Field {
        const char* name;
        Control& control;
        std::function<QString()> text;
        std::function<void(const QString&)> set;
        std::function<void(int)> caret;
        std::function<void(const QString&)> replace;
    };
    box.setMaxBytes(8);
    combo.setMaxBytes(8);
    const QString emoji = QString::fromUtf8("😀");
    for (bool multiLine : {false, true}) {
        box.setMultiLine(multiLine);
        const Field fields[] = {
            {multiLine ? "multi-line box" : "text box", box, [&] { return box.Text(); },
             [&](const QString& t) { box.setText(t); }, [&](int at) { box.setSelStart(at); },
             [&](const QString& t) { box.setSelText(t); }},
            {"combo box", combo, [&] { return combo.Text(); }, [&](const QString& t) { combo.setText(t); },
             [&](int at) { combo.setSelStart(at); }, [&](const QString& t) { combo.setSelText(t); }},
        };
        for (const Field& f : fields) {
            SCOPED_TRACE(f.name);
            // The steps run in order and build on each other: the paste needs the "abcd" set
            // before it, and the typing needs the full field the paste leaves. In UTF-8 "é" takes
            // 2 bytes, so four fill the limit of 8, and "abcde" with a 4-byte emoji would need 9,
            // so the emoji is dropped whole.
            const struct {
                const char* what;
                std::function<void()> act;
                QString after;
                int stops;
            } steps[] = {
                {"set: two-byte letters", [&] { f.set(QString::fromUtf8("ééééé")); }, QString::fromUtf8("éééé"), 1},
                {"set: a four-byte letter is never split", [&] { f.set(QStringLiteral("abcde") + emoji); },
                 QStringLiteral("abcde"), 1},
                {"set within the limit", [&] { f.set(QStringLiteral("abcd")); }, QStringLiteral("abcd"), 0},
                {"pasted in the middle",
                 [&] {
                     // "abcd" leaves 4 bytes free, room for exactly one of the three emoji. Full
                     // is raised once for the whole paste, not once for each character left out.
                     f.caret(2);
                     QGuiApplication::clipboard()->setText(emoji + emoji + emoji);
                     sim.key(f.control, 'V', vbCtrlMask);
                 },
                 QStringLiteral("ab") + emoji + QStringLiteral("cd"), 1},
                {"typed in the middle when full",
                 [&] {
                     // "ab", the emoji and "cd" make 2 + 4 + 2 = 8 bytes, so nothing more fits and
                     // the text must stay as it is.
                     f.caret(1);
                     sim.typeText(f.control, emoji);
                 },
                 QStringLiteral("ab") + emoji + QStringLiteral("cd"), 1},
                {"selection replaced by code",
                 [&] {
                     // With the caret at the end the selection is empty, so this is a plain
                     // insert: 4 bytes and one 3-byte "€" make 7, and a second would make 10.
                     f.set(QStringLiteral("abcd"));
                     f.caret(4);
                     f.replace(QString::fromUtf8("€€"));
                 },
                 QString::fromUtf8("abcd€"), 1},
                {"pasted far over into an empty field",
                 [&] {
                     f.set(QString());
                     // Seven letters leave one byte free, too little for a 4-byte emoji, so the
                     // 100,000 that follow must all go and still count as one stop.
                     QGuiApplication::clipboard()->setText(QStringLiteral("abcdefg") + emoji.repeated(100'000));
                     sim.key(f.control, 'V', vbCtrlMask);
                 },
                 QStringLiteral("abcdefg"), 1},
            };
            for (const auto& s : steps) {
                // Both fields share this counter, so it starts again at 0 for every step.
                stops = 0;
                s.act();
                EXPECT_EQ(f.text(), s.after) << s.what;
                EXPECT_EQ(stops, s.stops) << s.what;
            }
            f.set(QString());
        }
    }
    // The clipboard outlives the test, so the text pasted here is taken off it.
    QGuiApplication::clipboard()->clear();
    // A limit of 0 bytes means no byte limit, or the text below would come out empty. The emoji is
    // two UTF-16 units, of which only one would fit after "ab" under a MaxLength of 3, so neither
    // is kept.
    box.setMaxBytes(0);
    box.setMaxLength(3);
    box.setText(QStringLiteral("ab") + emoji);
    EXPECT_EQ(box.Text(), QStringLiteral("ab")) << "MaxLength never keeps half a pair either";
    EXPECT_THROW(box.setMaxBytes(-1), RuntimeError);
}

} // namespace
