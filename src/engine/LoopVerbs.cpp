#include "engine/LoopCall.h"

#include "engine/ActiveVerbs.h"
#include "engine/OrderVerbs.h"
#include "engine/PressVerbs.h"
#include "engine/RemoveVerbs.h"

#include <QHash>

namespace engine {

namespace {

using enum ChainKind;

// Every verb ActionLoop knows: its chain kind, before-step, work on each
// member and after-step. Adding a verb is adding its line here.
const LoopVerb kLoopVerbs[] = {
    {u"ADDLOCSTOLISTS", Buttons, ClearSortLists, EnterPosition, PublishSortLists},
    {u"REORGTAG", Buttons, ClearSortLists, EnterPosition, RebuildInPositionOrder},
    {u"REORGTAGR", Buttons, ClearSortLists, EnterPosition, RebuildInReversePositionOrder},
    {u"CLEARSTRIPBUTTONS", Buttons, nullptr, RemoveStripMember, nullptr},
    {u"CENTERSTRIPNICKS", Buttons, nullptr, CenterStripNicks, nullptr},
    {u"HIDESTRIPNICKS", Buttons, nullptr, HideStripNick, nullptr},
    {u"GROUPACTION", Buttons, nullptr, GroupActionPress, nullptr},
    {u"REFRESHBUTTONS", Buttons, nullptr, RefreshButtonsMember, nullptr},
    {u"REMOVEOLDACTIVES", Buttons, nullptr, RemoveOldActivesMember, nullptr},
    {u"SETDTLARGE", Buttons, nullptr, SetDTLargeMember, nullptr},
    {u"SETDTS", Any, nullptr, nullptr, nullptr},
    {u"SETDTSMALL", Buttons, nullptr, SetDTSmallMember, nullptr},
    {u"SETMAXH", Buttons, StartNeededHeight, RaiseNeededHeight, nullptr},
    {u"SETMAXHNORESIZE", Buttons, StartNeededHeight, RaiseNeededHeightNoResize, nullptr},
    {u"SETMAXW", Buttons, StartNeededWidth, RaiseNeededWidth, nullptr},
    {u"SETMAXWSTRIP", Buttons, nullptr, RaiseNeededWidthInStrip, nullptr},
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

const LoopVerb* FindLoopVerb(const QString& verb)
{
    static const QHash<QString, const LoopVerb*> byName = [] {
        QHash<QString, const LoopVerb*> names;
        for (const LoopVerb& entry : kLoopVerbs)
            names.insert(QString::fromUtf16(entry.name), &entry);
        return names;
    }();
    return byName.value(verb, nullptr);
}

} // namespace engine
