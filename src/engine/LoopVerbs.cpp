/*
 * Ties each ActionLoop verb text to the functions that carry it out. A table row gives the kind of
 * chain and up to three steps: one before the walk, one for a member and one after the walk, with
 * null where a stage has nothing to do. The steps of a row work together through the LoopCall they
 * are handed. REORGTAG and REORGTAGR, for example, share their first two steps and differ only in
 * the last. FindLoopVerb turns the table into a hash once and then answers from it.
 */
#include "engine/LoopCall.h"

#include "engine/ActiveVerbs.h"
#include "engine/CloneVerbs.h"
#include "engine/DrawVerbs.h"
#include "engine/OrderVerbs.h"
#include "engine/PageSaveVerbs.h"
#include "engine/PopulateVerbs.h"
#include "engine/PressVerbs.h"
#include "engine/RefreshVerbs.h"
#include "engine/RemoveVerbs.h"

#include <QHash>

namespace engine {

namespace {

using enum ChainKind;

// Every verb ActionLoop knows: its chain kind, before-step, work on each
// member and after-step. Adding a verb is adding its line here.
const LoopVerb kLoopVerbs[] = {
    {u"ACTIVATE", Buttons, nullptr, ActivateMember, AfterActivate},
    {u"ADDLOCSTOLISTS", Buttons, ClearSortLists, EnterPosition, PublishSortLists},
    {u"REORGTAG", Buttons, ClearSortLists, EnterPosition, RebuildInPositionOrder},
    {u"REORGTAGR", Buttons, ClearSortLists, EnterPosition, RebuildInReversePositionOrder},
    {u"BOXXAUTODRAWOFF", Boxes, nullptr, BoxxAutoDrawOff, nullptr},
    {u"BOXXAUTODRAWON", Boxes, nullptr, BoxxAutoDrawOn, nullptr},
    {u"BUTTONAUTOREDRAWON", Buttons, nullptr, ButtonAutoRedrawOn, nullptr},
    {u"BUTTONAUTOREDRAWOFF", Buttons, nullptr, ButtonAutoRedrawOff, nullptr},
    {u"CENTERSTRIPNICKS", Buttons, nullptr, CenterStripNicks, nullptr},
    {u"CLEARACTIVEBUTTONS", Buttons, nullptr, ClearActiveMember, RefitAfterClear},
    {u"CLEARALLMPBUTTONS", Buttons, nullptr, RemoveStripMember, ResetAfterClearAllMP},
    {u"CLEARALLSPBUTTONS", Buttons, nullptr, RemoveStripMember, ResetAfterClearAllSP},
    {u"CLEARSTOREDBUTTONS", Buttons, nullptr, ClearStoredMember, RefitAfterClear},
    {u"CLEARSTRIPBUTTONS", Buttons, nullptr, RemoveStripMember, nullptr},
    {u"CLOCKS", Buttons, nullptr, ClocksMember, nullptr},
    {u"CLONEPAGEBUTTONS", Buttons, nullptr, ClonePageButtonsMember, FitAfterClonePageButtons},
    {u"CLONEPAGEBOXXES", Boxes, nullptr, ClonePageBoxxesMember, FitAfterClonePageBoxxes},
    {u"CLOSEACTIVES", Buttons, nullptr, CloseActivesMember, ClearHoverBidx},
    {u"CREATEALLALIST", Buttons, EmptyAListActive, CreateAllAListMember, nullptr},
    {u"CREATEALISTS", Buttons, EmptyALists, CreateAListsMember, nullptr},
    {u"DELETEFILES", Buttons, nullptr, DeleteFilesMember, RefitAfterClear},
    {u"DRAWBEVEL", Buttons, nullptr, DrawBevelMember, nullptr},
    {u"FIXHIDDENBOXXES", Boxes, nullptr, FixHiddenBoxxesMember, nullptr},
    {u"GROUPACTION", Buttons, nullptr, GroupActionPress, nullptr},
    {u"HIDESTRIPNICKS", Buttons, nullptr, HideStripNick, nullptr},
    {u"PAGEBOXXSAVE", Boxes, nullptr, PageBoxxSaveMember, nullptr},
    {u"PAGEBUTTONSAVE", Buttons, nullptr, PageButtonSaveMember, nullptr},
    {u"POPULATEAAB", Buttons, nullptr, PopulateAABMember, nullptr},
    {u"POPULATESAB", Buttons, nullptr, PopulateSABMember, nullptr},
    {u"POPULATEBUTTONFIND", Buttons, nullptr, PopulateButtonFindMember, FocusCLIF},
    {u"POPULATEITEMFIND", Boxes, nullptr, PopulateItemFindMember, nullptr},
    {u"PRESSBOTTOMACTIVE", Buttons, nullptr, RememberLiveActive, PressRememberedActive},
    {u"PRESSFIRSTACTIVE", Buttons, nullptr, PressFirstActive, nullptr},
    {u"REDRAWBOXXES", Boxes, nullptr, RedrawBoxxesMember, nullptr},
    {u"REFRESHBOXXBUTTONS", Buttons, nullptr, RefreshBoxxButtonsMember, nullptr},
    {u"REFRESHBOXXES", Boxes, nullptr, RefreshBoxxesMember, ForgetIconsChanged},
    {u"REFRESHBUTTONS", Buttons, nullptr, RefreshButtonsMember, AfterRefreshButtons},
    {u"REFRESHPAGEBUTTONS", Buttons, nullptr, RefreshPageButtonsMember, nullptr},
    {u"REFRESHBUTTONBORDERS", Buttons, HideHoverBorderFirst, RefreshButtonBordersMember, RepaintViewTrays},
    {u"REFRESHSIBS", Boxes, nullptr, RefreshSibsMember, nullptr},
    {u"REMAPBOXXBUTTONS", Buttons, nullptr, RemapBoxxButtonsMember, nullptr},
    {u"REMOVEPAGEBUTTONS", Buttons, nullptr, RemovePageButtonsMember, nullptr},
    {u"REMOVEOLDACTIVES", Buttons, nullptr, RemoveOldActivesMember, nullptr},
    {u"REMOVEALLBOXXES", Boxes, nullptr, RemoveAllBoxxesMember, SaveAfterRemoveAllBoxxes},
    {u"SETBABCAPS", Boxes, nullptr, SetBabCapsMember, nullptr},
    {u"SETBOXXVISON", Boxes, nullptr, SetBoxxVisOnMember, nullptr},
    {u"SETBUTVISON", Buttons, nullptr, SetButVisOnMember, nullptr},
    {u"SETBUTVISOFF", Buttons, nullptr, SetButVisOffMember, nullptr},
    {u"SETDTLARGE", Buttons, nullptr, SetDTLargeMember, nullptr},
    {u"SETDTSMALL", Buttons, nullptr, SetDTSmallMember, nullptr},
    {u"SETDTS", Any, nullptr, nullptr, nullptr},
    {u"SETMAXH", Buttons, StartNeededHeight, RaiseNeededHeight, nullptr},
    {u"SETMAXHNORESIZE", Buttons, StartNeededHeight, RaiseNeededHeightNoResize, nullptr},
    {u"SETMAXW", Buttons, StartNeededWidth, RaiseNeededWidth, nullptr},
    {u"SETMAXWSTRIP", Buttons, nullptr, RaiseNeededWidthInStrip, nullptr},
    {u"SHOWFILESANDREFRESH", Boxes, nullptr, ShowFilesAndRefreshMember, nullptr},
    {u"SHOWSPACTIVES", Buttons, nullptr, ShowSPActivesMember, ClearHoverBidx},
    {u"SKOOTCHDOWN", Buttons, HideCaddie, SkootchDown, AfterSkootch},
    {u"SKOOTCHDOWNACTIVE", Buttons, HideCaddie, SkootchDownActive, nullptr},
    {u"SKOOTCHDOWNSTORED", Buttons, HideCaddie, SkootchDownStored, nullptr},
    {u"SKOOTCHUP", Buttons, HideCaddie, SkootchUp, AfterSkootch},
    {u"SKOOTCHUPACTIVE", Buttons, HideCaddie, SkootchUpActive, nullptr},
    {u"SKOOTCHUPSTORED", Buttons, HideCaddie, SkootchUpStored, nullptr},
    {u"SPACEEQUALLY", Buttons, StartEqualSpacing, SpaceEqually, nullptr},
    {u"STACKH", Buttons, HideCaddie, StackHigh, AfterStackHigh},
    {u"STACKHACTIVE", Buttons, HideCaddie, StackHighActive, nullptr},
    {u"STACKHSTORED", Buttons, HideCaddie, StackHighStored, nullptr},
    {u"STACKL", Buttons, HideCaddie, StackLow, AfterStackLow},
    {u"STACKLACTIVE", Buttons, HideCaddie, StackLowActive, nullptr},
    {u"STACKLSTORED", Buttons, HideCaddie, StackLowStored, nullptr},
};

} // namespace

// Upper and lower case matter: "STACKH" is found, "stackh" gives null. Null means an unknown verb,
// which differs from a known verb without steps: SETDTS returns an entry whose three step pointers
// are null, so a caller must test the entry first and then each step before calling it. The
// pointer leads into the static table, so it stays valid for the rest of the program and must not
// be deleted.
const LoopVerb* FindLoopVerb(const QString& verb)
{
    // Filled by the lambda on the first call and constant from then on, so later lookups cost one
    // hash access instead of a scan of the table. The language runs this initialisation once, even
    // if two threads arrive together.
    static const QHash<QString, const LoopVerb*> byName = [] {
        QHash<QString, const LoopVerb*> names;
        // The loop variable must stay a reference: its address is stored, and the address of a
        // copy would dangle as soon as the loop moved on. Names in the table have to be unique,
        // because inserting a second entry under the same text replaces the first without notice,
        // and the earlier row could then no longer be reached.
        for (const LoopVerb& entry : kLoopVerbs)
            names.insert(QString::fromUtf16(entry.name), &entry);
        return names;
    }();
    // A lookup by value leaves the hash unchanged, so unknown texts do not pile up in it.
    return byName.value(verb, nullptr);
}

} // namespace engine
