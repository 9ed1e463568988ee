#include "TextBox.h"

#include "App.h"
#include "LimitedLineEdit.h"
#include "NativePalette.h"
#include "RuntimeError.h"
#include "TextPane.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <limits>

namespace forms {

namespace {

Qt::Alignment qtAlignment(int alignment)
{
    switch (alignment) {
    case vbRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case vbCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A multi-line editor that pastes plain text only. The toolkit's own paste
// reads the first offered format without checking there is one, and dies on
// an empty clipboard; anything that is not text is not ours to insert. What
// a paste or a drop offers is cut to what the box can keep first.
class PlainTextEdit : public QPlainTextEdit {
public:
    PlainTextEdit(const TextLimit& limit, QWidget* parent) : QPlainTextEdit(parent), limit_(limit) {}

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override { return source && source->hasText(); }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source || !source->hasText())
            return;
        insertPlainText(limit_.offered(source->text()));
    }

private:
    const TextLimit& limit_;
};

// A multi-line box's widget.
TextPane* paneOf(const Control& box) { return qobject_cast<TextPane*>(box.widget()); }

} // namespace

TextBox::TextBox(Form& form, QString name, int index, ArrayBase* array) : Control(form, std::move(name), index, array)
{
    setBackColor(SystemColor(vbWindowBackground));
    setForeColor(SystemColor(vbWindowText));
}

void TextBox::setText(const QString& text)
{
    const QString next = limit_.head(text);
    sel_.start = 0;
    sel_.length = 0;
    if (next == text_) {
        pushSelection();
    } else {
        text_ = next;
        pushText();
        raise(&Handlers::Change);
    }
    if (next.size() != text.size())
        raise(&Handlers::Full);
}

void TextBox::setSelStart(int start)
{
    sel_.setStart(start, text_);
    pushSelection();
}

void TextBox::setSelLength(int length)
{
    sel_.setLength(length, text_);
    pushSelection();
}

void TextBox::setSelText(const QString& text)
{
    const TextLimit::Edit edit = limit_.fit(text_, sel_.replaced(text_, text));
    const int caret = edit.cut ? edit.caret : sel_.start + int(text.size());
    const bool differs = edit.text != text_;
    text_ = edit.text;
    sel_.start = caret;
    sel_.length = 0;
    pushText();
    if (differs)
        raise(&Handlers::Change);
    if (edit.cut)
        raise(&Handlers::Full);
}

void TextBox::setMultiLine(bool multiLine)
{
    if (multiLine == multiLine_)
        return;
    multiLine_ = multiLine;
    // A different editor: made afresh the next time the box is shown.
    if (widget_) {
        destroyWidget();
        updateShown();
    }
}

void TextBox::setLocked(bool locked)
{
    locked_ = locked;
    syncWidget();
}

void TextBox::setMaxLength(int length)
{
    if (length < 0)
        throw RuntimeError::classic(errInvalidPropertyValue);
    limit_.chars = length;
    syncWidget();
}

void TextBox::setMaxBytes(int bytes)
{
    if (bytes < 0)
        throw RuntimeError::classic(errInvalidPropertyValue);
    limit_.bytes = bytes;
    syncWidget();
}

void TextBox::setAlignment(int alignment)
{
    if (alignment < vbLeftJustify || alignment > vbCenter)
        throw RuntimeError::classic(errInvalidPropertyValue);
    alignment_ = alignment;
    syncWidget();
}

void TextBox::setBorderStyle(int style)
{
    if (style != 0 && style != 1)
        throw RuntimeError::classic(errInvalidPropertyValue);
    borderStyle_ = style;
    syncWidget();
}

void TextBox::copyTemplate(const Control& source)
{
    Control::copyTemplate(source);
    if (const auto* box = dynamic_cast<const TextBox*>(&source)) {
        text_ = box->text_;
        multiLine_ = box->multiLine_;
        locked_ = box->locked_;
        limit_ = box->limit_;
        alignment_ = box->alignment_;
        borderStyle_ = box->borderStyle_;
    }
}

double TextBox::WholeTextHeight() const
{
    const TextPane* pane = paneOf(*this);
    const int frame = pane ? pane->frameWidth() : 0;
    const double text = app().env().measurer->noteHeight(font().qfont(), text_, pixelRect().width() - 2 * frame);
    return toUnits(text + 2 * frame, false);
}

QLineEdit* TextBox::lineEdit() const { return qobject_cast<QLineEdit*>(widget_.data()); }

QPlainTextEdit* TextBox::textEdit() const
{
    // Null until the user or code has started editing.
    const TextPane* pane = paneOf(*this);
    return pane ? pane->editor() : nullptr;
}

QWidget* TextBox::createWidget(QWidget* parent)
{
    if (multiLine_) {
        auto* pane = new TextPane(parent);
        // The editor, made when the user or code starts editing.
        pane->wantsEditor = [this, pane] {
            auto* edit = new PlainTextEdit(limit_, pane);
            // A secondary click is the program's to handle, never the toolkit's
            // edit menu.
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->document()->setDocumentMargin(TextPane::textMargin);
            QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this, edit] {
                if (!pushing_)
                    userEdited(edit->toPlainText());
            });
            QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, edit, [this] { readSelection(); });
            QObject::connect(edit, &QPlainTextEdit::selectionChanged, edit, [this] { readSelection(); });
            // A box lower than a line would let the toolkit scroll its only line
            // out of view (a selection dragged below it does), so the note looks
            // empty. The first line shown is always a line of the text.
            QScrollBar* lines = edit->verticalScrollBar();
            QObject::connect(lines, &QScrollBar::valueChanged, edit, [edit, lines](int value) {
                const int lastLine = std::max(0, edit->document()->lineCount() - 1);
                if (value > lastLine)
                    lines->setValue(lastLine);
            });
            pane->adopt(*edit);
            syncWidget();
        };
        return pane;
    }
    auto* edit = new LimitedLineEdit(limit_, parent);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& text) { userEdited(text); });
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [this] { readSelection(); });
    QObject::connect(edit, &QLineEdit::selectionChanged, edit, [this] { readSelection(); });
    return edit;
}

void TextBox::syncWidget()
{
    if (!widget_)
        return;
    applyNativeColors(*widget_, BackColor(), ForeColor());
    if (QLineEdit* edit = lineEdit()) {
        edit->setReadOnly(locked_);
        // The limit is the box's own (userEdited): the editor's would cut a
        // paste without a word.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setAlignment(qtAlignment(alignment_));
        edit->setFrame(borderStyle_ == 1);
    } else if (TextPane* p = paneOf(*this)) {
        p->setFrameShape(borderStyle_ == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
        QPlainTextEdit* edit = p->editor();
        if (!edit) {
            pushText();
            return;
        }
        applyNativeColors(*edit, BackColor(), ForeColor());
        edit->setReadOnly(locked_);
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(qtAlignment(alignment_) & Qt::AlignHorizontal_Mask);
        edit->document()->setDefaultTextOption(option);
        edit->setFrameShape(borderStyle_ == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
    }
    pushText();
}

void TextBox::pushText()
{
    if (!widget_)
        return;
    pushing_ = true;
    if (QLineEdit* edit = lineEdit()) {
        if (edit->text() != text_)
            edit->setText(text_);
    } else if (QPlainTextEdit* edit = textEdit()) {
        if (edit->toPlainText() != text_)
            edit->setPlainText(text_);
    } else if (TextPane* p = paneOf(*this)) {
        p->setContent(text_, qtAlignment(alignment_) & Qt::AlignHorizontal_Mask);
    }
    pushing_ = false;
    pushSelection();
}

void TextBox::pushSelection()
{
    if (!widget_)
        return;
    // The pane paints a text with the caret at its start; anywhere else the
    // editor shows it, scrolled to the caret.
    if (TextPane* p = paneOf(*this); p && !p->editor()) {
        if (sel_.start == 0 && sel_.length == 0)
            return;
        p->openEditor();
        return;
    }
    pushing_ = true;
    if (QLineEdit* edit = lineEdit()) {
        if (sel_.length > 0)
            edit->setSelection(sel_.start, sel_.length);
        else
            edit->setCursorPosition(sel_.start);
    } else if (QPlainTextEdit* edit = textEdit()) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(sel_.start);
        cursor.setPosition(sel_.start + sel_.length, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
    pushing_ = false;
}

void TextBox::userEdited(const QString& text)
{
    if (pushing_)
        return;
    const TakenEdit edit = TakeEdit(limit_, text_, sel_, text);
    // The editor shows what the box took.
    if (edit.cut)
        pushText();
    else
        readSelection();
    if (edit.changed)
        raise(&Handlers::Change);
    if (edit.cut)
        raise(&Handlers::Full);
}

void TextBox::readSelection()
{
    if (pushing_ || !widget_)
        return;
    if (const QLineEdit* edit = lineEdit()) {
        if (edit->hasSelectedText()) {
            sel_.start = edit->selectionStart();
            sel_.length = int(edit->selectedText().size());
        } else {
            sel_.start = edit->cursorPosition();
            sel_.length = 0;
        }
    } else if (const QPlainTextEdit* edit = textEdit()) {
        const QTextCursor cursor = edit->textCursor();
        sel_.start = cursor.selectionStart();
        sel_.length = cursor.selectionEnd() - cursor.selectionStart();
    }
}

} // namespace forms
