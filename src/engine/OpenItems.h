#pragma once

#include "platform/Shell.h"

#include <QString>

namespace core {
class BaseForm;
}

// Every item the user opens or prints goes to the desktop through here.
// Programs are started with argument lists; nothing passes through a shell.
namespace engine {

// Opens a file, folder, program or web address. A missing item shows its
// nearest folder in the file manager; a file type with no application offers
// the Open With chooser. A failure is explained on the InfoBar.
void ShellOpenItem(core::BaseForm& form, const QString& text);
// Opens an http, https or ftp address in the default browser.
platform::ShellResult StartURL(core::BaseForm& form, const QString& address);
// Prints a file; a failure is explained in two message boxes.
void PrintItem(core::BaseForm& form, const QString& file);

} // namespace engine
