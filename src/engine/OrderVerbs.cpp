/*
 * Re-sorts, stacks, shifts and measures the buttons whose indices are listed in a container's Tag,
 * its chain. Functions taking an index handle one member, and the others prepare or finish a walk.
 * A re-sort runs ClearSortLists, then EnterPosition for the members, then a rebuild that writes
 * the Tag anew. Stacking places each tray against the one before it, so the chain order decides
 * the layout. call.step and call.rows carry state between members, while spacing and needed sizes
 * are kept in the form and must be reset before a walk.
 */
#include "engine/OrderVerbs.h"

#include "core/TagChain.h"
#include "engine/ActionLoop.h"
#include "engine/ContainerChains.h"
#include "engine/Engine.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/NumberText.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include <algorithm>

namespace engine {

namespace {

using forms::Px;

const QString kAllActiveTray = QStringLiteral("AllActiveTray");
const QString kAllStoredTray = QStringLiteral("AllStoredTray");
const QString kSidePanelTray = QStringLiteral("SidePanelTray");
const QString kButtStrip = QStringLiteral("ButtStrip");

// Stored means simply not active, so each button passes exactly one of Active and Stored.
enum class ClassFilter { All, Active, Stored };

bool Passes(const core::BaseForm& form, int i, ClassFilter filter)
{
    switch (filter) {
    case ClassFilter::Active:
        return core::IsActiveButton(form, i);
    case ClassFilter::Stored:
        return !core::IsActiveButton(form, i);
    case ClassFilter::All:
        break;
    }
    return true;
}

// Page markers and strip members keep their places when a tray is stacked.
bool Stackable(const core::BaseForm& form, int i, ClassFilter filter)
{
    return !core::IsPageMarkerButton(form, i) && !core::IsInButtStrip(form, i) && Passes(form, i, filter);
}

int FirstMember(const LoopCall& call)
{
    return core::FirstBidxInTag(call.stag, [&](int b) { return core::IsPageMarkerButton(call.form, b); });
}

// Ascending position, negatives included; equal positions in the text order
// of their indices, as the lists always kept them.
void SortRows(std::vector<StackRow>& rows)
{
    std::sort(rows.begin(), rows.end(), [](const StackRow& a, const StackRow& b) {
        if (a.position != b.position)
            return a.position < b.position;
        // As text "10" comes before "9", so at equal positions button 10 precedes button 9.
        return QString::number(a.index) < QString::number(b.index);
    });
}

// The chain of the walked container, rebuilt from the rows in the given order.
// The page marker of a Button Section goes first.
void Rebuild(LoopCall& call, const std::vector<StackRow>& rows)
{
    core::BaseForm& form = call.form;
    forms::Container* walked = call.walked();
    const QString last = call.last();
    // Only these four containers are rebuilt; any other keeps its chain untouched.
    if (!walked || (last != kAllActiveTray && last != kAllStoredTray && last != kSidePanelTray && last != kButtStrip))
        return;
    // This return comes before the Tag is cleared, so a strip for which no rows were entered keeps
    // its chain. A tray without rows ends up with an empty chain instead.
    if (last == kButtStrip && call.rows.empty())
        return;
    // The old chain must be gone before the marker is added, because the text built below starts
    // from whatever the Tag holds by then.
    walked->Tag.clear();
    if (last == kSidePanelTray)
        AddSortListNegToChain(form.SortListNeg, form.ButtTray, [&](int marker) {
            // A marker that lives in another page's panel is not taken into this one.
            if (form.ButtTray[marker].container() == walked)
                core::AddtoButtonChain(form, marker, QStringLiteral("SORTTOPSFROMLISTS"));
        });
    // Members are appended to their own container's chain; building the
    // walked container's text in one piece keeps a long re-sort linear.
    QString chain = walked->Tag.isEmpty() ? QStringLiteral(",") : walked->Tag;
    for (const StackRow& row : rows) {
        if (form.ButtTray[row.index].container() == walked)
            chain += core::ChainElement(form, row.index);
        else
            core::AddtoButtonChain(form, row.index, call.verb);
    }
    walked->Tag = chain;
}

void Stack(LoopCall& call, int i, ClassFilter filter, bool high)
{
    core::BaseForm& form = call.form;
    if (!Stackable(form, i, filter))
        return;
    forms::PictureBox& tray = form.ButtTray[i];
    // The first member is set against the edge of the tray. If the filter rejects that member, the
    // first one accepted stays where it is and the rest are stacked from there.
    if (i == FirstMember(call)) {
        if (high) {
            tray.setTop(Px(2));
        } else {
            forms::Container* content = tray.container();
            forms::Container* viewport = content->container();
            // Subtracting the content's top turns the viewport's bottom edge into a content
            // position. In pixels, with a viewport of 300, content at -50 and a tray of 20, the
            // top is 327, which shows at 277 and leaves the gap of 3 below.
            tray.setTop(viewport->Height() - content->Top() - tray.Height() - Px(3));
        }
    }
    // Here step is the index of the tray placed last, and 0 means none yet. Stacking high, a tray
    // at 2 pixels with a height of 20 puts the next one at 24.
    if (call.step != 0) {
        const forms::PictureBox& previous = form.ButtTray[call.step];
        tray.setTop(high ? previous.Top() + previous.Height() + Px(2) : previous.Top() - tray.Height() - Px(2));
    }
    call.step = i;
    form.updateNow();
}

void Skootch(LoopCall& call, int i, ClassFilter filter, double by)
{
    core::BaseForm& form = call.form;
    forms::PictureBox& tray = form.ButtTray[i];
    // A tray less than 10 pixels from the top stays put on the way up, while the other members
    // still move.
    if (by < 0 && tray.Top() + by < 0)
        return;
    if (!Stackable(form, i, filter))
        return;
    tray.setTop(tray.Top() + by);
    form.updateNow();
}

// The chain to re-fit after a move: the walked container's, else the one given.
QString WalkedChain(const LoopCall& call)
{
    forms::Container* walked = call.walked();
    return walked ? walked->Tag : call.stag;
}

void RefitWalkedTray(LoopCall& call)
{
    const QString last = call.last();
    if (last == kAllActiveTray || last == kAllStoredTray || last == kSidePanelTray)
        ActionLoop(call.form, call.walked()->Tag, QStringLiteral("SETMAXH"));
}

// The page whose Button Section the chain belongs to.
int WalkedPage(const LoopCall& call)
{
    forms::Container* walked = call.walked();
    // A side panel's index is its page number, so a panel is measured for its own page even when
    // another page is current.
    if (walked && walked->Name() == kSidePanelTray)
        return walked->Index();
    return core::GetCurrentPage(call.form);
}

} // namespace

// For index 7, position 120 gives "   120,7" and position -45.5 gives " -45.5,7". The blank put
// before a non-negative number stands where a minus sign would.
QString StackSortKey(double position, int index)
{
    QString number = QString::number(position, 'f', 6);
    // Zeros are cut only while a decimal point remains; otherwise 120 would shrink to 12.
    while (number.contains(QLatin1Char('.')) &&
           (number.endsWith(QLatin1Char('0')) || number.endsWith(QLatin1Char('.'))))
        number.chop(1);
    if (position >= 0)
        number.prepend(QLatin1Char(' '));
    return number.rightJustified(6, QLatin1Char(' ')) + QLatin1Char(',') + QString::number(index);
}

int StackRowIndex(const QString& row)
{
    // Without a comma indexOf gives -1, so the whole row is read as the number.
    return core::ValInt16(QStringView(row).mid(row.indexOf(QLatin1Char(',')) + 1));
}

void ClearSortLists(LoopCall& call)
{
    call.form.SortListNeg.Clear();
    call.form.SortListPos.Clear();
    call.rows.clear();
}

// Strip members are ordered by their left edge, other buttons by their top. A page marker gets no
// row; its index waits in SortListNeg.Tag until the chain is rebuilt, and a later marker replaces
// an earlier one.
void EnterPosition(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    if (core::IsInButtStrip(form, i)) {
        call.rows.push_back({form.ButtTray[i].Left(), i});
    } else if (core::IsPageMarkerButton(form, i)) {
        form.SortListNeg.Tag = QString::number(i);
    } else {
        call.rows.push_back({form.ButtTray[i].Top(), i});
    }
}

void PublishSortLists(LoopCall& call)
{
    SortRows(call.rows);
    for (const StackRow& row : call.rows) {
        // Position 0 goes to the positive list. Each row is added at the end, so the lists take
        // over the numeric order of the sorted rows.
        forms::ListBox& list = row.position < 0 ? call.form.SortListNeg : call.form.SortListPos;
        list.AddItem(StackSortKey(row.position, row.index), list.ListCount());
    }
}

void RebuildInPositionOrder(LoopCall& call)
{
    PublishSortLists(call);
    Rebuild(call, call.rows);
}

void RebuildInReversePositionOrder(LoopCall& call)
{
    PublishSortLists(call);
    // Only the chain runs backwards; the published lists stay ascending. Ties are reversed as
    // well, so 9 then precedes 10.
    std::vector<StackRow> reversed(call.rows.rbegin(), call.rows.rend());
    Rebuild(call, reversed);
}

void HideCaddie(LoopCall& call) { core::SetObjectVis(call.form.Floater, false); }

void StackHigh(LoopCall& call, int i) { Stack(call, i, ClassFilter::All, true); }
void StackHighActive(LoopCall& call, int i) { Stack(call, i, ClassFilter::Active, true); }
void StackHighStored(LoopCall& call, int i) { Stack(call, i, ClassFilter::Stored, true); }
void StackLow(LoopCall& call, int i) { Stack(call, i, ClassFilter::All, false); }
void StackLowActive(LoopCall& call, int i) { Stack(call, i, ClassFilter::Active, false); }
void StackLowStored(LoopCall& call, int i) { Stack(call, i, ClassFilter::Stored, false); }

void AfterStackHigh(LoopCall& call)
{
    const QString last = call.last();
    // AllActiveTray is left out here, whereas AfterSkootch re-fits it too.
    if (last == kAllStoredTray || last == kSidePanelTray)
        ActionLoop(call.form, call.walked()->Tag, QStringLiteral("SETMAXH"));
}

void AfterStackLow(LoopCall& call)
{
    AfterStackHigh(call);
    // A stack taller than the viewport runs above its top: stack it from the
    // top instead, in position order.
    const QString chain = WalkedChain(call);
    // Stacking low puts each member above the one before, so the last index in the chain is the
    // topmost tray.
    const forms::PictureBox* highest = call.form.ButtTray.find(core::LastTagIndex(chain));
    if (highest && highest->Top() < 0) {
        ActionLoop(call.form, chain, QStringLiteral("REORGTAG"));
        // The chain is fetched again because the local copy still has the order from before
        // REORGTAG.
        ActionLoop(call.form, WalkedChain(call), QStringLiteral("STACKH"));
    }
}

void SkootchDown(LoopCall& call, int i) { Skootch(call, i, ClassFilter::All, Px(10)); }
void SkootchDownActive(LoopCall& call, int i) { Skootch(call, i, ClassFilter::Active, Px(10)); }
void SkootchDownStored(LoopCall& call, int i) { Skootch(call, i, ClassFilter::Stored, Px(10)); }
void SkootchUp(LoopCall& call, int i) { Skootch(call, i, ClassFilter::All, -Px(10)); }
void SkootchUpActive(LoopCall& call, int i) { Skootch(call, i, ClassFilter::Active, -Px(10)); }
void SkootchUpStored(LoopCall& call, int i) { Skootch(call, i, ClassFilter::Stored, -Px(10)); }

void AfterSkootch(LoopCall& call) { RefitWalkedTray(call); }

void StartEqualSpacing(LoopCall& call)
{
    if (call.owner != kButtStrip)
        return;
    core::BaseForm& form = call.form;
    const forms::Container* strip = form.ButtTray[FirstMember(call)].container();
    // The strip needs at least one member, as its width is divided by their number: 300 across 3
    // members gives slots of 100.
    const int members = FunctionLoop(form, call.stag, QStringLiteral("GETINDEXCOUNT")).toInt();
    form.EqualSpacing = strip->Width() / members;
}

void SpaceEqually(LoopCall& call, int i)
{
    core::BaseForm& form = call.form;
    forms::PictureBox& tray = form.ButtTray[i];
    const double slot = form.EqualSpacing;
    // Here step counts the members placed so far, unlike in stacking, where it holds an index.
    // With slots of 100, a third tray 40 wide gets left 300 - 50 - 20 = 230, centred on 250 in its
    // slot.
    call.step += 1;
    tray.setLeft(slot * call.step - slot / 2 - tray.Width() / 2);
    tray.setVisible(true);
    // The strip is crowded when its last member does not fit its slot.
    const bool crowded = slot - Px(4) < tray.Width();
    // The flag is kept with the strip that holds the tray, and each member overwrites it, which is
    // why the last one decides.
    form.ButtFullname[tray.container()->Index()].Tag = crowded ? QStringLiteral("1") : QString();
}

void HideStripNick(LoopCall& call, int i)
{
    if (core::IsInButtStrip(call.form, i))
        core::SetObjectTop(call.form.ButtNickname[i], -1972);
}

void CenterStripNicks(LoopCall& call, int i)
{
    if (!core::IsButtStrip(call.form, i))
        return;
    // The members' nicknames are cleared away before the strip's own nickname is placed.
    ActionLoop(call.form, call.form.ButtStrip[i].Tag, QStringLiteral("HIDESTRIPNICKS"));
    buttons::PlaceNickname(call.form, i);
}

void StartNeededHeight(LoopCall& call)
{
    core::BaseForm& form = call.form;
    if (call.owner == kAllActiveTray)
        form.ActiveStackH = 0;
    else if (call.owner == kAllStoredTray)
        form.StoredStackH = 0;
    else if (call.owner == kSidePanelTray)
        form.PageStackH[WalkedPage(call)] = form.SidePanelTray_tray.Height();
}

void RaiseNeededHeight(LoopCall& call, int i) { window::SetMaxHContainer(call.form, i, false); }
void RaiseNeededHeightNoResize(LoopCall& call, int i) { window::SetMaxHContainer(call.form, i, true); }

void StartNeededWidth(LoopCall& call)
{
    core::BaseForm& form = call.form;
    if (call.owner == kAllActiveTray) {
        form.ActiveMaxW = 0;
        // Both main trays share MainMaxW, so measuring either one starts it over.
        form.MainMaxW = 0;
    } else if (call.owner == kAllStoredTray) {
        form.StoredMaxW = 0;
        form.MainMaxW = 0;
    } else if (call.owner == kSidePanelTray) {
        form.CompMaxW[WalkedPage(call)] = window::GetMinSPWidth();
    }
}

void RaiseNeededWidth(LoopCall& call, int i)
{
    // The strip's members are measured in a nested walk before the strip itself.
    if (core::IsButtStrip(call.form, i))
        ActionLoop(call.form, call.form.ButtStrip[i].Tag, QStringLiteral("SETMAXWSTRIP"));
    SetMaxWForButton(call.form, i);
}

void RaiseNeededWidthInStrip(LoopCall& call, int i) { SetMaxWForButton(call.form, i); }

} // namespace engine
