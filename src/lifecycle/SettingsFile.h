#pragma once

#include "lifecycle/Lifecycle.h"

namespace core {
class BaseForm;
}

namespace lifecycle {

// The settings file: eleven positional records carrying the options, the
// ZipLine geometry, the two edge widths, the page to show after start-up and
// the buttons a double click on each ZipLine presses.

} // namespace lifecycle
