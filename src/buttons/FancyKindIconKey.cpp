#include "buttons/Buttons.h"

#include <array>
#include <utility>

namespace buttons {

QString FancyKindIconKey(const QString& kind)
{
    // "Command Runner" and "Date & Time" share a number; the word keeps the
    // keys apart.
    static const std::array<std::pair<int, const char*>, 8> keys = {{
        {1, "Button Strip"},
        {2, "Command Runner"},
        {2, "Date & Time"},
        {3, "Editable Group Title"},
        {4, "Separator Dots"},
        {5, "Separator Line"},
        {6, "Spacer"},
        {7, "Text Block"},
    }};
    for (const auto& [number, word] : keys)
        if (kind == QLatin1String(word))
            return QStringLiteral("%1").arg(number, 6) + kind;
    return {};
}

} // namespace buttons
