#pragma once

#include <QImage>
#include <QString>

namespace forms {
class Form;
class Image;
class PictureBox;
} // namespace forms

namespace core {

// The picture of layout sizer n (1 to 8): what a click on the background or
// on the sizer does to the sections' widths. An arrow towards the side that
// grows; two arrows meeting at a bar for the tidy actions. Element 3 stands
// for no action and is blank.
QImage SizerPicture(int n);
// The tiny arrow inside a scroll arrow box: 5 x 3 pixels pointing up or down.
QImage TinyArrowPicture(bool up);
// The same pointing left or right, 4 x 7 pixels.
QImage TinySideArrowPicture(bool left);
// The tiny arrow image of a scroll arrow box, 75 x 45 twips, named name;
// the box becomes borderless and takes drops from other programs.
forms::Image& ArrowImage(forms::Form& form, const QString& name, forms::PictureBox& box, bool up);
// The MainPanel splitter's picture for fitting the ActiveStack to its
// buttons: two arrows meeting at a bar across.
QImage FitStackPicture();

} // namespace core
