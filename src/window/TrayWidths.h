#pragma once

namespace core {
class BaseForm;
}

// The widths the trays need so that no button's text is cut. The figures
// only grow between two "SETMAXW" passes, one button at a time.
namespace window {

// Raises CompMaxW of the button's page (a strip member counts for the page
// that holds its strip). A page marker changes nothing.
void SetMaxWComp(core::BaseForm& form, int bidx);

// Raises ActiveMaxW or StoredMaxW for a button of the MainPanel stacks (strip
// members count for the Stored Section), then MainMaxW.
void SetMaxWMain(core::BaseForm& form, int bidx);

} // namespace window
