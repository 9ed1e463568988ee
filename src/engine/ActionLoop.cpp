#include "engine/ActionLoop.h"

#include "core/TagChain.h"
#include "engine/ChainRepair.h"
#include "engine/LoopCall.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/Geometry.h"
#include "core/NumberText.h"
#include "pages/Pages.h"

#include "forms/App.h"
#include "forms/RuntimeError.h"

#include <vector>

namespace engine {

namespace {

struct Owner {
    QString name;
    forms::Container* container = nullptr;
};

// The control that stands for member i of a chain of that kind.
const forms::Control* MemberControl(const core::BaseForm& form, ChainKind kind, int i)
{
    if (i <= 0)
        return nullptr;
    if (kind == ChainKind::Boxes)
        return form.Boxx.find(i);
    return form.ButtTray.find(i);
}

Owner ResolveOwner(const core::BaseForm& form, const QString& text, ChainKind kind)
{
    if (text == form.AllActiveTray.Tag)
        return {QStringLiteral("AllActiveTray"), &form.AllActiveTray};
    if (text == form.AllStoredTray.Tag)
        return {QStringLiteral("AllStoredTray"), &form.AllStoredTray};
    const int page = core::GetCurrentPage(form);
    if (core::IsPageButtChain(form, text))
        return {QStringLiteral("SidePanelTray"), &form.SidePanelTray[page]};
    if (core::IsPageBoxxChain(form, text))
        return {QStringLiteral("BoxxArea"), &form.BoxxArea[page]};
    // Element 0 is the hidden template, never a member.
    const int i = core::LastTagIndex(text);
    const forms::Control* last = MemberControl(form, kind, i);
    if (!last || !last->container())
        return {};
    // The name always comes from the button of that index: a box chain of
    // another page has no owner name of its own.
    const forms::PictureBox* tray = i > 0 ? form.ButtTray.find(i) : nullptr;
    return {tray && tray->container() ? tray->container()->Name() : QString(), last->container()};
}

bool IsBoxChain(const core::BaseForm& form, const QString& text)
{
    for (int p : form.BoxxArea.indices())
        if (p > 0 && form.BoxxArea[p].Tag == text)
            return true;
    return false;
}

ChainKind KindOf(const core::BaseForm& form, const LoopVerb* verb, const QString& stag)
{
    if (verb && verb->chain != ChainKind::Any)
        return verb->chain;
    return IsBoxChain(form, stag) ? ChainKind::Boxes : ChainKind::Buttons;
}

void PreActionLoop(LoopCall& call, const LoopVerb* verb)
{
    if (verb && verb->before)
        verb->before(call);
}

void PostActionLoop(LoopCall& call, const LoopVerb* verb)
{
    if (verb && verb->after)
        verb->after(call);
}

// A box whose page was never shown lists what it waits for before a verb
// works on it; switching its drawing on or off reads none of its lists.
bool ReadsBoxxLists(const QString& verb) { return verb != u"BOXXAUTODRAWOFF" && verb != u"BOXXAUTODRAWON"; }

// A member that was loaded when the walk began and is gone now was removed by
// the work on an earlier member: it is passed over, not taken for a broken
// chain.
struct Element {
    QString text;
    bool loadedAtStart;
};

std::vector<Element> ReadElements(const core::BaseForm& form, const QString& stag, ChainKind kind)
{
    std::vector<Element> elements;
    for (const QString& text : core::ChainItems(stag)) {
        bool ok = false;
        const int i = text.toInt(&ok);
        elements.push_back({text, ok && kind != ChainKind::Any && MemberControl(form, kind, i)});
    }
    return elements;
}

void Walk(LoopCall& call, const LoopVerb* verb, ChainKind kind)
{
    for (const Element& element : ReadElements(call.form, call.stag, kind)) {
        const int i = core::StrictInt16(element.text);
        call.index = i;
        if (element.loadedAtStart && !MemberControl(call.form, kind, i))
            continue;
        if (kind == ChainKind::Boxes && ReadsBoxxLists(call.verb))
            boxes::ListWaitingBoxx(call.form, i);
        if (verb && verb->member)
            verb->member(call, i);
        if (call.stop || call.leave)
            return;
    }
}

// A chain that no tray's Tag names: its container is the last member's.
void HolderFromLastMember(LoopCall& call, ChainKind kind)
{
    if (call.holder)
        return;
    if (const forms::Control* member =
            MemberControl(call.form, kind == ChainKind::Any ? ChainKind::Buttons : kind, call.index))
        call.holder = member->container();
}

void ReportAndRepair(LoopCall& call, const LoopVerb* verb, const forms::RuntimeError& error)
{
    const QString text = core::TrappedErrorText(call.verb, error.number(), error.description());
    call.form.app().env().prompt->MsgBox(text, forms::vbOKOnly, QStringLiteral("Pendrowmack"));
    if (KindOf(call.form, verb, call.stag) == ChainKind::Boxes)
        FixBoxxList(call.form, call.index);
    else
        FixButtonList(call.form, call.index, call.walked());
}

} // namespace

forms::Container* LoopCall::walked() const
{
    forms::Control* control = holder.get();
    return control ? control->asContainer() : nullptr;
}

QString LoopCall::last() const
{
    const forms::Container* container = walked();
    return container ? container->Name() : QString();
}

QString ChainOwnerName(const core::BaseForm& form, const QString& text)
{
    return ResolveOwner(form, text, ChainKind::Any).name;
}

void ActionLoop(core::BaseForm& form, const QString& stag, const QString& action)
{
    if (stag.isEmpty())
        return;
    const LoopVerb* verb = FindLoopVerb(action);
    const ChainKind kind = verb ? verb->chain : ChainKind::Any;
    LoopCall call(form, stag, action);
    try {
        const Owner owner = ResolveOwner(form, stag, kind);
        call.owner = owner.name;
        call.holder = owner.container;
        PreActionLoop(call, verb);
        Walk(call, verb, kind);
        if (call.leave)
            return;
        HolderFromLastMember(call, kind);
        PostActionLoop(call, verb);
    } catch (const forms::RuntimeError& error) {
        HolderFromLastMember(call, kind);
        ReportAndRepair(call, verb, error);
    }
}

} // namespace engine
