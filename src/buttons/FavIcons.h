#pragma once

#include "buttons/Buttons.h"

#include <QString>

namespace core {
class BaseForm;
}

// Web-site icons cached for web-address buttons, one file per button index.
namespace buttons {

// The cache file of button bidx's web-site icon; bidx 0 is the one kept for
// an address that is no button yet.
QString FavIconPath(int bidx);

// The copy of a button gets its source's icon: a web-address button's cached
// site icon as its own file, any other the icon of its item.
void CloneFavIcon(core::BaseForm& form, int source, int to);

} // namespace buttons
