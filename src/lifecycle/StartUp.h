#pragma once

#include "lifecycle/Lifecycle.h"

namespace core {
class BaseForm;
}

namespace lifecycle {

// The main window's start-up and shutdown sequences and its own small
// handlers.

// The start-up state of the form.
void InitFormState(core::BaseForm& form);
// "Fancy Buttons" over "Running Programs" on the current page.
void CreateDefaultBoxxes(core::BaseForm& form);
// The sample buttons of the current page and, when it is empty, the
// Stored Section.
void BuildSamplePage(core::BaseForm& form);

} // namespace lifecycle
