#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

constexpr int MaxTitleLength = 256;

// The raw text between the first title tag (with or without attributes) and its
// closing tag; nullopt until the closing tag has arrived.
std::optional<QByteArray> findTitle(const QByteArray& html);

// Title bytes as plain text: UTF-8 (Latin-1 when not valid UTF-8), well-formed
// character references decoded, line breaks removed, other control characters as
// blanks, leading blanks trimmed, cut to MaxTitleLength characters.
QString plainTitle(const QByteArray& raw);

// A name or title without the invisible controls of text direction (U+202E
// and its kin), which can make "exe.txt" show as "txt.exe".
QString withoutBidiControls(QString text);

} // namespace platform
