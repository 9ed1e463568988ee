#pragma once

#include <QString>

namespace core {

// The text after the Depth-th StartString (Depth 0 counts as 1) up to the next
// StopString, searching without regard to case. With an empty StartString, the
// text before the first StopString, or "0" when there is none. A StartString
// that is not found cuts from the position its search would have ended at.
QString ReturnString(const QString& globalString, const QString& StartString, int Depth, const QString& StopString);

// Starts with "http://", "https://" or "ftp://", in any case.
bool IsURL(const QString& text);

// Every "&" doubled, so captions show the ampersand itself.
QString EscapeAmpersands(QString text);

// A web page's title as plain text: known entities replaced, line breaks and
// leading blanks removed, other well-formed entities dropped.
QString DecodeHtmlText(QString text);

} // namespace core
