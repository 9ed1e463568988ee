#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// The colour scheme's base colours and the areas they colour.
namespace window {

// The base colours of the top bar and the MainPanel, as decimal text; system
// colours when "Use Operating System Colors" is checked.
QString DefaultTopBarColor(const core::BaseForm& form);
QString DefaultMainPanelColor(const core::BaseForm& form);
// Colours the templates and single controls of one area ("TopBar",
// "SidePanel", "MainPanel" or "BoxxArea") from its base colour.
void SetAreaColors(core::BaseForm& form, const QString& area, const QString& backColor);

} // namespace window
