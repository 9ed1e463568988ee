#include "ComboBox.h"

#include "LimitedLineEdit.h"
#include "NativePalette.h"
#include "RuntimeError.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <limits>

namespace forms {

namespace {

// Raises the control's DropDown before the list opens, whoever opens it.
class DropDownCombo : public QComboBox {
public:
    DropDownCombo(std::function<void()> beforePopup, QWidget* parent)
        : QComboBox(parent), beforePopup_(std::move(beforePopup))
    {}

    void showPopup() override
    {
        beforePopup_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> beforePopup_;
};

// True when after is before with something put in at one place, none of
// it taken out.
bool OnlyInserted(const QString& before, const QString& after)
{
    if (after.size() < before.size())
        return false;
    qsizetype prefix = 0;
    while (prefix < before.size() && before[prefix] == after[prefix])
        ++prefix;
    return after.endsWith(QStringView(before).sliced(prefix));
}

} // namespace

ComboBox::ComboBox(Form& form, QString name, int index, ArrayBase* array)
    : ListControl(form, std::move(name), index, array)
{}

void ComboBox::setText(const QString& text)
{
    const QString kept = limit_.head(text);
    const bool cut = kept.size() != text.size();
    stopped_ = cut;
    store(kept);
    if (cut)
        raise(&Handlers::Full);
}

// Takes a text within the limit, raising Change when it differs.
void ComboBox::store(const QString& kept)
{
    if (kept == text_)
        return;
    text_ = kept;
    sel_.start = 0;
    sel_.length = 0;
    if (ListIndex() >= 0 && List(ListIndex()) != text_)
        storeListIndex(-1);
    pushText();
    raise(&Handlers::Change);
}

void ComboBox::setSelStart(int start)
{
    sel_.setStart(start, text_);
    pushText();
}

void ComboBox::setSelLength(int length)
{
    sel_.setLength(length, text_);
    pushText();
}

void ComboBox::setMaxBytes(int bytes)
{
    if (bytes < 0)
        throw RuntimeError::classic(errInvalidPropertyValue);
    limit_.bytes = bytes;
}

void ComboBox::setSelText(const QString& text)
{
    const TextLimit::Edit edit = limit_.fit(text_, sel_.replaced(text_, text));
    const int caret = edit.cut ? edit.caret : sel_.start + int(text.size());
    stopped_ = edit.cut || (stopped_ && OnlyInserted(text_, edit.text));
    store(edit.text);
    sel_.start = caret;
    sel_.length = 0;
    pushText();
    if (edit.cut)
        raise(&Handlers::Full);
}

void ComboBox::ShowDropDown()
{
    if (QComboBox* box = combo(); box && isShowing())
        box->showPopup();
    else
        raise(&Handlers::DropDown);
}

int ComboBox::SelectString(const QString& prefix)
{
    for (int i = 0; i < ListCount(); ++i) {
        if (!List(i).startsWith(prefix, Qt::CaseInsensitive))
            continue;
        text_ = List(i);
        stopped_ = false;
        sel_.start = 0;
        sel_.length = int(text_.size());
        storeListIndex(i);
        return i;
    }
    return -1;
}

void ComboBox::copyTemplate(const Control& source)
{
    ListControl::copyTemplate(source);
    if (const auto* box = dynamic_cast<const ComboBox*>(&source)) {
        text_ = box->text_;
        limit_ = box->limit_;
    }
}

QComboBox* ComboBox::combo() const { return qobject_cast<QComboBox*>(widget_.data()); }

QWidget* ComboBox::createWidget(QWidget* parent)
{
    auto* box = new DropDownCombo(
        [this] {
            raise(&Handlers::DropDown);
            syncRows();
        },
        parent);
    box->setEditable(true);
    box->setLineEdit(new LimitedLineEdit(limit_, box));
    // The limit is the field's own (userEdited): the editor's would cut a
    // paste without a word.
    box->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setMaxVisibleItems(8);
    QLineEdit* edit = box->lineEdit();
    QObject::connect(edit, &QLineEdit::textEdited, box, [this](const QString& text) { userEdited(text); });
    QObject::connect(edit, &QLineEdit::selectionChanged, box, [this] { readSelection(); });
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, box, [this] { readSelection(); });
    QObject::connect(box, &QComboBox::activated, box, [this](int row) {
        if (pushing_ || row < 0 || row >= ListCount())
            return;
        text_ = List(row);
        stopped_ = false;
        sel_.start = 0;
        sel_.length = int(text_.size());
        userPicked(row);
    });
    return box;
}

void ComboBox::syncWidget()
{
    if (QComboBox* box = combo()) {
        applyNativeColors(*box, BackColor(), ForeColor());
        applyNativeColors(*box->lineEdit(), BackColor(), ForeColor());
        syncRows();
    }
}

void ComboBox::userEdited(const QString& text)
{
    if (pushing_)
        return;
    const QString before = text_;
    const TakenEdit edit = TakeEdit(limit_, text_, sel_, text);
    stopped_ = edit.cut || (stopped_ && OnlyInserted(before, text_));
    // The editor shows what the field took.
    if (edit.cut)
        pushText();
    else
        readSelection();
    if (ListIndex() >= 0)
        storeListIndex(-1);
    if (edit.changed)
        raise(&Handlers::Change);
    if (edit.cut)
        raise(&Handlers::Full);
}

void ComboBox::readSelection()
{
    QComboBox* box = combo();
    if (pushing_ || !box)
        return;
    const QLineEdit* edit = box->lineEdit();
    if (edit->hasSelectedText()) {
        sel_.start = edit->selectionStart();
        sel_.length = int(edit->selectedText().size());
    } else {
        sel_.start = edit->cursorPosition();
        sel_.length = 0;
    }
}

void ComboBox::pushText()
{
    QComboBox* box = combo();
    if (!box)
        return;
    pushing_ = true;
    QLineEdit* edit = box->lineEdit();
    if (edit->text() != text_)
        edit->setText(text_);
    if (sel_.length > 0)
        edit->setSelection(sel_.start, sel_.length);
    else
        edit->setCursorPosition(sel_.start);
    pushing_ = false;
}

void ComboBox::rowInserted(int) { rowsStale(); }

void ComboBox::rowRemoved(int)
{
    rowsStale();
    listIndexChanged();
}

void ComboBox::rowChanged(int) { rowsStale(); }

void ComboBox::rowsReset()
{
    rowsStale();
    listIndexChanged();
}

// The shown list catches up with the rows once the handler that changed them
// is done, or before it opens: a list refilled on every key typed (the
// drop-down handlers do so) then costs the widget nothing, where each row
// put in would set and lay out the whole edit text again.
void ComboBox::rowsStale()
{
    QComboBox* box = combo();
    if (!box || rowsStale_)
        return;
    rowsStale_ = true;
    // A widget let go by its control (its signals blocked) syncs nothing.
    QMetaObject::invokeMethod(
        box,
        [this, box] {
            if (!box->signalsBlocked())
                syncRows();
        },
        Qt::QueuedConnection);
}

void ComboBox::syncRows()
{
    QComboBox* box = combo();
    if (!box)
        return;
    rowsStale_ = false;
    bool same = box->count() == ListCount();
    for (int i = 0; same && i < ListCount(); ++i)
        same = box->itemText(i) == List(i);
    if (!same) {
        pushing_ = true;
        box->clear();
        QStringList texts;
        for (int i = 0; i < ListCount(); ++i)
            texts << List(i);
        box->addItems(texts);
        pushing_ = false;
    }
    listIndexChanged();
}

void ComboBox::listIndexChanged()
{
    if (ListIndex() >= 0)
        text_ = List(ListIndex());
    sel_.start = std::min(sel_.start, int(text_.size()));
    sel_.length = std::min(sel_.length, int(text_.size()) - sel_.start);
    QComboBox* box = combo();
    if (!box)
        return;
    // Setting the row, even the one it has, sets the edit text to it.
    if (!rowsStale_ && box->currentIndex() != ListIndex()) {
        pushing_ = true;
        box->setCurrentIndex(ListIndex());
        pushing_ = false;
    }
    pushText();
}

} // namespace forms
