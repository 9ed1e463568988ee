#pragma once

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Container;
}

// Rebuilding a broken chain from the controls, after the verb loop failed on
// it, and offering to remove the member that failed.
namespace engine {

// The current page's box chain, in index order. index is the member that
// failed (0: none read), offered for removal.
void FixBoxxList(core::BaseForm& form, int index);

// The button chains of the current view (ActiveStack, Stored Section, the
// current page) and the walked one when it is another page's or a strip's,
// in index order; strip members stay in their strips' chains.
void FixButtonList(core::BaseForm& form, int index, forms::Container* walked);

// "A non existing boxx.", or the box's root, "/" and its title.
QString DescribeBoxx(const core::BaseForm& form, int l);

} // namespace engine
