#pragma once

#include "forms/Handlers.h"

#include <QString>

namespace core {
class BaseForm;
} // namespace core
namespace forms {
class ImageList;
class ListView;
} // namespace forms

// Dragging the selected entries of a box's list: the picture that follows the
// pointer and the count on the InfoBar.
namespace boxes {

// Starts the drag of itemList's selected entries: up to three of their icons,
// overlapping, from imageList (the folder icon for every entry when it is
// the folder images; a folder box's entries show their own icons).
void SetDragIcons(core::BaseForm& form, forms::ListView& itemList, const forms::ImageList& imageList);

// What a drag of a box list's selection offers other programs once it leaves
// the program: the selected files and folders that are there, to copy or
// link; windows, buttons and web addresses stay inside.
forms::Handlers::StartDrag ListDragOut(core::BaseForm& form);

} // namespace boxes
