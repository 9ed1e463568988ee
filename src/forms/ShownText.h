#pragma once

#include <QString>

namespace forms {

// text as it is drawn: a lone surrogate (a file name's byte that is not
// UTF-8 is kept as one) cannot be drawn or shaped, and shows as the
// replacement character. The control keeps the text itself.
QString shownText(const QString& text);

} // namespace forms
