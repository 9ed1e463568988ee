#pragma once

#include "buttons/Buttons.h"

#include <QString>

namespace core {
class BaseForm;
}

// A Text Block opened as a text file: the note goes into a temporary file in
// a private folder and the default text editor opens it. The files live
// until the program ends (or, after a crash, until the next start), so the
// editor always finds them.
namespace buttons {

// Writes Text Block bidx to its temporary file, opens it and queues the file
// for removal at exit. A file that cannot be written is reported on the
// InfoBar and neither opened nor queued.
void OpenTextBlockAsFile(core::BaseForm& form, int bidx);
// text without CR LF pairs and without \ / : * ? < > | and the double quote.
QString SafeFileNamePart(QString text);
// The private folder of the temporary files: 0700, owned by this user, never
// a link. Empty (and error set) when it cannot be made or is not ours.
QString TextBlockFolder(QString* error);

} // namespace buttons
