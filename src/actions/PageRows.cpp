#include "actions/ActionRows.h"
#include "actions/Actions.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/IndexAllocation.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include "forms/App.h"
#include "forms/KeyCodes.h"

#include <initializer_list>

namespace actions {

namespace {

using forms::Px;

using forms::Control;

forms::PictureBox& PageTray(core::BaseForm& form) { return form.SidePanelTray[core::GetCurrentPage(form)]; }

// The current page's chain, read afresh for every verb: the verb before may
// have re-sorted it.
QString PageChain(core::BaseForm& form) { return PageTray(form).Tag; }
QString StoredChain(const core::BaseForm& form) { return form.AllStoredTray.Tag; }

// A row of the Stored Section's own box acts on the Stored Section's
// buttons, a row of a page's on the current page's: its words say which.
bool ForStoredSection(const core::BaseForm& form, int lidx)
{
    return core::BoxxKindOf(form, lidx) == core::KindMPStoredAction;
}

void SendOverPage(core::BaseForm& form, const QString& verb) { engine::ActionLoop(form, PageChain(form), verb); }
void SendOverStored(core::BaseForm& form, const QString& verb) { engine::ActionLoop(form, StoredChain(form), verb); }

// Alt alone moves only the active buttons, Shift alone only the stored ones;
// any other mask moves them all.
enum class Variant { All, Active, Stored };
Variant VariantOf(int shift)
{
    if (shift == forms::vbAltMask)
        return Variant::Active;
    if (shift == forms::vbShiftMask)
        return Variant::Stored;
    return Variant::All;
}

// The page chain, or only its active or stored members.
QString VariantChain(core::BaseForm& form, Variant variant)
{
    if (variant == Variant::All)
        return PageChain(form);
    const char* query = variant == Variant::Active ? "ACTIVESTRING" : "STOREDSTRING";
    return engine::FunctionLoop(form, PageChain(form), QString::fromLatin1(query)).toString();
}

// The verb's ACTIVE or STORED form for the variant.
QString VariantVerb(const char* verb, Variant variant)
{
    QString v = QString::fromLatin1(verb);
    if (variant == Variant::Active)
        v += QStringLiteral("ACTIVE");
    else if (variant == Variant::Stored)
        v += QStringLiteral("STORED");
    return v;
}

// Overlapping buttons pushed apart and the page's tray re-fitted.
void RestackPage(core::BaseForm& form)
{
    SendOverPage(form, "ADDLOCSTOLISTS");
    buttons::SkootchButts(form, 0, false);
}

void ShowTrayTop(core::BaseForm& form, forms::PictureBox& tray)
{
    core::SetObjectTop(tray, 0);
    window::SetScrollArrows(form, tray);
}

void StackHigh(core::BaseForm& form, int lidx, int shift)
{
    const int kind = core::BoxxKindOf(form, lidx);
    if (kind == core::KindPageAction) {
        const Variant variant = VariantOf(shift);
        SendOverPage(form, "REORGTAG");
        engine::ActionLoop(form, VariantChain(form, variant), VariantVerb("STACKH", variant));
        RestackPage(form);
        ShowTrayTop(form, PageTray(form));
    } else if (kind == core::KindMPStoredAction) {
        SendOverStored(form, "REORGTAG");
        SendOverStored(form, "STACKH");
        ShowTrayTop(form, form.AllStoredTray);
    }
    ActionRowDone(form, lidx);
}

void StackLow(core::BaseForm& form, int lidx, int shift)
{
    const int kind = core::BoxxKindOf(form, lidx);
    if (kind == core::KindPageAction) {
        const Variant variant = VariantOf(shift);
        SendOverPage(form, "REORGTAGR");
        engine::ActionLoop(form, VariantChain(form, variant), VariantVerb("STACKL", variant));
        RestackPage(form);
    } else if (kind == core::KindMPStoredAction) {
        SendOverStored(form, "REORGTAGR");
        SendOverStored(form, "STACKL");
    }
    ActionRowDone(form, lidx);
}

void SkootchUp(core::BaseForm& form, int lidx, int shift)
{
    const int kind = core::BoxxKindOf(form, lidx);
    if (kind == core::KindPageAction) {
        SendOverPage(form, "REORGTAG");
        SendOverPage(form, VariantVerb("SKOOTCHUP", VariantOf(shift)));
        RestackPage(form);
    } else if (kind == core::KindMPStoredAction) {
        SendOverStored(form, "REORGTAG");
        // Nothing moves once the topmost stored button is within 10 pixels
        // of the top.
        const int top =
            core::FirstBidxInTag(StoredChain(form), [&form](int b) { return core::IsPageMarkerButton(form, b); });
        if (top && form.ButtTray.exists(top) && form.ButtTray[top].Top() - Px(10) >= 0)
            SendOverStored(form, "SKOOTCHUP");
    }
    ActionRowDone(form, lidx);
}

void SkootchDown(core::BaseForm& form, int lidx, int shift)
{
    engine::ReleaseButtonC(form);
    const int kind = core::BoxxKindOf(form, lidx);
    if (kind == core::KindPageAction) {
        SendOverPage(form, VariantVerb("SKOOTCHDOWN", VariantOf(shift)));
        RestackPage(form);
    } else if (kind == core::KindMPStoredAction) {
        SendOverStored(form, "SKOOTCHDOWN");
    }
    ActionRowDone(form, lidx);
}

// "Remove Active Buttons" and "Remove Stored Buttons". A page they leave
// without buttons keeps the width it needed: the user fills it again, and
// a Button Section at its narrowest would squeeze the first new buttons.
void ClearPage(core::BaseForm& form, int lidx, const QString& verb)
{
    core::SetPointer(form, 11);
    const int page = core::GetCurrentPage(form);
    const auto figure = form.CompMaxW.find(page);
    const bool known = figure != form.CompMaxW.end();
    const double needed = known ? figure->second : 0;
    SendOverPage(form, verb);
    const bool emptied =
        core::FirstBidxInTag(PageChain(form), [&form](int b) { return core::IsPageMarkerButton(form, b); }) == 0;
    if (known && emptied)
        form.CompMaxW[page] = needed;
    core::SetPointer(form, 0);
    ActionRowDone(form, lidx);
}

void RemoveAllButtons(core::BaseForm& form, int lidx)
{
    core::SetPointer(form, 11);
    if (ForStoredSection(form, lidx)) {
        SendOverStored(form, "CLEARALLMPBUTTONS");
    } else if (core::BoxxKindOf(form, lidx) == core::KindPageAction) {
        SendOverPage(form, "CLEARALLSPBUTTONS");
        // The page keeps its place in the buttons file.
        if (const int bidx = core::NextAvl(form.ButtTray, form.MaxBidx))
            pages::LoadPageMarker(form, core::GetCurrentPage(form), bidx);
    }
    core::SetPointer(form, 0);
    ActionRowDone(form, lidx);
}

void PressStoredButtons(core::BaseForm& form, int lidx)
{
    if (ForStoredSection(form, lidx))
        SendOverStored(form, "ACTIVATE");
    else
        SendOverPage(form, "ACTIVATE");
    ActionRowDone(form, lidx);
}

// The box goes first when it is to go, so the windows come forward over a
// tidy Box Section.
void PressActiveButtons(core::BaseForm& form, int lidx)
{
    ActionRowDone(form, lidx);
    SendOverPage(form, "REORGTAG");
    SendOverPage(form, "SHOWSPACTIVES");
}

// A new page of the same name with copies of the page's buttons and boxes;
// the page background covers the window while they are made.
void CloneEntirePage(core::BaseForm& form, int lidx)
{
    core::SetPointer(form, 11);
    const int source = core::GetCurrentPage(form);
    pages::AddNewPageByName(form, form.TopPageButText.Caption());
    const int copy = core::GetCurrentPage(form);
    if (copy != source) {
        window::PlacePageBack(form);
        form.PageBack.ZOrder(0);
        engine::ActionLoop(form, QString(form.SidePanelTray[source].Tag), QStringLiteral("CLONEPAGEBUTTONS"));
        // The copy needs the width its buttons need, as its source does.
        engine::ActionLoop(form, QString(form.SidePanelTray[copy].Tag), QStringLiteral("SETMAXW"));
        engine::ActionLoop(form, QString(form.BoxxArea[source].Tag), QStringLiteral("CLONEPAGEBOXXES"));
        pages::ShowPage(form, copy, true, true);
    }
    ActionRowDone(form, lidx);
    core::SetPointer(form, 0);
}

void SimpleVerb(core::BaseForm& form, int lidx, const QString& verb)
{
    SendOverPage(form, verb);
    ActionRowDone(form, lidx);
}

QString PressStoredHint(const core::BaseForm& form)
{
    QString hint = QStringLiteral("Click to press all stored buttons(from top down) in the current page.");
    if (buttons::PlacesLaunchedOnPage(form))
        hint += QStringLiteral(" New active buttons will be placed at the top of this page.");
    return hint;
}

// The hints of the stacking and skootching rows: the long one in a page
// action box, the short one in the Stored Section's.
struct MoveHint {
    forms::ControlArray<forms::Label>* row;
    const char* pageHint;
    const char* storedHint;
};

constexpr const char* VariantsHint = " / Alt+click moves only active buttons / Shift+click moves only stored buttons.";

void WireHover(core::BaseForm& form, forms::ControlArray<forms::Label>& rows, std::function<QString(int)> hint)
{
    rows.on().MouseMove = [&form, hint = std::move(hint)](Control& row, int, int, double, double) {
        HoverRow(form, row);
        if (hint)
            infobar::SetMainTitle(form, hint(row.Index()));
    };
}

} // namespace

void ConnectPageRowEvents(core::BaseForm& form)
{
    for (forms::ControlArray<forms::Label>* rows : form.compActionRows())
        ForwardDropsToBoxxTray(form, *rows);
    // Each row says what its click does, so that none keeps the words of
    // the row hovered before it.
    const struct {
        forms::ControlArray<forms::Label>* row;
        const char* hint;
    } pageRows[] = {
        {&form.CompActionBoxx_Clon, "Click to add a new page of the same name with copies of all buttons and boxes "
                                    "of the current page."},
        {&form.CompActionBoxx_CleA, "Click to remove all active buttons from the current page."},
        {&form.CompActionBoxx_CleS, "Click to remove all stored and fancy buttons from the current page."},
        {&form.CompActionBoxx_Rem, "Click to remove the current page with all its buttons and boxes."},
        {&form.CompActionBoxx_Brin, "Click to press all active buttons(from top down) in the current page, which "
                                    "brings their windows to the front."},
        {&form.CompActionBoxx_Clos, "Click to close the windows of all active buttons in the current page."},
        {&form.CompActionBoxx_Del, "Click to delete the files of all stored buttons in the current page from the file "
                                   "system, and remove those buttons."},
    };
    for (const auto& r : pageRows)
        WireHover(form, *r.row, [hint = r.hint](int) { return QString::fromLatin1(hint); });
    WireHover(form, form.CompActionBoxx_Cle, [&form](int lidx) {
        return ForStoredSection(form, lidx) ? QStringLiteral("Click to remove all buttons from the Stored Section.")
                                            : QStringLiteral("Click to remove all buttons from the current page.");
    });
    WireHover(form, form.CompActionBoxx_Act, [&form](int) { return PressStoredHint(form); });
    for (const MoveHint& m :
         {MoveHint{&form.CompActionBoxx_SkU, "Click to skootch buttons upward in the page",
                   "Click to skootch all buttons upward."},
          MoveHint{&form.CompActionBoxx_SkD, "Click to skootch buttons downward in the page",
                   "Click to skootch all buttons downward."},
          MoveHint{&form.CompActionBoxx_StH, "Click to stack buttons at the top of the current page",
                   "Click to stack buttons at the top."},
          MoveHint{&form.CompActionBoxx_StL, "Click to stack buttons at the bottom of the current page",
                   "Click to stack buttons at the bottom."}}) {
        WireHover(form, *m.row, [&form, m](int lidx) {
            if (ForStoredSection(form, lidx))
                return QString::fromLatin1(m.storedHint);
            return QString::fromLatin1(m.pageHint) + QLatin1String(VariantsHint);
        });
    }

    WireTagRow(form, form.CompActionBoxx_StH, [&form](int lidx, int shift) { StackHigh(form, lidx, shift); });
    WireTagRow(form, form.CompActionBoxx_StL, [&form](int lidx, int shift) { StackLow(form, lidx, shift); });
    WireTagRow(form, form.CompActionBoxx_SkU, [&form](int lidx, int shift) { SkootchUp(form, lidx, shift); });
    WireTagRow(form, form.CompActionBoxx_SkD, [&form](int lidx, int shift) { SkootchDown(form, lidx, shift); });
    WireTagRow(form, form.CompActionBoxx_CleA, [&form](int lidx, int) { ClearPage(form, lidx, "CLEARACTIVEBUTTONS"); });
    WireTagRow(form, form.CompActionBoxx_CleS, [&form](int lidx, int) { ClearPage(form, lidx, "CLEARSTOREDBUTTONS"); });
    WireTagRow(form, form.CompActionBoxx_Cle, [&form](int lidx, int) { RemoveAllButtons(form, lidx); });
    WireTagRow(form, form.CompActionBoxx_Act, [&form](int lidx, int) { PressStoredButtons(form, lidx); });
    WireTagRow(form, form.CompActionBoxx_Brin, [&form](int lidx, int) { PressActiveButtons(form, lidx); });
    WireTagRow(form, form.CompActionBoxx_Clon, [&form](int lidx, int) { CloneEntirePage(form, lidx); });
    WireTagRow(form, form.CompActionBoxx_Clos, [&form](int lidx, int) { SimpleVerb(form, lidx, "CLOSEACTIVES"); });
    WireTagRow(form, form.CompActionBoxx_Del, [&form](int lidx, int) { SimpleVerb(form, lidx, "DELETEFILES"); });
    // The page's boxes, this one among them, go with the page.
    WireTagRow(form, form.CompActionBoxx_Rem,
               [&form](int, int) { pages::RemovePage(form, core::GetCurrentPage(form)); });

    forms::Handlers& tray = form.CompActionBoxxTray.on();
    tray.MouseMove = [&form](Control&, int, int, double x, double) {
        engine::ResetMouseOver(form, x);
        core::SetPointer(form, 1);
    };
    tray.MouseDown = [&form](Control& c, int b, int s, double x, double y) {
        boxes::BoxxTray_MouseDown(form, c.Index(), b, s, x, y);
    };
    tray.MouseUp = [&form](Control& c, int b, int s, double x, double y) {
        boxes::BoxxTray_MouseUp(form, c.Index(), b, s, x, y);
    };
    ForwardDropsToBoxxTray(form, form.CompActionBoxxTray);
}

} // namespace actions
