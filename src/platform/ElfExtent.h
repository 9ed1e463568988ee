#pragma once

#include <QString>

#include <optional>

namespace platform {

// Whether the file holds every byte its ELF headers name: the program
// headers' segments and the section headers with their sections. The
// dynamic loader maps a cut module as if it were whole, and its first touch
// past the file's end ends the process. Nullopt when it holds them, or when
// it is no ELF file of this machine's class (the loader refuses those
// itself); otherwise why not.
std::optional<QString> ElfCutShort(const QString& path);

} // namespace platform
