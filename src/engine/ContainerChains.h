#pragma once

#include "engine/Engine.h"

#include "core/TagChain.h"

#include "core/NumberText.h"

#include "forms/ControlArray.h"

#include <functional>

// Chain operations on the Tags of containers.
namespace engine {

// Appends the page-marker button remembered in the Tag of SortListNeg to its
// container's chain, when that button still exists.
template <class T>
void AddSortListNegToChain(const forms::Object& SortListNeg, const forms::ControlArray<T>& ButtTray,
                           const std::function<void(int)>& AddtoButtonChain)
{
    const int bidx = core::ValInt16(SortListNeg.Tag);
    if (bidx != 0 && ButtTray.exists(bidx))
        AddtoButtonChain(bidx);
}

} // namespace engine
