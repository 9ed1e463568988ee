#pragma once

#include "Surface.h"

#include <cstdint>

namespace forms {

// The workhorse container: a drawing surface with an optional border.
class PictureBox : public Surface {
public:
    PictureBox(Form& form, QString name, int index, ArrayBase* array);

    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style); // 0 none, 1 fixed single
    int Appearance() const { return appearance_; }
    void setAppearance(int appearance); // 0 flat, 1 3D
    bool AutoSize = false;

    int borderPixels() const override;
    void paint(QPainter& painter) override;
    void copyTemplate(const Control& source) override;

private:
    // Bytes, which pack into the end of the surface's storage.
    std::int8_t borderStyle_ = 1;
    std::int8_t appearance_ = 1;
};

} // namespace forms
