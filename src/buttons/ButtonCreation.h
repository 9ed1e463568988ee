#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Container;
}

// Making a new button from its values.
namespace buttons {

// A button of class buttClass at the first free index (left in NewBidx) in
// container, at Top top of a tray, or at x inside a Button Strip: its
// controls, kind, names, look and icon, the text of a Text Block; chained
// and shown. False when every index is taken, or when the button is gone at
// once (an active button of a closed window put into a strip).
bool CreateButtonAt(core::BaseForm& form, double x, double top, int buttClass, const QString& nickname,
                    const QString& fullname, const QString& kind, forms::Container& container);

} // namespace buttons
