/*
 * Answers what a button is, where it sits and what is saved for it, reading the controls at its
 * index. The class comes from the frame's tag, the kind from the icon's tag, and a rename shows as
 * a tooltip on the nickname. Place is found by walking up from the frame; a member of a Button
 * Strip needs one step more, through the strip button's own frame, to reach the tray. The chain
 * functions are the ones that change state, by rewriting a tag or list of button numbers.
 */
#include "ButtonModel.h"

#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "core/NumberText.h"
#include "core/RecordWidths.h"
#include "core/TextHelpers.h"

#include "core/TagChain.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace core {

namespace {

const QString kSidePanelTray = QStringLiteral("SidePanelTray");
const QString kAllActiveTray = QStringLiteral("AllActiveTray");
const QString kAllStoredTray = QStringLiteral("AllStoredTray");
const QString kButtStrip = QStringLiteral("ButtStrip");

// The class as a number; -1 when the frame is not loaded, so no class test holds.
double ClassOf(const core::BaseForm& form, int bidx)
{
    const auto* tray = form.ButtTray.find(bidx);
    return tray ? core::Val(tray->Tag) : -1;
}

// An unloaded icon gives an empty kind. The reference otherwise points at the live tag, so copy it
// before changing that tag.
const QString& KindOf(const core::BaseForm& form, int bidx)
{
    static const QString none;
    const auto* icon = form.ButtIcon.find(bidx);
    return icon ? icon->Tag : none;
}

// The mark is a non-empty tooltip on the nickname; clearing the tooltip makes the button count as
// not renamed.
bool HasRenameMark(const core::BaseForm& form, int bidx)
{
    const auto* nick = form.ButtNickname.find(bidx);
    return nick && !nick->ToolTipText().isEmpty();
}

// Expects a loaded frame, unlike the helpers above, which look the index up with find and cope
// with a missing one.
const forms::Container* FrameContainer(const core::BaseForm& form, int bidx) { return form.ButtTray[bidx].container(); }

const QString& NameOf(const forms::Control* control)
{
    static const QString none;
    return control ? control->Name() : none;
}

// The tray holding the strip button whose strip holds bidx.
const forms::Container* StripButtonContainer(const core::BaseForm& form, int bidx)
{
    // A strip has the same index as the button it belongs to. If button 9 lies in ButtStrip(4),
    // its container's index is 4, and the container of ButtTray(4) is the tray wanted.
    return form.ButtTray[FrameContainer(form, bidx)->Index()].container();
}

int RoundHalfEven(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Ties go to the even number under the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
    // clamp comes before the cast because converting an out-of-range double to int is undefined.
    return int(std::clamp(std::nearbyint(v), double(INT_MIN), double(INT_MAX)));
}

} // namespace

bool IsStoredButton(const core::BaseForm& form, int bidx) { return ClassOf(form, bidx) == ClassStored; }
bool IsActiveButton(const core::BaseForm& form, int bidx) { return ClassOf(form, bidx) == ClassActive; }
// Also true for a button whose frame is not loaded, as its class reads -1.
bool IsNotActiveButton(const core::BaseForm& form, int bidx) { return !IsActiveButton(form, bidx); }
bool IsFancyButton(const core::BaseForm& form, int bidx) { return ClassOf(form, bidx) == ClassFancy; }
bool IsBoxxButton(const core::BaseForm& form, int bidx) { return ClassOf(form, bidx) == ClassBoxx; }
bool IsPageButton(const core::BaseForm& form, int bidx) { return ClassOf(form, bidx) == ClassPage; }
bool IsBoxxCloneButton(const core::BaseForm& form, int bidx) { return ClassOf(form, bidx) == ClassBoxxClone; }

bool IsPageMarkerButton(const core::BaseForm& form, int bidx) { return KindOf(form, bidx) == u"page"; }
bool IsButtStrip(const core::BaseForm& form, int bidx) { return KindOf(form, bidx) == u"Button Strip"; }
bool IsDateTimeButt(const core::BaseForm& form, int bidx) { return KindOf(form, bidx) == u"Date & Time"; }
bool IsGroupTitleButton(const core::BaseForm& form, int bidx) { return KindOf(form, bidx) == u"Editable Group Title"; }
bool IsSeparatorDotsButton(const core::BaseForm& form, int bidx) { return KindOf(form, bidx) == u"Separator Dots"; }

bool IsTextBlockButton(const core::BaseForm& form, int bidx)
{
    // The last condition lets callers index ButtText directly once this returns true.
    return IsFancyButton(form, bidx) && KindOf(form, bidx) == u"Text Block" && form.ButtText.exists(bidx);
}

bool IsGrouperKind(const QString& word)
{
    return word == u"Separator Line" || word == u"Separator Dots" || word == u"Spacer" ||
           word == u"Editable Group Title";
}

// Wider than IsGroupHeadButton: it accepts Separator Dots and does not look at the class.
bool IsGrouperButton(const core::BaseForm& form, int bidx) { return IsGrouperKind(KindOf(form, bidx)); }

bool IsGroupHeadButton(const core::BaseForm& form, int bidx)
{
    const QString kind = KindOf(form, bidx);
    return IsFancyButton(form, bidx) &&
           (kind == u"Spacer" || kind == u"Editable Group Title" || kind == u"Separator Line");
}

bool HeadsGroup(const core::BaseForm& form, int bidx)
{
    return IsButtStrip(form, bidx) || IsGroupHeadButton(form, bidx);
}

bool IsWebLinkButton(const core::BaseForm& form, int bidx)
{
    // For such a button the kind tag holds the full path of an icon file. The two parts are joined
    // with no separator between them, so the directory has to bring its own.
    return KindOf(form, bidx) == core::PMDirectory() + QLatin1String(core::HtmIconFileName);
}

bool IsListedAsWebLink(const core::BaseForm& form, int bidx)
{
    const auto* full = form.ButtFullname.find(bidx);
    // Either sign is enough here, while IsURLButtDefaultIcon asks for both the icon and the
    // address.
    return IsWebLinkButton(form, bidx) || (full && core::IsURL(full->Tag));
}

bool IsURLButtDefaultIcon(const core::BaseForm& form, int bidx)
{
    const auto* full = form.ButtFullname.find(bidx);
    return IsWebLinkButton(form, bidx) && full && core::IsURL(full->Tag);
}

bool IsRenamedActiveButton(const core::BaseForm& form, int bidx)
{
    // A marked Active button counts as renamed during start-up or while the option is checked; the
    // other renamable classes need just the mark.
    return IsActiveButton(form, bidx) && HasRenameMark(form, bidx) &&
           (form.StartingUp || form.ConfigForm.RenameAct_ck.Value() == forms::vbChecked);
}
bool IsRenamedBoxxButton(const core::BaseForm& form, int bidx)
{
    return IsBoxxButton(form, bidx) && HasRenameMark(form, bidx);
}
bool IsRenamedPageButton(const core::BaseForm& form, int bidx)
{
    return IsPageButton(form, bidx) && HasRenameMark(form, bidx);
}
bool IsRenamedBoxxCloneButton(const core::BaseForm& form, int bidx)
{
    return IsBoxxCloneButton(form, bidx) && HasRenameMark(form, bidx);
}
bool IsRenamedPageOrBoxxButton(const core::BaseForm& form, int bidx)
{
    return (IsPageButton(form, bidx) || IsBoxxButton(form, bidx)) && HasRenameMark(form, bidx);
}

bool IsInButtStrip(const core::BaseForm& form, int bidx)
{
    const auto* container = FrameContainer(form, bidx);
    // The name test comes first and fails for a null container, which keeps the Index call from
    // being reached.
    return NameOf(container) == kButtStrip && IsButtStrip(form, container->Index());
}

QString GetButtonContainerName(const core::BaseForm& form, int bidx)
{
    if (IsInButtStrip(form, bidx))
        return NameOf(StripButtonContainer(form, bidx));
    return NameOf(FrameContainer(form, bidx));
}

QString GetTrayNameOf(const core::BaseForm& form, const forms::Control& control)
{
    if (control.Name() != kButtStrip)
        return control.Name();
    // The control is itself the strip, so its index leads to the strip button's frame. With that
    // frame not loaded the name is empty, whereas GetHoldingTray then returns the strip itself.
    const auto* strip = form.ButtTray.find(control.Index());
    return strip ? NameOf(strip->container()) : QString();
}

const forms::Container* GetHoldingTray(const core::BaseForm& form, const forms::Container& container)
{
    if (container.Name() == kButtStrip)
        if (const auto* strip = form.ButtTray.find(container.Index()))
            return strip->container();
    return &container;
}

bool IsInSidePanelTray(const core::BaseForm& form, int bidx)
{
    return GetButtonContainerName(form, bidx) == kSidePanelTray;
}
bool IsOnSidePanelTray(const core::BaseForm& form, int bidx)
{
    // Looks at the direct container, so a strip member is not "on" the page tray although
    // IsInSidePanelTray says it is in it.
    return NameOf(FrameContainer(form, bidx)) == kSidePanelTray;
}
bool IsInAllActiveTray(const core::BaseForm& form, int bidx)
{
    return GetButtonContainerName(form, bidx) == kAllActiveTray;
}

int GetButtonPageIndex(const core::BaseForm& form, int bidx)
{
    // 0 means the button is on no page. For button 9 in the strip of button 4 on SidePanelTray(2)
    // the result is 2, while GetButtonContainerIndex gives 4.
    if (!IsInSidePanelTray(form, bidx))
        return 0;
    if (IsInButtStrip(form, bidx))
        return StripButtonContainer(form, bidx)->Index();
    return FrameContainer(form, bidx)->Index();
}

QString ChainElement(const core::BaseForm& form, int bidx)
{
    // Button 12 gives "a12," when Active and "12," otherwise.
    return (IsActiveButton(form, bidx) ? QStringLiteral("a%1,") : QStringLiteral("%1,")).arg(bidx);
}

void AddtoButtonChain(core::BaseForm& form, int bidx, const QString&)
{
    // The chain lives in the tag of the direct container, so a strip member is entered in its
    // strip's chain and not in the page's.
    forms::Container* container = form.ButtTray[bidx].container();
    container->Tag = core::ChainWith(container->Tag, bidx, IsActiveButton(form, bidx));
}

void AddtoButtonMoveList(core::BaseForm& form, int bidx) { AddtoAList(form, bidx, form.ButtonMoveList); }

void AddtoAList(const core::BaseForm& form, int bidx, QString& list)
{
    list = core::ChainWith(list, bidx, IsActiveButton(form, bidx));
}

QString GetButtonFindText(const core::BaseForm& form, int bidx, int)
{
    if (IsTextBlockButton(form, bidx))
        return form.ButtText[bidx].Text().left(128);
    const auto* nick = form.ButtNickname.find(bidx);
    if (!nick)
        return {};
    // A Date & Time button is searched by the caption on display, the others by the whole nickname
    // in the tag.
    return IsDateTimeButt(form, bidx) ? nick->Caption() : nick->Tag;
}

QString GetButtonNick(const core::BaseForm& form, int bidx)
{
    const auto* nick = form.ButtNickname.find(bidx);
    return nick ? nick->Tag : QString();
}

QString GetButtonFullname(const core::BaseForm& form, int bidx)
{
    const auto* full = form.ButtFullname.find(bidx);
    return full ? full->Tag : QString();
}

QString GetButtonSaveText(const core::BaseForm& form, int bidx)
{
    // Later sources override earlier ones: the full name, then a Command Runner's current text,
    // then a Text Block's text cut to the record width.
    QString text = GetButtonFullname(form, bidx);
    if (const auto* runner = form.CommandRunner.find(bidx))
        text = runner->Text();
    if (IsTextBlockButton(form, bidx))
        text = RecordWidth::Kept(form.ButtText[bidx].Text(), RecordWidth::Item);
    return text;
}

QString GetButtonKind(const core::BaseForm& form, int bidx) { return KindOf(form, bidx); }

int GetButtonSaveType(const core::BaseForm& form, int bidx)
{
    const auto* tray = form.ButtTray.find(bidx);
    if (!tray)
        return 0;
    // Every save asks this of every button. Only four classes can be
    // renamed, and few buttons carry the mark: the nickname's rarely set
    // parts are read only for those classes.
    const double cls = core::Val(tray->Tag);
    const bool renamable = cls == ClassActive || cls == ClassBoxxClone || cls == ClassBoxx || cls == ClassPage;
    if (renamable && HasRenameMark(form, bidx)) {
        // An Active button with the mark but without the option matches none of these cases and
        // falls through to its plain class number.
        if (IsRenamedActiveButton(form, bidx))
            return 11;
        if (cls == ClassBoxxClone)
            return 251;
        if (cls == ClassBoxx)
            return 151;
        if (cls == ClassPage)
            return 201;
    }
    return core::ValInt16(tray->Tag);
}

int GetButtonTop(const core::BaseForm& form, int bidx)
{
    const auto* tray = form.ButtTray.find(bidx);
    if (!tray)
        return 0;
    // Within a strip the saved position is the one across, hence Left; elsewhere it is the top
    // without the shift made for text.
    return RoundHalfEven(IsInButtStrip(form, bidx) ? tray->Left() : GetButtonPutTop(form, bidx));
}

double GetButtonPutTop(const core::BaseForm& form, int bidx)
{
    const auto* tray = form.ButtTray.find(bidx);
    if (!tray)
        return 0;
    const auto pushed = form.RoomForText.find(bidx);
    // The entry counts only while the frame still stands where the shift left it. With top 1500
    // and by 240, a frame at 1500 gives 1260; once moved to 1800 it gives 1800, because the entry
    // no longer applies.
    if (pushed == form.RoomForText.end() || pushed->second.top != tray->Top())
        return tray->Top();
    return tray->Top() - pushed->second.by;
}

QString GetButtonPageName(const core::BaseForm& form, int bidx)
{
    const int cidx = GetButtonPageIndex(form, bidx);
    const auto* text = form.PageMenuItemText.find(cidx);
    // Index 0 is the answer for "no page", so it must not be used to fetch a caption.
    return cidx > 0 && text ? text->Caption() : QString();
}

QString GetButtonContainerCode(const core::BaseForm& form, int bidx)
{
    if (IsInButtStrip(form, bidx))
        return QStringLiteral("BS");
    const QString name = NameOf(FrameContainer(form, bidx));
    if (name == kAllStoredTray)
        return QStringLiteral("AS");
    if (name == kAllActiveTray)
        return QStringLiteral("AA");
    if (name == kSidePanelTray) {
        // A page's code is the tag of the menu item with the same index as its tray; without that
        // item the code is empty.
        const auto* item = form.PageMenuItem.find(FrameContainer(form, bidx)->Index());
        return item ? item->Tag : QString();
    }
    return {};
}

int GetButtonContainerIndex(const core::BaseForm& form, int bidx)
{
    // Read together with the container code: beside "BS" the number is the strip button's index,
    // beside a page's code it is the page index, and for the other trays it is 0.
    if (IsInButtStrip(form, bidx) || IsOnSidePanelTray(form, bidx))
        return FrameContainer(form, bidx)->Index();
    return 0;
}

} // namespace core
