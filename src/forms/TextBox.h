#pragma once

#include "Control.h"
#include "TextLimit.h"
#include "TextSelection.h"

class QLineEdit;
class QPlainTextEdit;

namespace forms {

enum AlignmentValue { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

// A text box: one line, or several with MultiLine. The text is the model's;
// the Qt editor mirrors it, and an edit by the user updates it and raises
// Change, as a change by code does.
class TextBox : public Control {
public:
    TextBox(Form& form, QString name, int index, ArrayBase* array);

    // Setting the text raises Change when it differs, cuts it to MaxLength
    // and MaxBytes (raising Full) and puts the caret at the start.
    const QString& Text() const { return text_; }
    void setText(const QString& text);
    // The selection; error 380 for a negative value. Setting SelStart empties
    // the selection; both are kept within the text.
    int SelStart() const { return sel_.start; }
    void setSelStart(int start);
    int SelLength() const { return sel_.length; }
    void setSelLength(int length);
    QString SelText() const { return sel_.selected(text_); }
    // Replaces the selection; the caret goes after the new text.
    void setSelText(const QString& text);

    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine);
    bool Locked() const { return locked_; }
    void setLocked(bool locked);
    // 0 for no limit; error 380 when negative. Longer text is cut.
    int MaxLength() const { return limit_.chars; }
    void setMaxLength(int length);
    // The most bytes of UTF-8 the text holds; 0 for no limit, error 380 when
    // negative. Whichever way text comes in (typed, pasted, dropped, set),
    // the box takes what fits and raises Full when it stopped one.
    int MaxBytes() const { return limit_.bytes; }
    void setMaxBytes(int bytes);
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style); // 0 none, 1 fixed single

    // The height a multi-line box needs to show its whole text at its width,
    // laid out as it is drawn.
    double WholeTextHeight() const;

    bool nativeInput() const override { return true; }
    void copyTemplate(const Control& source) override;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void syncWidget() override;

private:
    QLineEdit* lineEdit() const;
    QPlainTextEdit* textEdit() const;
    void pushText();
    void pushSelection();
    void userEdited(const QString& text);
    void readSelection();

    QString text_;
    TextSelection sel_;
    bool multiLine_ = false;
    bool locked_ = false;
    TextLimit limit_;
    int alignment_ = vbLeftJustify;
    int borderStyle_ = 1;
    bool pushing_ = false;
};

} // namespace forms
