#pragma once

#include <QFont>
#include <QString>

namespace forms {

// The font a text is drawn and measured in: the font asked for, but upright
// where its italic lacks letters of the text that the upright face (with the
// faces that stand in for it) has. An italic face often covers fewer
// scripts, and no face stands in for its missing letters: they would be blank.
QFont DrawnFont(const QFont& font, const QString& text);

} // namespace forms
