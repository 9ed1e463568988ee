#pragma once

#include "infobar/InfoBar.h"

#include <QString>

namespace core {
class BaseForm;
}

// The CLIF modes and the rule by which an item fits what was typed.
namespace infobar {

// The classic pattern match on its own: the whole text against the pattern.
bool LikePattern(const QString& text, const QString& pattern);

} // namespace infobar
