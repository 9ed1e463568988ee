#pragma once

#include <QString>

namespace core {
class BaseForm;
}

namespace boxes {

enum class Listing { Space, Files };

// While listings are held, notes that box lidx waits for this listing (the
// gauge for root) and says so; otherwise the listing is about to be made
// and no longer waits.
bool WaitsForItsPage(core::BaseForm& form, int lidx, Listing listing, const QString& root = {});

// While an entry of box lidx is being renamed, notes that its files are to
// be listed once the rename ends: listing them now would close the editor
// and lose the name being typed.
bool WaitsForTheRename(core::BaseForm& form, int lidx, bool noPointer);

} // namespace boxes
