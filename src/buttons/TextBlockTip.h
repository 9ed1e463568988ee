#pragma once

#include <QString>

namespace core {
class BaseForm;
}

namespace buttons {

// The hint over a Text Block's text: the room left of the bytes its record
// saves, or how many letters are saved and where the part that is not begins.
QString TextBlockTip(const core::BaseForm& form, int bidx);

// An edit of a Text Block the user is typing into or pasting into says at
// once what its record keeps of the text, held while that is not the whole.
void TellTextBlockRoom(core::BaseForm& form, int bidx);

} // namespace buttons
