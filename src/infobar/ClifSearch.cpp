/*
 * Fills the CLIF result box from the typed text and sets its size, headings and tip. PopulateCLIF
 * either trims the entries already listed or searches afresh, then passes to ShowFound or
 * ShowNothingFound and writes the headings again. The mode prefix decides which sources are
 * searched, which columns appear and how the messages read. InfoText.Tag links one call to the
 * next: it keeps the text last searched, and the next text is compared with it.
 */
#include "infobar/Clif.h"

#include "actions/Actions.h"
#include "boxes/Boxes.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/Geometry.h"
#include "core/PageLookup.h"
#include "engine/Engine.h"

#include "forms/App.h"
#include "forms/ListView.h"

#include <algorithm>

namespace infobar {

namespace {

using forms::Px;

// The heading mentions the limit only from 21 entries up, while narrowing needs fewer than 20. A
// list of exactly 20 therefore has no note and is still searched afresh.
constexpr int TopCount = 20;
const QChar Q = u'"';

bool EndsWithWildcard(const QString& text) { return text.endsWith(u'*') || text.endsWith(u'?') || text.endsWith(u'#'); }

QString CLIFTop20Text(const core::BaseForm& form, int lidx)
{
    return form.FileList[lidx].ListItems().Count() > TopCount ? QStringLiteral(" (Top 20)") : QString();
}

// Each text ends in a blank because the quoted query follows it. Fancy mode has no wording of its
// own and takes the button one.
QString CLIFNotFoundText(const core::BaseForm& form)
{
    if (IsCLIFActiveMode(form))
        return QStringLiteral("No ActiveStack button nicknames entitled ");
    if (IsCLIFPageMode(form))
        return QStringLiteral("No TaskPages entitled ");
    if (IsCLIFBoxxMode(form))
        return QStringLiteral("No stored items entitled ");
    return QStringLiteral("No button nicknames entitled ");
}

QString CLIFCountNote(const core::BaseForm& form)
{
    const QString wildcard =
        QStringLiteral("Try adding a wildcard character like: ") + Q + QStringLiteral(" * ") + Q + QStringLiteral(".");
    if (!IsCLIFFileList(form))
        return QStringLiteral(" found. ") + wildcard;
    const QString stored = QStringLiteral(" found in stored boxes in the current TaskPage. ");
    // This is the case of "x.*", which strips to "*" and for which SearchAfresh looks at no files,
    // so the tip asks for a real character instead of another wildcard.
    if (StripCLIFPrefix(form) == u"*" && form.InfoText.Text().size() <= 3)
        return stored + QStringLiteral("At least one non-wildcard character is required to find items in boxes.");
    return stored + wildcard;
}

QString PrefixNote()
{
    QString note = QStringLiteral("Note: ");
    // Each phrase carries its own blanks at both ends, as the loop joins them without separators.
    const std::pair<QString, const char*> phrases[] = {
        {CLIFPrefixActive(), " finds only Active Buttons in the stack. "},
        {CLIFPrefixFancy(), " finds only the default Fancy Button items. "},
        {CLIFPrefixPage(), " finds only Task Pages. "},
        {CLIFPrefixBoxx(), " finds only files in boxes on the current page.  "},
    };
    for (const auto& [prefix, phrase] : phrases)
        note += Q + prefix + Q + QString::fromLatin1(phrase);
    return note;
}

// Runs twice in a fresh search: first to build the columns, then with keepColumns set to rewrite
// only the headings, because the Top 20 note depends on the final count.
void SetCLIFColumns(core::BaseForm& form, int lidx, bool keepColumns)
{
    forms::ListView& list = form.FileList[lidx];
    forms::ColumnHeaderCollection& columns = list.ColumnHeaders();
    const bool buttonMode =
        !IsCLIFActiveMode(form) && !IsCLIFBoxxMode(form) && !IsCLIFPageMode(form) && !IsCLIFFancyMode(form);
    if (!keepColumns) {
        boxes::RemoveColumns(list);
        // Makes sure that column 1 exists, since both branches below set its width.
        if (columns.Count() < 1)
            columns.Add();
        // The columns fill the list inside its border, so no scroll bar takes
        // a row of the hits.
        const double inside = list.Width() - 2 * forms::ListView::BorderPixels * Px();
        if (!buttonMode) {
            columns.item(1).setWidth(std::max(0.0, inside));
        } else {
            columns.Add(2);
            // The type column gets 80 pixels and the name column the rest: 300 pixels inside split
            // into 220 and 80. At 50 pixels the name column falls to 0 and the type column takes
            // all 50.
            const double first = std::max(0.0, inside - Px(80));
            columns.item(1).setWidth(first);
            columns.item(2).setWidth(std::max(0.0, inside - first));
        }
    }
    const QString top = CLIFTop20Text(form, lidx);
    QString header;
    // IsCLIFFileList recognises a file result by a heading that starts with "File Name", so
    // changing that wording or putting the note in front of it would change the tips and notes as
    // well.
    if (IsCLIFActiveMode(form))
        header = QStringLiteral("ActiveStack Button Nickname") + top;
    else if (IsCLIFBoxxMode(form))
        header = QStringLiteral("File Name") + top;
    else if (IsCLIFPageMode(form))
        header = QStringLiteral("Page Name") + top;
    else if (IsCLIFFancyMode(form))
        header = QStringLiteral("Fancy Buttons");
    else
        header = QStringLiteral("Button Nickname") + top;
    if (columns.Count() >= 1)
        columns.item(1).setText(header);
    if (buttonMode && columns.Count() >= 2)
        columns.item(2).setText(QStringLiteral("Button Type"));
}

// Keeps only the entries the CLIF text still finds.
void TrimCLIFResults(core::BaseForm& form, forms::ListView& list)
{
    forms::ListItemCollection& items = list.ListItems();
    // Goes from the last entry to the first, because removing one shifts the later entries down;
    // the ones still to be tested keep their positions.
    for (int i = items.Count(); i >= 1; --i)
        if (!MatchItemFind(form, items.item(i).Text(), form.InfoText.Text(), false))
            items.Remove(i);
}

void SearchAfresh(core::BaseForm& form, int lidx)
{
    forms::ListView& list = form.FileList[lidx];
    actions::ResetFileListImages(form, lidx);
    list.setSorted(true);
    list.setLabelEdit(forms::lvwManual);
    SetCLIFColumns(form, lidx, false);
    const QString upper = form.InfoText.Text().toUpper();
    // A bare file prefix, alone or with only a wildcard, names no file to look for. The text is in
    // capitals here, so "x.*" is caught too.
    const bool filesSearched = upper != u"X.*." && upper != u"X.*" && upper != u"X.";
    const int current = core::GetCurrentPage(form);
    for (int i = 1; i <= form.MaxPageCidx; ++i) {
        // Page indexes can have gaps, so each one is checked before its tray is used.
        if (!form.SidePanelTray.exists(i))
            continue;
        if (IsCLIFButtonOrPageMode(form))
            engine::ActionLoop(form, form.SidePanelTray[i].Tag, QStringLiteral("POPULATEBUTTONFIND"));
        // Files are searched only in the boxes of the current page, whereas buttons and pages are
        // looked for in the panels of every page.
        if (i == current && IsCLIFBoxxMode(form) && filesSearched && form.BoxxArea.exists(i))
            engine::ActionLoop(form, form.BoxxArea[i].Tag, QStringLiteral("POPULATEITEMFIND"));
    }
    if (IsCLIFFancyMode(form))
        boxes::PopulateFancyList(form, list, true);
    // Only plain text and ActiveStack mode reach these two trays. For ActiveStack mode they are
    // the only source, since the loop above passes it by.
    if (!IsCLIFBoxxMode(form) && !IsCLIFFancyMode(form) && !IsCLIFPageMode(form)) {
        engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("POPULATEBUTTONFIND"));
        engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("POPULATEBUTTONFIND"));
    }
    if (IsCLIFButtonOrPageMode(form) &&
        MatchItemFind(form, form.NewPageButtText.Caption(), form.InfoText.Text(), false)) {
        // AddButtToBoxxList is given no box index, so the result box is set as the target first.
        form.NewBoxxIdx = lidx;
        boxes::AddButtToBoxxList(form, boxes::NewPageEntry, QString());
    }
}

// Needs at least one entry, because entry 1 is selected without a check.
void ShowFound(core::BaseForm& form, int lidx)
{
    forms::PictureBox& box = form.Boxx[lidx];
    forms::ListView& list = form.FileList[lidx];
    const double px = Px();
    const double edge = core::BoxEdgeTwips(form);
    // Multi-select is off while entry 1 is selected, so that the search starts with a single
    // selection, and then comes back on for the user.
    list.setMultiSelect(false);
    list.ListItems().item(1).setSelected(true);
    list.setMultiSelect(true);
    core::SetObjectWidth(box, form.Width() / 2);
    const double h = core::GetSafeValue(list.Height() + 14 * px, 0, form.InfoTray.Top());
    // The box is centred and grows upwards, its lower edge 2 pixels below the top of the InfoTray.
    // With that top at 600 pixels and a height of 200, it spans 402 to 602.
    box.Move(form.ScaleWidth() / 2 - form.Width() / 4, form.InfoTray.Top() - h + 2 * px, box.Width(), h);
    list.Move(edge, edge, box.Width() - 2 * edge - 2 * px, list.Height());
    boxes::hash(form, lidx);
    core::SetObjectVis(box, true);
    // Comes after the move because the tip is placed from the box's top.
    CLIFHelpHint(form);
}

void ShowNothingFound(core::BaseForm& form, int lidx)
{
    core::SetObjectVis(form.Boxx[lidx], false);
    const QString& text = form.InfoText.Text();
    // An empty field or the untouched help line is no query, so it gets the explanation of the
    // prefixes rather than a report of nothing found.
    const QString tip = !text.isEmpty() && text != CLIFHelpText()
                            ? CLIFNotFoundText(form) + Q + StripCLIFPrefix(form) + Q + CLIFCountNote(form)
                            : PrefixNote();
    core::SetCaptionIfChanged(form.InfoTipText, tip);
    PlaceInfoTip(form, form.ScaleWidth() / 2 + form.InfoText.Left(), form.InfoTray.Top() - form.InfoTip.Height());
}

} // namespace

QString CLIFHelpText()
{
    return QStringLiteral("CommandLine ItemFind - type in this field to find items Pendrowmack knows about. ") + Q +
           QStringLiteral("Ctrl") + Q + QStringLiteral(" + ") + Q + QStringLiteral("d") + Q +
           QStringLiteral(" clears text.");
}

QString ZipCLIFTip()
{
    return QStringLiteral("Click to return to Pendrowmack and display CLIF / Click with seconday mouse to hide CLIF /");
}

void PopulateCLIF(core::BaseForm& form, int lidx)
{
    // A result box that is gone is an empty list: nothing to show.
    if (!core::IsItemFindBoxx(form, lidx))
        return;
    engine::ResetRunOnce(form);
    forms::ListView& list = form.FileList[lidx];
    const QString& text = form.InfoText.Text();
    const QString query = StripCLIFPrefix(form);
    // Only a text that grows from the last one searched narrows its result;
    // a text replaced by another searches afresh.
    const bool narrow = list.Visible() && form.Boxx[lidx].Visible() && !form.InfoText.Tag.isEmpty() &&
                        text.startsWith(form.InfoText.Tag, Qt::CaseInsensitive) && !query.isEmpty() &&
                        list.ListItems().Count() < TopCount && !EndsWithWildcard(text);
    // Left empty during a fresh search and filled in at the end. An empty text leaves it empty, so
    // the next text always searches afresh.
    form.InfoText.Tag = narrow ? text : QString();
    // One character is not enough to trim by: going from "a." to "a.b" may count as narrowing but
    // still searches afresh, while "a.bc" after it can trim.
    if (narrow && query.size() >= 2)
        TrimCLIFResults(form, list);
    else
        SearchAfresh(form, lidx);

    // The result is painted once, by the window's own paint after the key:
    // painting it on the way would paint the whole window again each time.
    const int n = list.ListItems().Count();
    // When the count equals the number kept in the list's Tag, the hiding and resizing are skipped
    // and the list keeps its height.
    if (QString::number(n) != list.Tag) {
        core::SetObjectVis(form.Boxx[lidx], false);
        core::SetObjectVis(form.InfoTip, false);
        boxes::ExtendListToCount(form, lidx, list);
        // Besides the box's two edges, one InfoTray height is kept free, which is the space
        // CLIFHelpHint uses for the tip above the box.
        const double room = form.InfoTray.Top() - 2 * core::BoxEdgeTwips(form) - form.InfoTray.Height();
        core::SetObjectHeight(list, core::GetSafeValue(list.Height(), 0, std::max(room, 0.0)));
    }
    if (n > 0)
        ShowFound(form, lidx);
    else
        ShowNothingFound(form, lidx);
    SetCLIFColumns(form, lidx, true);
    if (form.InfoText.Tag.isEmpty())
        form.InfoText.Tag = text;
}

} // namespace infobar
