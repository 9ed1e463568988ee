#pragma once

#include "window/Window.h"

#include "platform/Shell.h"

namespace core {
class BaseForm;
}

// The trash and printer trays at the MainPanel's foot: what a drop, a click
// and a hover on them do. Each icon acts as part of its tray.
namespace window {

void ConnectTrashTrayEvents(core::BaseForm& form);
void ConnectPrinterTrayEvents(core::BaseForm& form);
// The trash and printer icons, drawn once at start-up.
void LoadTrayIcons(core::BaseForm& form);
// A click on the tray (a release after a press on it) opens what the tray
// stands for; a failure is explained on the InfoBar.
void OpenOnClick(core::BaseForm& form, forms::PictureBox& tray, platform::ShellResult (platform::Shell::*open)());
// Centres the tray's icon (the trash's 2 pixels left of the middle, both 2
// pixels low) and redraws the tray's sunken frame.
void CentreTrayIcon(core::BaseForm& form, forms::PictureBox& tray, forms::PictureBox& icon, double shiftLeft);

} // namespace window
