/*
 * Answers one question about a chain of buttons or boxes, or does one small job on it, chosen by
 * an exact verb text. FunctionLoop packs its arguments into a Query, looks the verb up in a static
 * hash and calls the handler found there. The handlers walk the chain through ForEachMember with a
 * lambda whose false return ends the walk early, and gather their answer in locals captured by
 * reference. Several verbs act on the form instead of answering: they clone, move or draw buttons,
 * or show and hide the Floater, and return an invalid QVariant.
 */
#include "engine/Engine.h"

#include "core/TagChain.h"
#include "engine/ActionLoop.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "core/Geometry.h"
#include "core/NumberText.h"
#include "window/Window.h"

#include "forms/App.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Visits the members in chain order while visit returns true. False when a
// member stopped the walk.
bool ForEachMember(const QString& stag, const std::function<bool(int)>& visit)
{
    // A text is converted just before its visit, so a bad number in mid-chain raises after the
    // earlier members were handled, and the work done on them stays.
    for (const QString& text : core::ChainItems(stag))
        if (!visit(core::StrictInt16(text)))
            return false;
    // An empty chain also ends here with true; IfOverlapped relies on that to show the Floater
    // when there is nothing to collide with.
    return true;
}

// Holds references to the caller's form and chain text, so a Query must not outlive the
// FunctionLoop call that built it.
struct Query {
    core::BaseForm& form;
    const QString& stag;
    double inData;

    // Rounds to the nearest whole number, halves to the even one in the default rounding mode: 2.5
    // gives 2, 3.5 gives 4. IsActiveIn converts inData itself, because a window id is not an
    // index.
    int dataIndex() const { return int(std::nearbyint(inData)); }
};

// Builds a chain text with a comma on both ends: matching members 4 and 7 give ",4,7,". With no
// match the result is a lone ",", not an invalid value. The stored form takes whatever
// IsActiveButton refuses, without asking IsStoredButton.
QVariant ClassString(const Query& q, bool active)
{
    QString result;
    ForEachMember(q.stag, [&](int m) {
        if (core::IsActiveButton(q.form, m) == active)
            result += u',' + QString::number(m);
        return true;
    });
    return QVariant(result + u',');
}

QVariant ActiveString(const Query& q) { return ClassString(q, true); }
QVariant StoredString(const Query& q) { return ClassString(q, false); }

// Copies the members into the new strip inData at their own Lefts; active
// members only when the new strip lies on a page.
QVariant CloneStripButtons(const Query& q)
{
    core::BaseForm& form = q.form;
    const int strip = q.dataIndex();
    ForEachMember(q.stag, [&](int m) {
        // Returning true skips this member only; the walk goes on.
        if (core::IsActiveButton(form, m) && !core::IsInSidePanelTray(form, strip))
            return true;
        // The clone must come first: NewBidx is read after it to find the tray that goes into the
        // strip.
        buttons::CloneButton(form, m);
        buttons::PlaceInButtonStrip(form, form.ButtTray[form.NewBidx], strip, form.ButtTray[m].Left());
        return true;
    });
    return {};
}

// The buttons below the reference in their order down the tray, whatever
// the chain's order: after "Stack Low" the chain runs from the bottom up, and
// a group is still read from its head downwards.
QVariant CreateBelowList(const Query& q)
{
    const int reference = q.dataIndex();
    const double top = q.form.ButtTray[reference].Top();
    std::vector<std::pair<double, int>> below;
    ForEachMember(q.stag, [&](int m) {
        // A button level with the reference counts as below it; only the reference itself is left
        // out. With the reference at Top 300 and others at 600, 150 and 450, the ones at 600 and
        // 450 are kept, and the sort puts 450 first.
        if (q.form.ButtTray[m].Top() >= top && m != reference)
            below.emplace_back(q.form.ButtTray[m].Top(), m);
        return true;
    });
    // Nothing below gives an invalid result, not a bare comma.
    if (below.empty())
        return {};
    // A stable sort, so buttons with equal Tops keep their chain order.
    std::stable_sort(below.begin(), below.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QString result = QStringLiteral(",");
    for (const auto& [at, m] : below)
        result += core::ChainElement(q.form, m);
    return result;
}

QVariant GetGroupNames(const Query& q)
{
    // The same stopping rule as EndsGroup, restated here because that one needs a LoopCall. The
    // head found here may pass; the next other group head ends the walk.
    const int first = core::FirstBidxInTag(q.stag, [&](int b) { return core::IsPageMarkerButton(q.form, b); });
    QString result;
    ForEachMember(q.stag, [&](int m) {
        if (core::IsGroupHeadButton(q.form, m) && m != first)
            return false;
        if (!core::IsSeparatorDotsButton(q.form, m))
            result += q.form.ButtNickname[m].Tag + QStringLiteral(", ");
        return true;
    });
    if (result.isEmpty())
        return {};
    // Drops the two characters of the last ", ". The empty case has already returned.
    result.chop(2);
    return result;
}

// Pushes each listed button that starts above the reference's bottom edge
// below it; a moved button becomes the reference for the next one.
QVariant RelocateBelowList(const Query& q)
{
    core::BaseForm& form = q.form;
    // Two and a half pixels in twips: 37.5 at 15 twips a pixel.
    const double gap = 2.5 * form.app().env().screen->TwipsPerPixelY();
    int reference = q.dataIndex();
    int last = 0;
    ForEachMember(q.stag, [&](int m) {
        forms::PictureBox& tray = form.ButtTray[m];
        const forms::PictureBox& r = form.ButtTray[reference];
        // A reference at Top 300 with Height 300 ends at 600, so a member at 500 moves to 637.5
        // with a gap of 37.5. A member that already starts lower stays put, and the reference does
        // not change.
        if (tray.Top() <= r.Top() + r.Height()) {
            tray.setTop(r.Top() + r.Height() + gap);
            reference = m;
        }
        last = m;
        form.updateNow();
        return true;
    });
    // With an empty chain last is still 0, so the reference's own tray leads to the container.
    const forms::PictureBox* lastTray = form.ButtTray.find(last > 0 ? last : reference);
    // The chain passed on is the one in the container's Tag, not stag, so the needed height is
    // worked out from the container's own members.
    if (lastTray && lastTray->container())
        ActionLoop(form, lastTray->container()->Tag, QStringLiteral("SETMAXH"));
    return {};
}

QVariant DrawPageButtons(const Query& q)
{
    core::BaseForm& form = q.form;
    const int button = q.dataIndex();
    const double iconHeight = form.ButtIcon[button].Height();
    const double sectionHeight = form.SidePanelTray_tray.Height();
    // Both heights end up as divisors below, so a zero in either would spoil the positions.
    if (iconHeight <= 0 || sectionHeight <= 0)
        return {};
    ForEachMember(q.stag, [&](int m) {
        QString kind;
        // A strip is tested first, so its target is not looked up on disk. A member that is
        // neither strip nor folder is drawn with an empty kind.
        if (core::IsButtStrip(form, m))
            kind = QStringLiteral("STRIP");
        else if (core::DoesFolderExist(*form.os().files, form.ButtIcon[m].Tag))
            kind = QStringLiteral("FOLDER");
        // Scales a tray's Top down to the icon: a section 6000 high on an icon 600 high gives 10,
        // so a tray at 1500 is drawn at 150.
        buttons::DrawMiniButtonLine(form, 40, form.ButtTray[m].Top() / (sectionHeight / iconHeight), button, kind);
        return true;
    });
    return {};
}

QVariant DrawPageBoxxes(const Query& q)
{
    core::BaseForm& form = q.form;
    forms::PictureBox& icon = form.ButtIcon[q.dataIndex()];
    // The widest Box Section the window can have, drawn right of the icon's
    // Button Section strip.
    const double scale = (form.ScaleWidth() - 740 - 690) / (icon.Width() - 80);
    // Written as a negated test so that NaN, from zero divided by zero, is refused along with zero
    // and negative scales.
    if (!(scale > 0) || icon.Height() <= 0)
        return {};
    const auto colour = window::ColorFromText(
        window::GetColors(QString::number(qint32(form.SidePanelTray_tray.BackColor())), QStringLiteral("HighLight")));
    ForEachMember(q.stag, [&](int m) {
        const forms::PictureBox& box = form.Boxx[m];
        // The vertical scale is taken per box from its own container, unlike the horizontal one,
        // which is shared. A container without height skips that box only.
        const double yscale = box.container()->Height() / icon.Height();
        if (!(yscale > 0))
            return true;
        const double x1 = core::GetSafeValue(box.Left() / scale, 0, 0) + 80;
        // With a scale of 10, a box at Left 2000 and 3000 wide ends at 5000 / 10 + 80 = 580.
        const double x2 = (box.Left() + box.Width()) / scale + 80;
        icon.Line(x1, box.Top() / yscale, x2, (box.Top() + box.Height()) / yscale, colour, forms::LineBox);
        return true;
    });
    return {};
}

// Ends each path with a null character, the last one included, so the text holds embedded nulls
// and must be split by length, not read as a C string. Members that are not stored buttons or
// whose file is missing are left out.
QVariant FileListFromButtons(const Query& q)
{
    QString result;
    ForEachMember(q.stag, [&](int m) {
        const QString target = q.form.ButtIcon[m].Tag;
        if (core::IsStoredButton(q.form, m) && core::DoesFileReallyExist(*q.form.os().files, target))
            result += target + QChar(0);
        return true;
    });
    return result.isEmpty() ? QVariant() : QVariant(result);
}

// Gives the index of the first matching strip in chain order, or an invalid value when there is
// none.
QVariant FirstStripLabeledActives(const Query& q)
{
    QVariant result;
    ForEachMember(q.stag, [&](int m) {
        if (core::IsButtStrip(q.form, m) && q.form.ButtNickname[m].Tag == u"Actives") {
            result = m;
            return false;
        }
        return true;
    });
    return result;
}

// Counts chain entries, so an index listed twice counts twice. An empty chain gives an invalid
// value instead of 0.
QVariant GetIndexCount(const Query& q)
{
    int count = 0;
    ForEachMember(q.stag, [&](int) {
        ++count;
        return true;
    });
    return count == 0 ? QVariant() : QVariant(count);
}

// Finds the rightmost edge, not the widest box: boxes at Left 100 with Width 500 and at Left 400
// with Width 300 give 700.
QVariant GetMaxBoxxAreaWidth(const Query& q)
{
    double widest = 0;
    ForEachMember(q.stag, [&](int m) {
        const forms::PictureBox& box = q.form.Boxx[m];
        widest = std::max(widest, box.Left() + box.Width());
        return true;
    });
    return widest > 0 ? QVariant(widest) : QVariant();
}

// Touching edges count as overlap: 0 to 100 and 100 to 200 overlap. It serves both axes, since
// IfOverlapped passes Left and Width inside a strip.
bool Overlap(double top1, double height1, double top2, double height2)
{
    return top2 <= top1 + height1 && top1 <= top2 + height2;
}

QVariant IfOverlapped(const Query& q)
{
    core::BaseForm& form = q.form;
    forms::PictureBox& floater = form.Floater;
    const QString holder = floater.container() ? floater.container()->Name() : QString();
    // In the BoxxArea the Floater is shown without looking at the chain.
    if (holder == u"BoxxArea") {
        core::SetObjectVis(floater, true);
        return {};
    }
    const bool across = holder == u"ButtStrip";
    const bool clear = ForEachMember(q.stag, [&](int m) {
        // Inside a strip a member that is not loaded raises an error; elsewhere find gives null
        // and the member is passed over.
        const forms::PictureBox* tray = across ? &form.ButtTray[m] : form.ButtTray.find(m);
        if (!tray)
            return true;
        const bool overlaps = across ? Overlap(floater.Left(), floater.Width(), tray->Left(), tray->Width())
                                     : Overlap(floater.Top(), floater.Height(), tray->Top(), tray->Height());
        if (overlaps)
            core::SetObjectVis(floater, false);
        // The first overlap hides the Floater and ends the walk, which makes clear false, so the
        // line below cannot show it again.
        return !overlaps;
    });
    if (clear)
        core::SetObjectVis(floater, true);
    return {};
}

// Window ids are X11 ids, compared exactly.
QVariant IsActiveIn(const Query& q)
{
    // Ids are rounded to a 64-bit value, since a double holds whole numbers of this size exactly.
    const qulonglong window = qulonglong(std::llround(q.inData));
    QVariant result;
    ForEachMember(q.stag, [&](int m) {
        if (!core::IsActiveButton(q.form, m))
            return true;
        const platform::WindowId id = buttons::GetButtonWindow(q.form, m);
        // A button without a window has id 0 and must not match, even when inData is 0.
        if (id != 0 && id == window) {
            result = true;
            return false;
        }
        // Three answers are possible: true for a match, false when active buttons exist but none
        // match, and invalid when the chain has no active button.
        result = false;
        return true;
    });
    return result;
}

// Gives true or an invalid value, not false. The walk runs to the end even after a hit, so a bad
// later member still raises.
QVariant IsPageMarkerIn(const Query& q)
{
    QVariant result;
    ForEachMember(q.stag, [&](int m) {
        if (core::IsPageMarkerButton(q.form, m))
            result = true;
        return true;
    });
    return result;
}

QVariant ShowFilesFix(const Query& q)
{
    const int keep = q.dataIndex();
    ForEachMember(q.stag, [&](int m) {
        // The exists test stands before BoxxKindOf, so the kind is not asked of a box that is not
        // loaded.
        if (m == keep || !q.form.Boxx.exists(m) || core::BoxxKindOf(q.form, m) != core::KindFolder)
            return true;
        if (forms::Label* label = q.form.ShowFilesText.find(m); label && label->font().Underline) {
            forms::Font font = label->font();
            font.Underline = false;
            label->setFont(font);
        }
        return true;
    });
    return {};
}

// Gives true as soon as one folder box that is not special is met; otherwise the value stays
// invalid.
QVariant StoredBoxxes(const Query& q)
{
    QVariant result;
    ForEachMember(q.stag, [&](int m) {
        if (core::BoxxKindOf(q.form, m) == core::KindFolder && !core::IsSpecialBoxx(q.form, m)) {
            result = true;
            return false;
        }
        return true;
    });
    return result;
}

using QueryVerb = QVariant (*)(const Query&);

// Every verb FunctionLoop answers.
const QHash<QString, QueryVerb>& QueryVerbs()
{
    // Built on the first call and kept. Keys are matched in exact case.
    static const QHash<QString, QueryVerb> verbs{
        {QStringLiteral("ACTIVESTRING"), ActiveString},
        {QStringLiteral("STOREDSTRING"), StoredString},
        {QStringLiteral("CLONESTRIPBUTTONS"), CloneStripButtons},
        {QStringLiteral("CREATEBELOWLIST"), CreateBelowList},
        {QStringLiteral("GETGROUPNAMES"), GetGroupNames},
        {QStringLiteral("RELOCATEBELOWLIST"), RelocateBelowList},
        {QStringLiteral("DRAWPAGEBUTTONS"), DrawPageButtons},
        {QStringLiteral("DRAWPAGEBOXXES"), DrawPageBoxxes},
        {QStringLiteral("FILELISTFROMBUTTONS"), FileListFromButtons},
        {QStringLiteral("FIRSTSTRIPLABELEDACTIVES"), FirstStripLabeledActives},
        {QStringLiteral("GETINDEXCOUNT"), GetIndexCount},
        {QStringLiteral("GETMAXBOXXAREAWIDTH"), GetMaxBoxxAreaWidth},
        {QStringLiteral("IFOVERLAPPED"), IfOverlapped},
        {QStringLiteral("ISACTIVEIN"), IsActiveIn},
        {QStringLiteral("ISPAGEMARKERIN"), IsPageMarkerIn},
        {QStringLiteral("SHOWFILESFIX"), ShowFilesFix},
        {QStringLiteral("STOREDBOXXES"), StoredBoxxes},
    };
    return verbs;
}

} // namespace

QVariant FunctionLoop(core::BaseForm& form, const QString& stag, const QString& Func, double inData)
{
    const Query query{form, stag, inData};
    if (const QueryVerb verb = QueryVerbs().value(Func, nullptr))
        return verb(query);
    // An unknown verb still converts the members, so a malformed chain raises the same error as
    // under a known one.
    ForEachMember(stag, [](int) { return true; });
    return {};
}

} // namespace engine
