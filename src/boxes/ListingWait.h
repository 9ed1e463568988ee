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

} // namespace boxes
