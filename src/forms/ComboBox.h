#pragma once

#include "ListControl.h"
#include "TextLimit.h"
#include "TextSelection.h"

class QComboBox;

namespace forms {

// A drop-down combo box: an edit field over a list. Its own list and its text
// are separate; picking a row copies the row into the text.
class ComboBox : public ListControl {
public:
    ComboBox(Form& form, QString name, int index, ArrayBase* array);

    using ListControl::AddItem;
    using ListControl::Clear;
    using ListControl::ItemData;
    using ListControl::NewIndex;
    using ListControl::RemoveItem;
    using ListControl::setItemData;
    using ListControl::setList;
    using ListControl::setSorted;
    using ListControl::Sorted;

    // The edit text, at most MaxTextLength characters as its native field
    // holds, and at most MaxBytes bytes of UTF-8 (0: any). Whichever way
    // text comes in (typed, pasted, dropped, set), the field takes what fits
    // and raises Full when it stopped one. Setting it raises Change when it
    // differs and puts the caret at the start.
    static constexpr int MaxTextLength = 32767;
    int MaxBytes() const { return limit_.bytes; }
    // Error 380 when negative.
    void setMaxBytes(int bytes);
    const QString& Text() const { return text_; }
    void setText(const QString& text);
    // True while the text is one the field stopped: from its Full until a
    // text is set or picked whole, or an edit takes some of it out. Keys
    // that still fit after a stop keep it so: the text is not what was
    // entered.
    bool Stopped() const { return stopped_; }
    // The selection in the edit text; error 380 for a negative value.
    int SelStart() const { return sel_.start; }
    void setSelStart(int start);
    int SelLength() const { return sel_.length; }
    void setSelLength(int length);
    QString SelText() const { return sel_.selected(text_); }
    void setSelText(const QString& text);

    // Opens the list, raising DropDown first (a hidden combo box only raises
    // DropDown).
    void ShowDropDown();
    // Selects the first row that begins with prefix, ignoring case, and puts
    // it into the edit text, all of it selected. Raises no event. The row's
    // index, or -1 when none begins so.
    int SelectString(const QString& prefix);

    void copyTemplate(const Control& source) override;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void syncWidget() override;
    void rowInserted(int index) override;
    void rowRemoved(int index) override;
    void rowChanged(int index) override;
    void rowsReset() override;
    void listIndexChanged() override;
    void topIndexChanged() override {}

private:
    QComboBox* combo() const;
    void rowsStale();
    void syncRows();
    void pushText();
    void store(const QString& kept);
    void userEdited(const QString& text);
    void readSelection();

    QString text_;
    TextSelection sel_;
    TextLimit limit_{MaxTextLength, 0};
    bool rowsStale_ = false;
    bool stopped_ = false;
};

} // namespace forms
