#pragma once

namespace forms {

// Which palette the program's widgets and system colours take: the
// desktop's, or a fixed light one where the program draws its own colour
// scheme, so that no dark desktop palette mixes light text into it.
void UseDesktopPalette(bool desktop);

} // namespace forms
