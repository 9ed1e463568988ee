#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// CLIF, the CommandLine ItemFind field on the InfoBar: shown and hidden.
namespace infobar {

// Shows and focuses the field; nothing while the configuration screen is open.
void ShowCLIF(core::BaseForm& form);
void HideCLIF(core::BaseForm& form);

// The hint of a ZipLine: how a click brings the program back with CLIF.
QString ZipCLIFTip();

} // namespace infobar
