#include "forms/TextBox.h"
#include "FormsFixture.h"
#include "forms/ComboBox.h"
#include "forms/InputSim.h"
#include "forms/Units.h"

#include <QClipboard>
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
    for (const auto& c : cases) {
        box.setSelStart(c.start);
        box.setSelLength(c.length);
        EXPECT_EQ(box.SelStart(), c.wantStart) << c.start << "," << c.length;
        EXPECT_EQ(box.SelLength(), c.wantLength) << c.start << "," << c.length;
        EXPECT_EQ(box.SelText(), c.selected) << c.start << "," << c.length;
    }
    EXPECT_THROW(box.setSelStart(-1), RuntimeError);
    EXPECT_THROW(box.setSelLength(-1), RuntimeError);
}

TEST_F(Texts, MaxLengthCutsTextFromCodeAndFromTheUser)
{
    box.setMaxLength(5);
    box.setText(QStringLiteral("abcdefgh"));
    EXPECT_EQ(box.Text(), "abcde");
    box.setSelStart(2);
    box.setSelText(QStringLiteral("123"));
    EXPECT_EQ(box.Text(), "ab123");
    EXPECT_EQ(changes, (QStringList{"abcde", "ab123"}));

    box.setMultiLine(true);
    form.Show();
    auto* edit = qobject_cast<QPlainTextEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->toPlainText(), "ab123");
    edit->moveCursor(QTextCursor::End);
    edit->insertPlainText(QStringLiteral("\nmore"));
    EXPECT_EQ(box.Text(), "ab123") << "an edit past the limit is cut back";
    EXPECT_EQ(edit->toPlainText(), "ab123");
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(Texts, TheEditorMirrorsTheModelBothWays)
{
    box.setText(QStringLiteral("start"));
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
    edit->setCursorPosition(4);
    EXPECT_EQ(box.SelStart(), 4);
    edit->insert(QStringLiteral("+"));
    EXPECT_EQ(box.Text(), "from+ code");
    EXPECT_EQ(box.SelStart(), 5);
    EXPECT_EQ(changes.last(), "from+ code");

    box.setMultiLine(true);
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(box.widget()), nullptr) << "a multi-line editor replaces the line";
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(box.widget())->toPlainText(), "from+ code");
}

// A note lower than its line keeps that line in view when the editor scrolls
// a line down, as it does for a selection dragged below it or a wheel turn;
// the toolkit alone would scroll the only line out and show nothing.
TEST_F(Texts, ANoteLowerThanALineNeverScrollsItsLastLineOut)
{
    box.setMultiLine(true);
    box.setText(QStringLiteral("This area is the Stored Section."));
    form.Show();
    auto* edit = qobject_cast<QPlainTextEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    box.Move(0, 0, 9000, (edit->fontMetrics().lineSpacing() - 1) * Px());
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
            box.setText(QString());
            sim.key(box, 'V', vbCtrlMask);
            EXPECT_EQ(box.Text(), clip.pasted.left(2000));
            combo.setText(QString());
            sim.key(combo, 'V', vbCtrlMask);
            EXPECT_EQ(combo.Text().size(), std::min<qsizetype>(clip.pasted.size(), 32767)) << "the editor's own limit";
        }
    }
}

} // namespace
