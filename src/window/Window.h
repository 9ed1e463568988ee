#pragma once

#include "forms/Units.h"

#include <QString>

#include <optional>

namespace core {
class BaseForm;
class ZipLineForm;
} // namespace core
namespace forms {
class Control;
class PictureBox;
class Form;
} // namespace forms

// The main window's frame: its areas and dividers, the MainPanel and its
// stacks, colours and frames, scrolling and the ZipLines.
// This header holds what the other subsystems call; the rest stays inside
// the folder.
namespace window {

// The main window's appearance: the colour scheme with its shades, the area
// colours, raised and sunken frames, and text measuring.

// Colours travel as text: a decimal colour value (negative for a system
// colour) or "&H" and hexadecimal digits BBGGRR. Both give the same value.
forms::OleColor ColorFromText(const QString& text);

// The base colour of the page areas, as decimal text; the system colour when
// "Use Operating System Colors" is checked.
QString DefaultSidePanelColor(const core::BaseForm& form);

// The named shade of a colour, as "&H" and six upper-case digits BBGGRR:
// "HighLight", "HighLightBluish", "HighLightSlight", "HighLightSlighter",
// "Shadow", "ShadowSlight"; any other name gives the colour itself. A colour
// that cannot be translated counts as white.
QString GetColors(const QString& inColor, const QString& which);
// The named shade of a colour value, as a colour value.
forms::OleColor Shade(forms::OleColor color, const QString& which);

// Applies the scheme once, at start-up, before buttons and boxes are loaded.
void SetColors(core::BaseForm& form);

// One-pixel frames drawn on the box's surface; each erases earlier drawing.
void DrawBevel(forms::PictureBox& inWhere);
void DrawInset(forms::PictureBox& inWhere);
// The trash's and the printer's shell icons, into any pair of trays' pictures.
void DrawTrayIcons(core::BaseForm& form, forms::PictureBox& trash, forms::PictureBox& printer);
// The new-box button's raised and pressed looks.
void DrawNewBoxxButUp(core::BaseForm& form);
void DrawNewBoxxButDown(core::BaseForm& form);

// The X at which the page heading (name and count) ends.
double GetPageHeadingRight(const core::BaseForm& form);

// Text measuring through the hidden auto-sized label WidthBuddy.
void CopyFontToWidthBuddy(core::BaseForm& form, const forms::Control& control);
double GetTextWidth(core::BaseForm& form, const QString& text);

// The main window's areas: their first placement, how they follow the
// window when it is resized, the divider drags and the MainPanel's splitter
// with the heights of its two stacks.

// Persistent drawing of the templates, set once at start-up.
void InitAutoRedraw(core::BaseForm& form);
// The first placement of the window and its areas.
void InitLayout(core::BaseForm& form);
// The page heading row runs up to the MainPanel.
void ArrangeTopPageBut(core::BaseForm& form, bool noShow);

// The ActiveStack fitted to its buttons, and whether it shows whole.
void FitActiveStack(core::BaseForm& form);
bool IsActiveStackFullyShown(const core::BaseForm& form);

// Connects the window's own handlers: resize, drags, splitter, arrows, keys.
void ConnectWindowEvents(core::BaseForm& form);

// What a page switch asks of the window layout: the split between Button
// Section and Box Section, the page background and the scroll arrows.

// The Button Section fills the window (its viewport is ScaleWidth less the
// MainPanel edge, exactly).
bool IsSPFullForm(const core::BaseForm& form);
// The Button Section fills the window: the Box Section and the MainPanel are
// given up, only the divider strip is left, at the window's right edge.
void ExpandSPToFullForm(core::BaseForm& form);
// Which area the user fully expanded over the window, as the split saved at
// a close marks it: 0 none, 1 the Button Section, 2 the MainPanel, 3 the
// Box Section (beside the narrowest MainPanel). It holds while the window's
// size changes, until the layout fits the area to the new size.
int GetFullFormMark(const core::BaseForm& form);
// The split as the user left it, which a smaller window fits and a larger
// one gives back: the MainPanel's edge where it was put, the Button
// Section's width as it was put, and the MainPanel width a smaller window
// keeps (all twips).
struct SplitAsPut {
    double mainPanelLeft = 0, buttonSection = 0, mainPanelKeeps = 0;
};
// That split, when it is not the one a split shown as now implies: the
// window has fitted the split the user left. normalWidth is the window's
// inside when it is normal, as the settings file saves it; a split saved
// without its put split is read against it.
std::optional<SplitAsPut> GetSplitAsPutWhenFitted(const core::BaseForm& form, double normalWidth);
// The Button Section reaches the MainPanel's edge, so the Box Section is hidden.
bool IsSPAtFullWidth(const core::BaseForm& form);
// The Box Section reaches from the left edge to a MainPanel of minimum width.
bool IsBoxxAreaFullWidth(const core::BaseForm& form);
// The Button Section as wide as the tray of LastMenuPageCidx.
void SetSPWidthToPage(core::BaseForm& form);
// The current page's own split: the Button Section as wide as its buttons
// need where the window has room, its boxes given their room. While
// starting up, the page the last run showed gets the split it was left
// with instead: true then.
bool RestorePageWidths(core::BaseForm& form);
// The Button Section divider follows the pointer at form X (less the grab
// offset MouseDownX), keeping the narrowest Button Section.
void DragSPDivider(core::BaseForm& form, double X);
// The divider drag is over.
void EndDividerDrag(core::BaseForm& form);
// A pointer move in form coordinates: a divider drag under way (SizerDragMode)
// goes on, wherever the pointer is.
void Form_MouseMove(core::BaseForm& form, int Button, int Shift, double X, double Y);
// PageBack over the page area (over everything while starting up).
void PlacePageBack(core::BaseForm& form);
// A control's Top in the form: its own plus its containers' Tops.
double GetTopInForm(const forms::Control& control);
// Places and shows the scroll arrows of a content tray (a page's Button
// Section, the ActiveStack, the Stored Section or the PageMenu list): up while
// it is scrolled, down while rows lie below its viewport. Arrows stay hidden
// in a viewport under 16 pixels high; a viewport of 16 pixels or less hides.
void SetScrollArrows(core::BaseForm& form, forms::PictureBox& inContainer);

// The split of the main window between Button Section, Box Section and
// MainPanel. Every change the program makes goes through a simulated drag of
// a divider, so a user's drag and the program's changes keep the same limits.

// The narrowest Button Section: 690 twips.
double GetMinSPWidth();

// The Button Section at width (at least the minimum) by a full simulated
// drag of its divider; the Box Section starts 1 pixel to its right. Wide
// changes away from the minimum refresh the miniatures (SETDTLARGE).
void SetSPWidth(core::BaseForm& form, double width);
// Room for boxes of width w: from the Button Section first, then from the
// MainPanel, each keeping the width its nicknames and texts need.
void SetBoxxAreaWidth(core::BaseForm& form, double width);
// The same, the flags choosing where the room comes from: fromSP from the
// Button Section (noMPRest: not the rest from the MainPanel), fromMP from the
// MainPanel (noSPRest: not the rest from the Button Section).
void SetBoxxAreaWidth(core::BaseForm& form, double width, bool fromSP, bool fromMP, bool noMPRest, bool noSPRest);

// Width tests of the current page.
bool IsSPAtMinWidth(const core::BaseForm& form);

// A layout action the user asked for (a background's or a divider's click,
// double click or drag, the MainPanel's pictures and arrows) leaves the
// keyboard with the window: the filter, note or name field that held it may
// now lie elsewhere or out of sight.
void KeyboardToWindow(core::BaseForm& form);

// What a click or double click on the bare background at form X does: the
// area there, the divider strip or the MainPanel edge. With textOnly nothing
// changes and the hint (clickString and the action) comes back.
QString ClickActionAtX(core::BaseForm& form, double X, bool textOnly, const QString& clickString);

// The MainPanel exactly as wide as its buttons and its bottom row need; with
// textOnly nothing changes and the hint for clickString comes back.
QString TidyMainPanel(core::BaseForm& form, bool textOnly, const QString& clickString);
// The MainPanel to the width its buttons need, then the page's Box Section;
// when all is tidy already, the MainPanel compressed. textOnly: only the hint.
QString TidyMainPanelThenBoxxArea(core::BaseForm& form, bool textOnly, const QString& clickString);

// BoxxAreaMaxW of the current page (of every page): its boxes' largest right edge.
void SetMaxWBoxxArea(core::BaseForm& form);
void SetMaxWBoxxAreaLoop(core::BaseForm& form);

// Sends the page background to the back and repaints the window.
void RefreshPageButtonBorders(core::BaseForm& form);

// The content heights of the button trays: the ActiveStack, the Stored
// Section and each page's Button Section grow to hold their lowest button.

// Raises the recorded content height of the tray holding the button and
// sizes the tray to it (never below its viewport); noResize leaves the
// ActiveStack's size alone. A button inside a Button Strip changes nothing.
void SetMaxHContainer(core::BaseForm& form, int bidx, bool noResize);

// The widths the trays need so that no button's text is cut. The figures
// only grow between two "SETMAXW" passes, one button at a time.

// Raises CompMaxW of the button's page (a strip member counts for the page
// that holds its strip). A page marker changes nothing.
void SetMaxWComp(core::BaseForm& form, int bidx);

// Raises ActiveMaxW or StoredMaxW for a button of the MainPanel stacks (strip
// members count for the Stored Section), then MainMaxW.
void SetMaxWMain(core::BaseForm& form, int bidx);

// The main window's side of the ZipLines: what a click, a double click, a
// hover, a drag over and a drop on a line do, and which lines show.

using core::ZipLineForm;

// Puts the four lines above every other window, or under all while a
// full-screen window of another program is in front.
void Zips2Top(core::BaseForm& form);
// Puts the lines back above a window that came in front, or under it while
// it is full screen.
void FollowWindowInFront(core::BaseForm& form);

// Hides all four lines, then shows those whose check box is checked.
void ApplyZipLines(core::BaseForm& form);
// The top and left lines step aside while a web page is fetched.
void HideTopLeftZips(core::BaseForm& form);
void ShowTopLeftZips(core::BaseForm& form);

// The remembered button of a line: its index, or 0 when there is none (not
// set, out of range, unloaded, or since taken over by another button).
int ZipLineButton(const core::BaseForm& form, const ZipLineForm& zForm);
// A removed button's index goes to the next new button: the lines forget it.
void ForgetZipLineButton(core::BaseForm& form, int bidx);
// After the buttons are loaded, each line knows its button's kind as if the
// button had been dropped on it in this run; a line naming no button forgets it.
void RememberZipLineKinds(core::BaseForm& form);

// Brings one of the program's own windows to the front, restoring it when
// minimised.
void BringFormForward(core::BaseForm& form, forms::Form& window);

} // namespace window
