#pragma once

#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"

namespace core {

// The "Share Task Pages" frame: the page file's path and the export and
// import buttons, each a picture box with its caption on it.
struct ConfigPageControls {
    ConfigPageControls(forms::Form& form, forms::Frame& FramePage);

    forms::TextBox& PageFileLocText;
    forms::PictureBox& ExportButt;
    forms::Label& ExportButtText;
    forms::PictureBox& ImportButt;
    forms::Label& ImportButtText;
};

// The path field's prompt, as it stands until the user types.
inline constexpr auto PageFilePrompt = "Enter filename to 'Export' or 'Import' here.";

} // namespace core
