/*
 * Turns keys and clicks in the CLIF field into actions on its result list, and words the tip for
 * the selected result. ConnectCLIFEvents puts the handlers on the field: a changed text runs the
 * search, while a key reaches InfoText_KeyDown, which hides CLIF, clears the text, carries out the
 * selection or hands the key to ArrowSelectInList. In a find result that method ends in
 * CLIFHelpHint, so the tip follows the selection. The result box is looked up through
 * CLIFBoxxIndex at each use, not remembered here.
 */
#include "infobar/Clif.h"

#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/ControlSetters.h"
#include "engine/Engine.h"

#include "forms/KeyCodes.h"
#include "forms/ListView.h"
#include "platform/HomeFolder.h"

namespace infobar {

namespace {

const QChar Q = u'"';

QString CLIFEscHint()
{
    return QStringLiteral(" Tap the ") + Q + QStringLiteral("Esc") + Q +
           QStringLiteral(" key to hide the menu of items.");
}

// The ending brings its own leading blank, since nothing is added after the closing quote.
QString TapEnter(const char* ending)
{
    return QStringLiteral("Tap the ") + Q + QStringLiteral("Enter") + Q + QString::fromLatin1(ending);
}

// The name of the page that holds button bidx, after a blank and quoted:
// two hits of one name on different pages tell themselves apart by it.
QString NamedPage(const core::BaseForm& form, int bidx)
{
    // A page without a label gives an empty string, so the hint then reads "to the TaskPage that
    // contains the button."
    const forms::Label* name = form.PageMenuItemText.find(core::GetButtonPageIndex(form, bidx));
    return name ? QStringLiteral(" ") + Q + name->Caption() + Q : QString();
}

// Callers read the result as a position counted from 1, with 0 for no selection.
int FirstSelected(core::BaseForm& form, forms::ListView& list)
{
    return boxes::SubForSelectedItems(form, list, QStringLiteral("FirstSelected"), true);
}

// Selects entry i alone.
void SelectOnly(forms::ListView& list, int i, bool show)
{
    // Nothing here deselects the other entries: both calls turn multi-select off just before. The
    // index must lie between 1 and the count.
    forms::ListItem& entry = list.ListItems().item(i);
    entry.setSelected(true);
    list.setSelectedItem(&entry);
    if (show)
        entry.EnsureVisible();
}

void InfoText_KeyDown(core::BaseForm& form, int KeyCode, int Shift)
{
    if (KeyCode == forms::vbKeyEscape) {
        HideCLIF(form);
        return;
    }
    // The Shift state is compared whole, so Ctrl+Shift+D does not clear the text. There is no
    // return: D goes on to ArrowSelectInList, where it moves nothing.
    if (KeyCode == 'D' && (Shift == forms::vbCtrlMask || Shift == forms::vbAltMask))
        form.InfoText.setText(QString());
    if (KeyCode == forms::vbKeyReturn) {
        const int lidx = CLIFBoxxIndex(form);
        // The index is used only once HasCLIFBoxx has confirmed the box. With no box or an empty
        // list, Enter opens the typed text itself.
        if (HasCLIFBoxx(form) && form.FileList[lidx].ListItems().Count() > 0)
            // Every selected entry is pressed, in list order, with the key's Shift state.
            boxes::SubForSelectedItems(form, form.FileList[lidx], QStringLiteral("PressButton"), true, Shift);
        else
            // A typed path reads "~" as the home folder, as every other
            // field that takes a path does.
            engine::ShellOpenItem(form, platform::expandHome(form.InfoText.Text()));
        return;
    }
    // The box has to be loaded before its index is taken below, because the list is reached
    // through that index.
    if (!HasCLIFBoxx(form))
        LoadBoxxItemFind(form);
    const int lidx = CLIFBoxxIndex(form);
    ArrowSelectInList(form, form.FileList[lidx], lidx, KeyCode);
}

void InfoText_MouseDown(core::BaseForm& form, double X)
{
    // Clicks in the middle half of the window keep CLIF open. With both widths at 12000, that is X
    // from 3000 to 9000, the same span ShowFound gives the result box.
    const double middle = form.ScaleWidth() / 2, quarter = form.Width() / 4;
    if (X < middle - quarter || X > middle + quarter)
        HideCLIF(form);
}

} // namespace

void ArrowSelectInList(core::BaseForm& form, forms::ListView& itemList, int lidx, int KeyCode)
{
    const int n = itemList.ListItems().Count();
    if (n == 0)
        return;
    // The range test works because Left, Up, Right and Down have consecutive key codes. Left and
    // Right show the help title too, but move no selection.
    const bool arrow = KeyCode >= forms::vbKeyLeft && KeyCode <= forms::vbKeyDown;
    if (arrow)
        SetMainTitle(form, boxes::BoxxKeyHelpText(form, lidx));
    // Read before multi-select is switched off, while the old selection still stands.
    const int first = FirstSelected(form, itemList);
    if (KeyCode == forms::vbKeyDown) {
        // From every entry selected, Down leaves only the first.
        const bool all = boxes::SubForSelectedItems(form, itemList, QStringLiteral("IsSelected"), true) == n;
        itemList.setMultiSelect(false);
        // With five entries, a first selection of 2 moves to 3, while 5 or none at all goes to 1.
        // If all were selected, entry 1 is chosen without scrolling to it.
        SelectOnly(itemList, all || first == n ? 1 : first + 1, !all);
    } else if (KeyCode == forms::vbKeyUp) {
        itemList.setMultiSelect(false);
        // Both no selection (0) and the first entry wrap to the last one.
        SelectOnly(itemList, first <= 1 ? n : first - 1, true);
    } else if (first > 0) {
        itemList.ListItems().item(first).EnsureVisible();
    }
    // Lists other than the find result come through here too and get no tip. The call follows the
    // move, so the tip describes the new entry.
    if (core::IsItemFindBoxx(form, itemList.Index()))
        CLIFHelpHint(form);
    // Restored so that several entries can be selected again; Enter acts on all of them.
    itemList.setMultiSelect(true);
}

void CLIFHelpHint(core::BaseForm& form)
{
    if (!HasCLIFBoxx(form))
        return;
    const int lidx = CLIFBoxxIndex(form);
    forms::ListView& list = form.FileList[lidx];
    const int first = FirstSelected(form, list);
    // Without a selection the index stays 0 and no key is read, as there is no entry 0.
    const int bidx = first ? boxes::ButtIndexFromKey(list.ListItems().item(first).Key(), core::KindItemFind) : 0;
    const bool button = first && form.ButtTray.exists(bidx);
    QString tip;
    // The first case that fits wins, so the Fancy and file modes are settled before the entry's
    // kind is looked at. The page and tray tests run only for an index that ButtTray holds.
    if (IsCLIFFancyMode(form))
        tip = QStringLiteral("Drag and drop to create new Fancy Button(s).");
    else if (IsCLIFFileList(form))
        tip = TapEnter(" key to activate the selected item.") + CLIFEscHint();
    else if (first && bidx == boxes::NewPageEntry)
        tip = TapEnter(" key to add a new TaskPage.") + CLIFEscHint();
    else if ((button && core::IsPageMarkerButton(form, bidx)) || IsCLIFPageMode(form))
        tip = TapEnter(" key to turn to the selected TaskPage.") + CLIFEscHint();
    else if (button && core::IsInSidePanelTray(form, bidx))
        tip = TapEnter(" key to press the button associated with the selected item. ") + QStringLiteral(" Hold down ") +
              Q + QStringLiteral("Shift") + Q + QStringLiteral(" while pressing ") + Q + QStringLiteral("Enter") + Q +
              QStringLiteral(" to turn to the TaskPage") + NamedPage(form, bidx) +
              QStringLiteral(" that contains the button.");
    else
        tip = TapEnter(" key to press the button associated with the selected item. ") + CLIFEscHint();
    core::SetCaptionIfChanged(form.InfoTipText, tip);
    // The tip starts one InfoTray height above the result box, moved 4 pixels down towards it.
    PlaceInfoTip(form, form.ScaleWidth() / 2 + form.InfoText.Left(),
                 form.Boxx[lidx].Top() - form.InfoTray.Height() + forms::Px(4));
}

bool ShowCLIFNotice(core::BaseForm& form, const QString& notice)
{
    if (!form.InfoText.isShowing())
        return false;
    core::SetCaptionIfChanged(form.InfoTipText, notice);
    // Without a visible result box the notice sits directly on top of the InfoTray, its own height
    // above it.
    const bool results = HasCLIFBoxx(form) && form.Boxx[CLIFBoxxIndex(form)].Visible();
    const double top = results ? form.Boxx[CLIFBoxxIndex(form)].Top() - form.InfoTray.Height() + forms::Px(4)
                               : form.InfoTray.Top() - form.InfoTip.Height();
    PlaceInfoTip(form, form.ScaleWidth() / 2 + form.InfoText.Left(), top);
    return true;
}

void ConnectCLIFEvents(core::BaseForm& form)
{
    using forms::Control;
    forms::TextBox& field = form.InfoText;
    // Text put into the field during start-up, such as the help line, must not start a search.
    field.on().Change = [&form](Control&) {
        if (!form.StartingUp)
            PopulateCLIF(form, CLIFBoxxIndex(form));
    };
    field.on().KeyDown = [&form](Control&, int& KeyCode, int Shift) { InfoText_KeyDown(form, KeyCode, Shift); };
    // Ctrl+D, Enter and Esc type nothing and ring no bell.
    field.on().KeyPress = [](Control&, int& KeyAscii) {
        if (KeyAscii == forms::KeyAsciiCtrlD || KeyAscii == forms::vbKeyReturn || KeyAscii == forms::vbKeyEscape)
            KeyAscii = 0;
    };
    field.on().MouseDown = [&form](Control&, int, int, double X, double) { InfoText_MouseDown(form, X); };
    field.on().DblClick = [&form](Control&) { InfoTray_DblClick(form); };
}

} // namespace infobar
