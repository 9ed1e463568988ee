#pragma once

#include "ConfigFrames.h"
#include "ConfigHelpControls.h"
#include "ConfigPageControls.h"
#include "ConfigZipControls.h"

#include "forms/Form.h"

namespace core {

// The configuration and help screen. Its option controls are the live store
// of the options: the main window reads them directly whenever it needs them.
class ConfigForm : public forms::Form,
                   public ConfigFrames,
                   public ConfigZipControls,
                   public ConfigPageControls,
                   public ConfigHelpControls {
public:
    explicit ConfigForm(forms::App& app);

    // Hints written to the screen's InfoBar, counted: a move whose own
    // handler wrote none gives the hint of the area it lies in.
    int hintsWritten = 0;
};

// The product name with a blank after every letter but the last: the
// screen's caption and its background hint.
QString SpacedProductName();

} // namespace core
