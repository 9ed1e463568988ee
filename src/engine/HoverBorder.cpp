/*
 * Frames the control under the pointer with four lines and hides, parks or recolours them.
 * PlaceButtonBorder moves the lines into a container and has them coloured; PlaceHoverBorder then
 * sets their ends around a control. It does not move the lines itself, so they must already lie in
 * that control's container for the positions to fit. The Tag of butbord(1) is the shared state:
 * while it names a control, placing the border around that control again returns early.
 */
#include "engine/HoverBorder.h"

#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "core/NumberText.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include "forms/KeyCodes.h"

#include <algorithm>

namespace engine {

namespace {

using forms::Px;
// Where a parked right line waits, far above any tray.
constexpr double ParkedY = -1972;
const QString NoControl = QStringLiteral("0");

// A member of a control array gets its index appended, so ButtTray 12 becomes "ButtTray12" and
// differs from its siblings.
QString BorderKey(const forms::Control& obj)
{
    if (core::IfArrayObject(obj))
        return obj.Name() + QString::number(obj.Index());
    return obj.Name();
}

bool Named(const forms::Control& obj, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return obj.Name() == QLatin1String(n); });
}

bool IsButtTray(const forms::Control& obj)
{
    return core::IfArrayObject(obj) && obj.Name() == QLatin1String("ButtTray");
}

struct Extent {
    double x1, x2;
};

// The horizontal extent; some controls are first made as wide as their tray allows.
Extent Horizontal(core::BaseForm& form, forms::Control& obj)
{
    const forms::Container* tray = obj.container();
    const double left = obj.Left();
    // The width is set before it is read back for the extent, so the border follows the new size.
    // At 15 twips a pixel, a button at Left 60 in a SidePanelTray 3000 wide, with the 3-pixel
    // margin, becomes 3000 - 60 - 45 = 2895 wide.
    if (IsButtTray(obj) && tray) {
        const QString trayName = tray->Name();
        if (trayName == QLatin1String("SidePanelTray")) {
            const double margin = core::IsButtStrip(form, obj.Index()) ? Px(2) : Px(3);
            obj.setWidth(core::SnapToPixels(core::GetSafeValue(tray->Width() - left - margin, 0, 0)));
            return {left, obj.Width() + Px()};
        }
        // A button inside a ButtStrip keeps its width and falls through to the plain extent at the
        // end.
        if (trayName != QLatin1String("ButtStrip")) {
            obj.setWidth(core::SnapToPixels(core::GetSafeValue(tray->Width() - left, 0, 0)));
            return {left, obj.Width() + Px()};
        }
    }
    if (Named(obj, {"PageMenuItem", "NewPageButt"}) && tray) {
        // Leaves the left margin on both sides and two pixels more.
        obj.setWidth(tray->Width() - 2 * left - Px(2));
        return {left, obj.Width() + Px(3)};
    }
    // The right end comes from the page heading, not from the control's own width.
    if (Named(obj, {"TopPageButText", "TopPageButTray"}))
        return {left, window::GetPageHeadingRight(form)};
    return {left, left + obj.Width() + Px()};
}

struct Span {
    double top, bottom;
};

Span Vertical(const forms::Control& obj)
{
    const double top = obj.Top();
    const double height = obj.Height();
    if (Named(obj, {"BigButton"}))
        return {top - Px(4), top + height + Px()};
    // Both ends are moved up by the same 25 pixels, so the frame keeps the control's height plus
    // three pixels less one.
    if (Named(obj, {"Bpanel_down", "Bpanel_Up"}))
        return {top - Px(25), top - Px(25) + height + Px(2)};
    if (Named(obj, {"MPda", "MPua", "MPsizer", "Icon2But", "Comp_prev", "Comp_nex"}))
        return {top - Px(), top + height};
    return {top - Px(), top + height + Px()};
}

} // namespace

void ShadeHoverBorder(core::BaseForm& form, forms::OleColor base, bool sunken)
{
    const forms::OleColor light = window::Shade(base, QStringLiteral("HighLight"));
    const forms::OleColor dark = window::Shade(base, QStringLiteral("Shadow"));
    const forms::OleColor topLeft = sunken ? dark : light;
    const forms::OleColor bottomRight = sunken ? light : dark;
    form.butbord[4].setBorderColor(topLeft);
    form.butbord[1].setBorderColor(topLeft);
    form.butbord[2].setBorderColor(bottomRight);
    form.butbord[3].setBorderColor(bottomRight);
}

// A test with a side effect: false is given once for a new control, and the mark is then already
// set. The caller must place the border after a false answer, or later calls will take it as
// placed.
bool HasButtonBorder(core::BaseForm& form, const forms::Control& obj)
{
    const QString key = BorderKey(obj);
    QString& mark = form.butbord[1].Tag;
    if (mark == key)
        return true;
    mark = key;
    return false;
}

// The flag is kept as "1" in the Tag of the strip's full-name label. A strip without a loaded
// label counts as not crowded.
bool IsStripCrowded(const core::BaseForm& form, int strip)
{
    const forms::Label* fullname = form.ButtFullname.find(strip);
    return fullname && core::Val(fullname->Tag) == 1;
}

void PlaceHoverBorder(core::BaseForm& form, forms::Control& obj, bool keepHidden)
{
    // The pointer is reset even when the border is already in place and the rest is skipped.
    core::SetPointer(form, 1);
    if (HasButtonBorder(form, obj))
        return;

    const Extent x = Horizontal(form, obj);
    const Span y = Vertical(obj);
    form.butbord[1].setEnds(x.x1, y.top, x.x2, y.top);
    // Runs one pixel past the right line, so that the lower right corner is closed.
    form.butbord[3].setEnds(x.x1, y.bottom, x.x2 + Px(), y.bottom);
    form.butbord[2].setEnds(x.x2, y.top, x.x2, y.bottom);
    form.butbord[4].setEnds(x.x1 - Px(), y.top, x.x1 - Px(), y.bottom);

    if (IsButtTray(obj) && core::IsInButtStrip(form, obj.Index())) {
        // In a crowded strip the border stays hidden whatever keepHidden says; in another strip it
        // is shown whatever keepHidden says.
        if (IsStripCrowded(form, obj.container()->Index())) {
            SetHoverBorderVis(form, false);
            return;
        }
        SetHoverBorderVis(form, true);
    }
    if (!keepHidden)
        SetHoverBorderVis(form, true);
}

void PlaceButtonBorder(core::BaseForm& form, forms::ControlArray<forms::Line>& bobject, forms::Container& iObject)
{
    if (bobject.exists(1) && bobject[1].container() == &iObject)
        return;
    const bool itemsPanel = bobject.name() == QLatin1String("ipanel_line");
    const int last = itemsPanel ? 6 : 4;
    for (int i = 1; i <= last; ++i) {
        // Lines not yet loaded are created here, so the first call for an array also builds it.
        // ipanel_line has six lines, other arrays four.
        forms::Line& line = bobject.exists(i) ? bobject[i] : bobject.load(i);
        if (itemsPanel)
            core::SetObjectVis(line, true);
        line.setContainer(iObject);
    }
    ColorButbord(form, bobject);
}

void ColorButbord(core::BaseForm& form, const forms::ControlArray<forms::Line>& bobject)
{
    const forms::Line* first = bobject.find(1);
    const forms::Container* behind = form.butbord[4].container();
    const bool onCaddie = first && first->container() && first->container()->Name() == QLatin1String("Floater");
    const bool caddieMatches = behind && form.Floater.BackColor() == form.Floater.container()->BackColor();
    const forms::OleColor base = onCaddie && caddieMatches ? form.Floater.BackColor() : behind->BackColor();
    ShadeHoverBorder(form, base, false);
}

void MoveBorderToEdges(forms::ControlArray<forms::Line>& bobject, const forms::Control& iObject)
{
    const double w = iObject.Width();
    const double h = iObject.Height();
    const forms::OleColor light = forms::SystemColor(forms::vb3DHighlight);
    const forms::OleColor dark = forms::SystemColor(forms::vb3DDKShadow);
    const forms::OleColor shadow = forms::SystemColor(forms::vbButtonShadow);
    struct Edge {
        int line;
        forms::OleColor colour;
        double x1, y1, x2, y2;
    };
    const Edge edges[] = {
        {1, light, 0, 0, w - Px(), 0},           {4, light, 0, 0, 0, h},
        {2, dark, w - Px(), 0, w - Px(), h},     {3, dark, 0, h - Px(), w, h - Px()},
        {5, shadow, w - Px(2), 0, w - Px(2), h}, {6, shadow, Px(), h - Px(2), w - Px(2), h - Px(2)},
    };
    for (const Edge& e : edges) {
        forms::Line& line = bobject[e.line];
        line.setBorderColor(e.colour);
        line.setEnds(e.x1, e.y1, e.x2, e.y2);
    }
}

void SetHoverBorderVis(core::BaseForm& form, bool visible)
{
    if (form.butbord[1].Visible() == visible)
        return;
    for (int i = 1; i <= 4; ++i)
        core::SetObjectVis(form.butbord[i], visible);
    if (!visible && core::Val(form.butbord[1].Tag) != 0)
        form.butbord[1].Tag = NoControl;
}

void HideHoverBorder(core::BaseForm& form)
{
    SetHoverBorderVis(form, false);
    // Cleared here because the call above returns early when the lines are already hidden. A mark
    // left behind would make PlaceHoverBorder skip the same control next time.
    form.butbord[1].Tag = NoControl;
}

void HideHoverBorderInOrangeBox(core::BaseForm& form)
{
    SetHoverBorderVis(form, false);
    for (int i = 1; i <= 4; ++i)
        form.butbord[i].setContainer(form.OrangeBox);
    // Only one end is moved; the next PlaceHoverBorder sets both ends again.
    form.butbord[2].setY1(ParkedY);
}

void ParkHoverBorder(core::BaseForm& form)
{
    SetHoverBorderVis(form, false);
    PlaceButtonBorder(form, form.butbord, form.BoxxArea[0]);
    form.butbord[2].setY1(ParkedY);
}

void ResetMouseOver(core::BaseForm& form, double x)
{
    core::SetTimerAAEnabled(form.TimerAA, true);
    infobar::HideCLIFIfIdle(form);

    pages::KeepPageNameField(form);
    pages::SetVisPageMenu(form, false);
    // The target is hidden before it moves to another container, and its remembered text is
    // cleared with it.
    if (form.TextTarget[0].Visible()) {
        form.TextTarget[0].setVisible(false);
        core::PutInContainer(form.TextTarget[0], form.BoxxTray[0], form.HoverBidx);
        form.LastTargetText.clear();
    }
    core::SetObjectVis(form.ItemsPanel, false);

    // Over the MainPanel's edge strip the sizing pointer stays.
    const double left = form.MainPanel.Left();
    // With the panel at 3000 and an edge 60 wide, the pointer is left alone for x from 3000 to
    // 3060.
    const double edge = left + form.MPedge[1].Width();
    const double right = left + form.MainPanel.Width();
    if (x < left || (edge < x && x < right) || x > right)
        core::SetPointer(form, 1);

    // The border stays when its lines lie in one of the named containers; in another one, or in
    // none, it is hidden and its mark cleared.
    const forms::Container* holder = form.butbord[1].container();
    if (!holder ||
        !Named(*holder, {"Floater", "SidePanelTray", "AllActiveTray", "AllStoredTray", "PageBack", "BaseForm"}))
        HideHoverBorder(form);
}

} // namespace engine
