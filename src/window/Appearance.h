#pragma once

#include "forms/Units.h"

#include <QString>

namespace core {
class BaseForm;
}
namespace forms {
class Control;
class PictureBox;
} // namespace forms

// The main window's appearance: the colour scheme with its shades, the area
// colours, raised and sunken frames, and text measuring.
namespace window {

// Colours travel as text: a decimal colour value (negative for a system
// colour) or "&H" and hexadecimal digits BBGGRR. Both give the same value.
forms::OleColor ColorFromText(const QString& text);

// The base colours of the top bar, the page areas and the MainPanel, as
// decimal text; system colours when "Use Operating System Colors" is checked.
QString DefaultTopBarColor(const core::BaseForm& form);
QString DefaultSidePanelColor(const core::BaseForm& form);
QString DefaultMainPanelColor(const core::BaseForm& form);

// The named shade of a colour, as "&H" and six upper-case digits BBGGRR:
// "HighLight", "HighLightBluish", "HighLightSlight", "HighLightSlighter",
// "Shadow", "ShadowSlight"; any other name gives the colour itself. A colour
// that cannot be translated counts as white.
QString GetColors(const QString& inColor, const QString& which);
// The named shade of a colour value, as a colour value.
forms::OleColor Shade(forms::OleColor color, const QString& which);
// The value of hexadecimal digits as decimal text; other characters count 0.
QString Dec(const QString& hexval);
int HexDigitValue(const QString& digit);

// Applies the scheme once, at start-up, before buttons and boxes are loaded.
void SetColors(core::BaseForm& form);
// Colours the templates and single controls of one area ("TopBar",
// "SidePanel", "MainPanel" or "BoxxArea") from its base colour.
void SetAreaColors(core::BaseForm& form, const QString& area, const QString& backColor);
// Rewrites the colour as the hexadecimal digits of its RGB value.
void ColorToHex(QString& colour);

// One-pixel frames drawn on the box's surface; each erases earlier drawing.
void DrawBevel(forms::PictureBox& inWhere);
void DrawInset(forms::PictureBox& inWhere);
// The raised and pressed looks of the new-box button's frame lines.
void DrawNewBoxxButUp(core::BaseForm& form);
void DrawNewBoxxButDown(core::BaseForm& form);

// The X at which the page heading (name and count) ends.
double GetPageHeadingRight(const core::BaseForm& form);

// Text measuring through the hidden auto-sized label WidthBuddy.
void CopyFontToWidthBuddy(core::BaseForm& form, const forms::Control& control);
double GetTextWidth(core::BaseForm& form, const QString& text);

} // namespace window
