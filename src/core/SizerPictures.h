#pragma once

#include <QImage>

namespace core {

// The picture of layout sizer n (1 to 8): what a click on the background or
// on the sizer does to the sections' widths. An arrow towards the side that
// grows; two arrows meeting at a bar for the tidy actions. Element 3 stands
// for no action and is blank.
QImage SizerPicture(int n);

} // namespace core
