#pragma once

#include "forms/CheckBox.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/TextBox.h"

namespace core {

// The configuration screen. Its option controls are the live store of the
// options: the main window reads them directly whenever it needs them.
class ConfigForm : public forms::Form {
public:
    explicit ConfigForm(forms::App& app);

    forms::Frame& FrameBut;
    forms::Frame& FrameBox;
    forms::Frame& FrameApp;

    forms::CheckBox& RenameAct_ck;
    forms::CheckBox& AddActive_ck;
    forms::CheckBox& ReDrawBoxxC;
    forms::TextBox& BoxEdgeWidth_in;
    forms::CheckBox& Colors_ck;
    forms::TextBox& MPEdgeWidth_in;
};

} // namespace core
