/*
 * Shortens the chain text it is given, not the container's present Tag, and writes only when
 * ChainWithout returns a result.
 */
#include "engine/ContainerChains.h"

#include "core/NumberText.h"

#include "forms/Container.h"

namespace engine {

void RemoveFromTagChain(const QString& text, const forms::Control& obj)
{
    forms::Container* container = obj.container();
    if (!container)
        return;
    if (auto chain = core::ChainWithout(text, obj.Index()))
        container->Tag = *chain;
}

} // namespace engine
