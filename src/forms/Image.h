#pragma once

#include "Control.h"

namespace forms {

// An image control: shows its Picture, at its own size (the control takes the
// picture's size) or stretched to the control with Stretch.
class Image : public Control {
public:
    Image(Form& form, QString name, int index, ArrayBase* array);

    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style); // 0 none, 1 fixed single

    Layer layer() const override { return Layer::Graphical; }
    void paint(QPainter& painter) override;
    void copyTemplate(const Control& source) override;

private:
    void fitPicture();
    int borderPixels() const { return borderStyle_ == 1 ? 1 : 0; }

    QImage picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

} // namespace forms
