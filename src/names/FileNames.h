#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

namespace names {

// A file name is bytes; a path in the program is text. Names that are valid
// UTF-8 read as Qt reads them. Each byte of a name that does not decode is
// kept as one lone surrogate, U+DC80 to U+DCFF, so the path still names
// that file when it is given back to the system: encodeFileName is the
// exact inverse of decodeFileName. A byte order mark at the start is kept,
// where Qt would drop it. Qt's own file calls cannot take such a
// path; the calls of this layer can.
QString decodeFileName(QByteArrayView bytes);
QByteArray encodeFileName(const QString& path);

// The longest head of text whose encodeFileName is at most maxBytes long.
// It ends between characters: never inside a character's UTF-8 bytes, nor
// between the two halves of a surrogate pair.
QString headWithinBytes(const QString& text, qsizetype maxBytes);

// True when path holds bytes kept by decodeFileName: Qt's file calls would
// name another file.
bool hasUndecodableBytes(const QString& path);

// path as it is shown: each kept byte is the replacement character (Qt's
// text functions refuse lone surrogates).
QString readableFileName(const QString& path);

// path as it is matched against name patterns: each kept byte is a
// private-use character of its own, U+10FE80 to U+10FEFF, so that a pattern
// holding the byte matches it and no other byte.
QString matchableFileName(const QString& path);

// The path of a local file address, its escaped bytes read as
// decodeFileName reads them (QUrl::toLocalFile reads them as UTF-8).
QString pathOfFileUri(const QUrl& url);

// The file address of path, its bytes escaped one by one ("file:///caf%E9").
QByteArray fileUri(const QString& path);

} // namespace names
