#pragma once

#include "forms/InputRouter.h"

#include <QString>

namespace core {

// A drag from another program is over a place where its drop would make
// nothing: the other program is told so at once (Effect none), and the hint
// returned for the InfoBar says it, followed by why when why is not empty.
inline QString RefuseOutsideDrop(int& Effect, const QString& why = {})
{
    Effect = forms::vbDropEffectNone;
    return QStringLiteral("Nothing will happen if this is dropped here.") + why;
}

} // namespace core
