#pragma once

#include "engine/Engine.h"

#include <QString>

namespace core {
class BaseForm;
}

// The bulk operation: one command verb applied to every member of a chain.
namespace engine {

// What kind of container a chain belongs to: "AllActiveTray",
// "AllStoredTray", "SidePanelTray", "BoxxArea", "ButtStrip", another control
// name, or empty.
QString ChainOwnerName(const core::BaseForm& form, const QString& text);

} // namespace engine
