#pragma once

#include <QImage>

namespace core {

// The product's own picture: a page of one-click buttons, size pixels square.
QImage ProductPicture(int size);
// The logo of the credits: the product's picture and its name, width x
// height pixels on a clear ground.
QImage LogoPicture(int width, int height);

} // namespace core
