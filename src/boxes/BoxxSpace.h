#pragma once

#include "boxes/Boxes.h"

#include <QString>

#include <cstdint>

namespace core {
class BaseForm;
}

// The gauge in a box's menu bar: how full the box's drive is, or how much
// memory is in use for a Running Programs box, with the figures as its hint.
namespace boxes {

// The hint text into spacetray's Tag (and RecyclePic's for a Running
// Programs box); the gauge covers the free share, red when little is free.
void ShowSpaceFigures(core::BaseForm& form, int lidx, std::uint64_t total, std::uint64_t free, std::uint64_t used);
// One figure with its unit: KB below a megabyte, then MB, then GB when
// withGigabytes; "0 KB" for less than half a kilobyte.
QString SpaceFigureText(std::uint64_t bytes, bool withGigabytes);

} // namespace boxes
