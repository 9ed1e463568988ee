#pragma once

#include <QString>

namespace core {
class BaseForm;
}

// The bulk operation: one command verb applied to every member of a chain.
namespace engine {

// Runs the verb's before-step, its work on each member in chain order and its
// after-step. An empty chain runs nothing. A run-time error in any of them
// ends the call: the user is told, the broken chain is repaired and the
// caller goes on. Verbs, hooks and repairs may call it again.
void ActionLoop(core::BaseForm& form, const QString& stag, const QString& action);

// What kind of container a chain belongs to: "AllActiveTray",
// "AllStoredTray", "SidePanelTray", "BoxxArea", "ButtStrip", another control
// name, or empty.
QString ChainOwnerName(const core::BaseForm& form, const QString& text);

} // namespace engine
