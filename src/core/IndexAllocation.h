#pragma once

#include "forms/ControlArray.h"

#include <algorithm>

// Index allocation for the control-array families: the lowest index not
// loaded, so holes left by removed elements are reused, lowest first.
namespace core {

// The lowest free index of keyArray (at least 1: element 0 is the template),
// raising mark to it before the caller loads the element. 0 when every index
// up to 32766 is taken; mark then stays within the array bounds.
template <class T>
int NextAvl(const forms::ControlArray<T>& keyArray, int& mark)
{
    int i = 0;
    while (keyArray.exists(i)) {
        if (i == forms::MaxArrayIndex)
            return 0;
        ++i;
        mark = std::max(mark, i);
    }
    return i;
}

// The same search for a family without a high-water mark.
template <class T>
int NextAvl(const forms::ControlArray<T>& keyArray)
{
    int unused = 0;
    return NextAvl(keyArray, unused);
}

// DoesObjectExist: element i of array is loaded. Never raises.
template <class T>
bool DoesObjectExist(const forms::ControlArray<T>& array, int i)
{
    return array.exists(i);
}

} // namespace core
