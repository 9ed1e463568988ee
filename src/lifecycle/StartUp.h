#pragma once

#include <vector>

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
// Stored Section; their indices, from the top of each.
std::vector<int> BuildSamplePage(core::BaseForm& form);
// Once the first page shown has given the sections their widths: on a
// first start each sample Text Block is made as tall as its text takes in
// the face drawn, the samples below it in its section moving down as far;
// then every Text Block of the page and of the Stored Section grows, as far
// as the room down to the button below it holds, to show its whole text.
void FitTextBlocks(core::BaseForm& form);

} // namespace lifecycle
