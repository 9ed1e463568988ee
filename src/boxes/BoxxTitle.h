#pragma once

namespace core {
class BaseForm;
}

// A box's title follows its title bar's width.
namespace boxes {

void BoxxTitleTray_Resize(core::BaseForm& form, int i);
void ConnectBoxxTitleEvents(core::BaseForm& form);

} // namespace boxes
