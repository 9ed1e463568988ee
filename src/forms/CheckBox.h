#pragma once

#include "Control.h"

class QCheckBox;

namespace forms {

enum CheckBoxValue { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// A check box. Click is raised whenever Value changes, by the user or by code.
class CheckBox : public Control {
public:
    CheckBox(Form& form, QString name, int index, ArrayBase* array);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    // 0 unchecked, 1 checked, 2 grayed; error 380 for any other.
    int Value() const { return value_; }
    void setValue(int value);
    // 0: the check square left of the caption; 1: the caption left of it.
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);

    bool nativeInput() const override { return true; }
    void copyTemplate(const Control& source) override;

protected:
    QWidget* createWidget(QWidget* parent) override;
    void syncWidget() override;

private:
    QCheckBox* box() const;

    QString caption_;
    int value_ = vbUnchecked;
    int alignment_ = 0;
};

} // namespace forms
