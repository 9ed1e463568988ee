/*
 * Builds a list box by passing its construction to ListControl.
 */
#include "ListBox.h"

namespace forms {

ListBox::ListBox(Form& form, QString name, int index, ArrayBase* array)
    : ListControl(form, std::move(name), index, array)
{}

} // namespace forms
