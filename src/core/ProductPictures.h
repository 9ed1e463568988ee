#pragma once

#include <QIcon>
#include <QImage>

#include <array>

namespace core {

// The product's own picture: a page of one-click buttons, size pixels square,
// with ratio device pixels to a pixel.
QImage ProductPicture(int size, double ratio = 1);
// The sizes the program's icon comes in, in windows and in the icon theme.
inline constexpr std::array<int, 7> ProductIconSizes{16, 24, 32, 48, 64, 128, 256};
// The program's icon: the product's picture in the sizes up to 128 pixels,
// which window managers and task bars show, each drawn when first asked for.
QIcon ProductIcon();
// The logo of the credits: the product's picture and its name, width x
// height pixels on a clear ground, at the screen's device pixel ratio.
QImage LogoPicture(int width, int height);

} // namespace core
