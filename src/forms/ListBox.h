#pragma once

#include "ListControl.h"

namespace forms {

// A list box, single selection, sorted or in the order rows are added. The
// hidden sorted ones serve the program as sorted lists.
class ListBox : public ListControl {
public:
    ListBox(Form& form, QString name, int index, ArrayBase* array);

    using ListControl::AddItem;
    using ListControl::Clear;
    using ListControl::ItemData;
    using ListControl::NewIndex;
    using ListControl::RemoveItem;
    using ListControl::setItemData;
    using ListControl::setList;
    using ListControl::setSorted;
    using ListControl::Sorted;

    // The selected row's text; empty when none is selected.
    QString Text() const { return List(ListIndex()); }
};

} // namespace forms
