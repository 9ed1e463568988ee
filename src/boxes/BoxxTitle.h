#pragma once

namespace core {
class BaseForm;
}

// A box's title follows its title bar's width.
namespace boxes {

void BoxxTitleTray_Resize(core::BaseForm& form, int i);
void ConnectBoxxTitleEvents(core::BaseForm& form);
// The box's title from its root and filter (folder boxes) or its count and
// filter (Running Programs boxes), cut in the middle to fit.
void FitBoxxTitle(core::BaseForm& form, int lidx);

} // namespace boxes
