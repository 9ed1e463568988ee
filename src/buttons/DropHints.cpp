/*
 * Picks the sentence shown while something is dragged over a tray or Button Strip; an empty string
 * means there is no hint. GetTrayDropHint first looks at where the source lies and passes buttons
 * in the three trays to GetButtDropHint, then goes by the source's name. In both, the first
 * matching test decides, so the order of the tests is part of the rules.
 */
#include "buttons/DropHints.h"

#include "buttons/ButtonCopying.h"
#include "buttons/Buttons.h"
#include "buttons/Nicknames.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/NumberText.h"

#include "forms/App.h"

namespace buttons {

namespace {

const QString Relocate = QStringLiteral("Drop button to relocate.");
const QString Copy = QStringLiteral("Drop button here to create a new copy of the original.");
const QString NoActiveHere = QStringLiteral("Only non-active buttons can be created here.");
const QString GrouperOnly = QStringLiteral("Only grouper fancy buttons can be created here.");
const QString Item = QStringLiteral("Drop item here to create a button.");
const QString NoStoredHere = QStringLiteral("Can't drop Stored Items here(unless it's a Grouper Fancy Button).");
const QString PageOnly =
    QStringLiteral("Active Items can't be dropped here. They can only be dropped on a TaskBook page.");
const QString BoxButton = QStringLiteral("Drop box here to create a Box Button.");
const QString PageButton = QStringLiteral("Drop page here to create a Page Button.");

// Empty for a control without a container, so callers can compare names without a null check.
QString ContainerName(const forms::Control& c) { return c.container() ? c.container()->Name() : QString(); }

int ClassOf(const forms::Control& source) { return core::ValInt16(source.Tag); }

QString FileItemHint(const forms::Control& target) { return target.Name() == u"AllActiveTray" ? NoStoredHere : Item; }

} // namespace

QString GetTrayDropHint(core::BaseForm& form, const forms::Control& source, const forms::Control& target)
{
    const QString from = ContainerName(source);
    if (from == u"SidePanelTray" || from == u"AllStoredTray" || from == u"AllActiveTray")
        return GetButtDropHint(form, source, target);
    if (source.Name() == u"FileList")
        return FileItemHint(target);
    if (source.Name() == u"FolderList") {
        const int lidx = source.Index();
        // Tested before the kind, so a box with this title gets the file hints whatever its kind
        // is.
        if (form.BoxxTitleText[lidx].Tag == u"Fancy Buttons")
            return FileItemHint(target);
        const int kind = core::ValInt16(form.Boxx[lidx].Tag);
        // These two kinds get a hint on every target, a refusal anywhere but on a page; other
        // kinds get none.
        if (kind == 1 || kind == 3)
            return target.Name() == u"SidePanelTray" ? Item : PageOnly;
        return {};
    }
    // A box dragged by its title becomes a button that shows it, wherever
    // buttons are made.
    if (source.Name() == u"Boxx")
        return BoxButton;
    // So does a page, by its heading or its PageMenu entry.
    if (source.Name() == u"TopPageButText" || source.Name() == u"PageMenuItem")
        return PageButton;
    if (source.Name() == u"ppIconn")
        return QStringLiteral("Drop here to create a Clone Box Button which can be used to quickly create a new ") +
               QuotedActiveBoxxPath(form) + QStringLiteral(" box.");
    return {};
}

QString GetButtDropHint(const core::BaseForm& form, const forms::Control& source, const forms::Control& target)
{
    const bool active = ClassOf(source) == core::ClassActive;
    const QString from = ContainerName(source);
    // Compares the containers themselves, not their names, and comes before the class tests: an
    // active button moved within its own tray is relocated, not refused.
    if (source.container() == &target)
        return Relocate;
    if (target.Name() == u"ButtStrip") {
        // A refusal comes before the class test, so it is shown for non-active buttons too, which
        // otherwise get no hint over a strip.
        if (StripRefusesButton(form, source.Index(), target))
            return StripRefusal();
        if (!active)
            return {};
        return IsInSidePanelTray(form, target.Index()) ? Copy : NoActiveHere;
    }
    if (target.Name() == u"AllStoredTray" && active)
        return NoActiveHere;
    // Past this line, a source over AllActiveTray is a group head button.
    if (target.Name() == u"AllActiveTray" && !IsGroupHeadButton(form, source.Index()))
        return GrouperOnly;
    // Every page's Button Section has the same name: another page's is
    // another container, and a drop there copies as into any other tray.
    const bool otherTray = source.Name() == u"ButtTray" && (target.Name() != from || target.Name() == u"SidePanelTray");
    const bool fromStack = from == u"AllActiveTray";
    // Outside AllActiveTray any class copies. From it, a fancy button copies to any other tray, an
    // active one only to a page and a stored one only to AllStoredTray; a stored button dragged
    // from there to a page therefore gets an empty hint.
    const bool copies = !fromStack || (ClassOf(source) == core::ClassFancy && fromStack) ||
                        (active && fromStack && target.Name() == u"SidePanelTray") ||
                        (ClassOf(source) == core::ClassStored && target.Name() == u"AllStoredTray");
    return otherTray && copies ? Copy : QString();
}

QString QuotedActiveBoxxPath(core::BaseForm& form)
{
    const int lidx = core::ValInt16(form.NewBoxxBut.Tag);
    const forms::Label* title = form.BoxxTitleText.find(lidx);
    // The limit is 400 pixels in twips, for example 6000 at 15 twips per pixel. With no title
    // label the path is empty and the result is just the two quotation marks.
    double width = 400 * form.app().env().screen->TwipsPerPixelX();
    const QString root = FitNickToWidth(form, width, form.InfoCaption.font().Size, title ? title->Tag : QString(), 0);
    return u'"' + root + u'"';
}

} // namespace buttons
