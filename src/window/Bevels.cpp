/*
 * Draws one-pixel raised and sunken frames on picture boxes, and places and colours the line
 * controls that frame the new-box button. The box frames are drawn on the surface and must be
 * redrawn after a colour or size change. The button's frame splits the work: FixUpNewBoxxBut sets
 * positions from its size, while the Up and Down functions set colours alone.
 */
#include "window/Layout.h"
#include "window/Window.h"

#include "core/BaseForm.h"

#include "forms/App.h"
#include "forms/PictureBox.h"

namespace window {

using forms::OleColor;

namespace {

// The signed cast matters for system colours: 0x8000000F is printed as -2147483633, the negative
// form that colour text uses for them.
OleColor ShadeOf(OleColor color, const char* which)
{
    return ColorFromText(GetColors(QString::number(qint32(color)), QLatin1String(which)));
}

// Erases earlier drawing, then draws the four edges: top and left in one
// shade, right and bottom in the other.
void DrawFrame(forms::PictureBox& box, const char* topLeft, const char* bottomRight, bool raised)
{
    // Assigning the unchanged colour is what clears the surface.
    box.setBackColor(box.BackColor());
    const auto& screen = *box.app().env().screen;
    const double w = box.Width(), h = box.Height();
    const double px = screen.TwipsPerPixelX(), py = screen.TwipsPerPixelY();
    const OleColor upper = ShadeOf(box.BackColor(), topLeft);
    const OleColor lower = ShadeOf(box.BackColor(), bottomRight);
    // Drawing order decides the top right corner: a raised box draws the right edge first, so the
    // light top edge covers it, and a sunken box draws it afterwards. The bottom edge comes last
    // and takes both lower corners. The edge sits at w - px, the last visible column.
    const auto right = [&] { box.Line(w - px, 0, w - px, h, lower); };
    if (raised)
        right();
    box.Line(0, h, 0, 0, upper);
    box.Line(0, 0, w, 0, upper);
    if (!raised)
        right();
    box.Line(0, h - py, w, h - py, lower);
}

void Color(forms::Line& line, const QString& color) { line.setBorderColor(ColorFromText(color)); }

} // namespace

void DrawBevel(forms::PictureBox& inWhere) { DrawFrame(inWhere, "HighLight", "Shadow", true); }

void DrawInset(forms::PictureBox& inWhere) { DrawFrame(inWhere, "Shadow", "HighLight", false); }

// Lays the lines out as nested rings, index 0 outermost: two deep at left and top, three at right
// and bottom. With 15 twips to the pixel and a width of 600, the right-hand lines stand at 585,
// 570 and 555. Run it again when the button's size changes.
void FixUpNewBoxxBut(core::BaseForm& form)
{
    const auto& screen = *form.app().env().screen;
    const double px = screen.TwipsPerPixelX(), py = screen.TwipsPerPixelY();
    const double w = form.NewBoxxBut.Width(), h = form.NewBoxxBut.Height();
    form.adbutll[0].setEnds(0, 0, 0, h - py);
    form.adbutll[1].setEnds(px, py, px, h - 2 * py);
    form.adbutlt[0].setEnds(0, 0, w, 0);
    form.adbutlt[1].setEnds(px, py, w, py);
    form.adbutdr[0].setEnds(w - px, 0, w - px, h);
    form.adbutdr[1].setEnds(w - 2 * px, py, w - 2 * px, h - 2 * py);
    form.adbutdr[2].setEnds(w - 3 * px, 2 * py, w - 3 * px, h - 2 * py);
    form.adbutdb[2].setEnds(2 * px, h - 3 * py, w - 2 * px, h - 3 * py);
    form.adbutdb[1].setEnds(px, h - 2 * py, w - px, h - 2 * py);
    form.adbutdb[0].setEnds(0, h - py, w, h - py);
}

// The outer ring is dark at top and left and light opposite, like a groove; the ring inside
// reverses this and looks raised, with a soft inner shadow. It sets all ten lines, so it also
// undoes the pressed look.
void DrawNewBoxxButUp(core::BaseForm& form)
{
    const QString back = QString::number(qint32(form.MainPanel.BackColor()));
    const QString shadow = GetColors(back, QStringLiteral("Shadow"));
    const QString light = GetColors(back, QStringLiteral("HighLight"));
    const QString soft = GetColors(back, QStringLiteral("ShadowSlight"));
    Color(form.adbutlt[0], shadow);
    Color(form.adbutll[0], shadow);
    Color(form.adbutlt[1], light);
    Color(form.adbutll[1], light);
    Color(form.adbutdr[2], soft);
    Color(form.adbutdb[2], soft);
    Color(form.adbutdr[1], shadow);
    Color(form.adbutdb[1], shadow);
    Color(form.adbutdr[0], light);
    Color(form.adbutdb[0], light);
}

// Recolours four lines and relies on DrawNewBoxxButUp for the others.
void DrawNewBoxxButDown(core::BaseForm& form)
{
    const QString pressed =
        GetColors(QString::number(qint32(form.MainPanelSplitter.BackColor())), QStringLiteral("Shadow"));
    Color(form.adbutll[1], pressed);
    Color(form.adbutlt[1], pressed);
    // In the panel's own colour the soft inner shadow disappears.
    form.adbutdr[2].setBorderColor(form.MainPanel.BackColor());
    form.adbutdb[2].setBorderColor(form.MainPanel.BackColor());
}

} // namespace window
