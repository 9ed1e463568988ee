#pragma once

namespace core {
class BaseForm;
}

// The small refresh icon beside a nickname renews the nickname from the
// button's source: window caption, page or box name, web page title or the
// item's display name, marking items on removable drives that cannot be
// reached.
namespace buttons {

void RefreshButtonNick(core::BaseForm& form, int bidx);
// The icon refreshes the button whose body holds it; on a Button Strip, the
// member it was last shown for.
void ButtNickRefresh_Click(core::BaseForm& form);

} // namespace buttons
