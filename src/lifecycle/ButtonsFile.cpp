/*
 * Turns the buttons in memory into fixed-length records and back into pages and buttons at
 * start-up. A save gathers the records in ButtonsRecords, commits the writer and passes the
 * outcome to ButtonsWritten. A start runs ButtonsCheck, whose open file and record count go on to
 * ButtonsLoad; that makes a button from each usable record and leaves strip members for a second
 * pass. Both directions share the form's control arrays, MaxBidx and WorkPageCidx, and the form's
 * lists of files not to save or to back up decide what the user is told.
 */
#include "lifecycle/ButtonsFile.h"

#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "core/FileExistence.h"
#include "core/Geometry.h"
#include "core/RecordFile.h"
#include "core/SplashForm.h"
#include "forms/App.h"
#include "forms/RuntimeError.h"
#include "lifecycle/DamagedFiles.h"
#include "lifecycle/UnreadableFiles.h"

#include "buttons/Buttons.h"
#include "core/ButtonModel.h"
#include "infobar/InfoBar.h"
#include "pages/Pages.h"
#include "platform/DesktopWindows.h"
#include "platform/WholeFiles.h"
#include "window/Window.h"

#include <QFileInfo>
#include <QSet>

#include <vector>

namespace lifecycle {

namespace {

// The two parts are joined as they stand, so the directory text has to end with its separator.
QString ButtonsPath() { return core::PMDirectory() + QLatin1String(core::ButtonsFileName); }

// With these codes the container index is not a page number, so ButtonsLoad must not create a page
// from it.
bool IsStackCode(const QString& code) { return code == u"AA" || code == u"AS" || code == u"BS"; }

void ReportMissingStoredItems(core::BaseForm& form, int count)
{
    if (count == 0)
        return;
    infobar::SetMainTitle(
        form, QStringLiteral("%1 stored item(s) not currently available: the file or folder is missing.").arg(count),
        true, 0);
}

// A buttons file that gave no page: the user learns what became of it
// before a new page takes its place.
void ReportNoPageLoaded(core::BaseForm& form)
{
    const QString file = QLatin1String(core::ButtonsFileName);
    QString fate;
    // This test comes first: a file in both lists is reported as kept, not as due for a backup.
    if (form.FilesNotToSave.contains(file))
        fate = QStringLiteral("It could not be read and is kept as it is.");
    else if (form.FilesToBackUp.contains(file))
        fate = QStringLiteral("It will be kept as a backup before it is next saved.");
    else
        fate = QStringLiteral("It holds no buttons and will be replaced when Pendrowmack closes.");
    form.app().env().prompt->MsgBox(QStringLiteral("The data file %1 holds no page. %2\nPendrowmack starts with a "
                                                   "new page.")
                                        .arg(ButtonsPath(), fate),
                                    forms::vbExclamation);
}

// A record with index 0 ends the file. The bytes come through file.bytes, so the same count works
// for an open window and for contents read whole, and notes about a damaged tail land in
// file.skipped, where the load's own notes join them.
qsizetype ButtonRecordCount(CheckedButtonsFile& file)
{
    return RecordsBeforeEnd(
        file.size(), [&file](qint64 offset, qsizetype length) { return file.bytes(offset, length); },
        core::ButtRecordLength, [](const core::RecordBuffer& r) { return core::ButtRecordIndex(r) == 0; },
        file.skipped);
}

// Counts n from 1, as the notes for the user do: record 1 starts at offset 0 and record 3 at 2 *
// ButtRecordLength. The view is decoded at once because the next call of bytes may end its life. n
// must not exceed the counted records.
core::ButtRecord RecordAt(CheckedButtonsFile& file, qsizetype n)
{
    return core::DecodeButtRecord(core::RecordBuffer::over(
        file.bytes((n - 1) * core::ButtRecordLength, core::ButtRecordLength), core::ButtRecordLength));
}

// A strip member that cannot go into its strip would be lost at the next
// restart: it goes to the Stored Section instead.
void MoveMemberToStoredSection(core::BaseForm& form, int bidx)
{
    // The button leaves the hidden template tray here. The steps after it make up for what
    // ButtonsLoad does at once for other buttons but puts off for strip members: the chain entry
    // and the size limits.
    form.ButtTray[bidx].setContainer(form.AllStoredTray);
    buttons::SetButtonType(form, bidx);
    core::AddtoButtonChain(form, bidx, QStringLiteral("BUTTONSLOAD"));
    window::SetMaxHContainer(form, bidx, false);
    window::SetMaxWMain(form, bidx);
    buttons::ShowButtonParts(form, bidx);
}

// Takes record numbers, not records, and decodes each one again from the file. It has to run after
// the main loop of ButtonsLoad, since a strip may stand later in the file than its members.
void LoadStripButtons(core::BaseForm& form, CheckedButtonsFile& file, const std::vector<qsizetype>& members)
{
    // Notes added here still reach the user, because ButtonsLoad reports the skipped records after
    // this pass.
    SkippedRecords& skipped = file.skipped;
    // A member goes to the Left its record holds: no grab offset, which the
    // simulated divider drags of start-up leave behind.
    form.MouseDownX = 0;
    for (const qsizetype n : members) {
        const core::ButtRecord record = RecordAt(file, n);
        // For a strip member the container index is the index of the strip's own button. That is
        // why a value equal to record.index is refused below: the strip would have to hold itself.
        const int strip = record.containerIndex;
        // Element 0 is the template every new strip is copied from.
        if (strip < 1 || !form.ButtStrip.exists(strip) || strip == record.index) {
            form.app().env().prompt->MsgBox(core::ErrorOopsey() +
                                                QStringLiteral(": Button Strip not found. Its button "
                                                               "\"%1\" was put into the Stored Section.")
                                                    .arg(form.ButtNickname[record.index].Tag),
                                            forms::vbExclamation);
            MoveMemberToStoredSection(form, record.index);
            continue;
        }
        try {
            buttons::PlaceInButtonStrip(form, form.ButtTray[record.index], strip, record.position);
        } catch (const forms::RuntimeError& error) {
            // Strips recorded inside each other: the toolkit refuses the cycle.
            skipped.add(n, QStringLiteral("%1 (Button Strip %2); the button was put into the Stored Section")
                               .arg(error.description())
                               .arg(strip));
            MoveMemberToStoredSection(form, record.index);
        }
    }
}

// A page lives in this file through its marker, and the boxes file names
// pages: a page that has lost its marker gets one in the file, under an
// index no button uses, so that it and its boxes come back.
void AppendMissingPageMarkers(const core::BaseForm& form, const QSet<int>& marked, core::RecordWriter& writer)
{
    // Counting starts above the highest button index, so a marker cannot clash with a saved
    // button: with MaxBidx 40 and pages 2 and 5 unmarked, their markers get 41 and 42. Only the
    // file gets them; the form and its MaxBidx stay unchanged.
    int index = form.MaxBidx;
    for (int p = 1; p <= form.MaxPageCidx && index < core::MaxFamilyIndex; ++p) {
        if (marked.contains(p) || !form.SidePanelTray.exists(p) || !form.PageMenuItem.exists(p))
            continue;
        core::ButtRecord record;
        record.index = ++index;
        record.kind = QStringLiteral("page");
        record.position = pages::PageMarkerTop;
        record.pageName = form.PageMenuItemText.exists(p) ? form.PageMenuItemText[p].Caption() : QString();
        record.containerCode = form.PageMenuItem[p].Tag;
        record.containerIndex = p;
        EncodeButtRecord(record, writer.append());
    }
}

} // namespace

// Serves both sources of the file through one call. For contents read whole, offset and length
// must lie inside them, as sliced does not shorten a range that runs past the end.
QByteArrayView CheckedButtonsFile::bytes(qint64 offset, qsizetype length)
{
    if (file)
        return file->bytes(offset, length);
    return QByteArrayView(contents).sliced(qsizetype(offset), length);
}

// Class 0 is shared by stored items and page markers, so the kind "page" is ruled out before kind
// is looked up as a path on the disk.
bool IsMissingStoredItem(core::BaseForm& form, const core::ButtRecord& record)
{
    const QString kind = record.kind.trimmed();
    return record.cls == 0 && kind != u"page" && !core::DoesFileExist(*form.os().files, kind);
}

// The common source of records for the buttons file and for a page export. Nothing is blanked
// here, so ButtonsRecords treats page markers itself afterwards.
core::ButtRecord SavedButtonRecord(const core::BaseForm& form, int bidx)
{
    core::ButtRecord record;
    record.index = bidx;
    record.cls = core::GetButtonSaveType(form, bidx);
    record.text = core::GetButtonSaveText(form, bidx);
    // The mark of an item not there goes as a start takes it away, once the
    // item is back: the next start shows the name it finds.
    record.nickname =
        core::ClearNotAvailableSuffix(*form.os().files, record.text.trimmed(), core::GetButtonNick(form, bidx));
    record.kind = core::GetButtonKind(form, bidx);
    record.position = core::GetButtonTop(form, bidx);
    record.pageName = core::GetButtonPageName(form, bidx);
    record.containerCode = core::GetButtonContainerCode(form, bidx);
    record.containerIndex = core::GetButtonContainerIndex(form, bidx);
    return record;
}

// Moves form.ButtonsMemory into the writer, so whoever commits the writer has to give the memory
// back with takeMemory, as ButtonsSave does. When the file must not be replaced, it returns before
// the memory is touched.
std::optional<core::RecordWriter> ButtonsRecords(core::BaseForm& form)
{
    if (!MayReplaceDataFile(form, QLatin1String(core::ButtonsFileName)))
        return std::nullopt;
    core::RecordWriter writer(ButtonsPath(), core::ButtRecordLength, std::move(form.ButtonsMemory));
    // At most a record for every index and a marker for every page.
    writer.reserve(qsizetype(form.MaxBidx) + form.MaxPageCidx);
    QSet<int> marked;
    // Indexes without a tray get no record, so the records stand close together even where the
    // indexes have gaps: buttons 1, 4 and 9 become three records that keep those indexes.
    for (int i = 1; i <= form.MaxBidx; ++i) {
        if (!form.ButtTray.exists(i))
            continue;
        core::ButtRecord record = SavedButtonRecord(form, i);
        if (core::IsPageMarkerButton(form, i)) {
            BlankPageButtonFields(record);
            // The page is noted so that AppendMissingPageMarkers does not write a second marker
            // for it. Blanking the record leaves containerIndex alone, so it can be read here.
            marked << record.containerIndex;
        }
        EncodeButtRecord(record, writer.append());
    }
    AppendMissingPageMarkers(form, marked, writer);
    return writer;
}

// Called once the commit is over, with its result. After a good write ButtonsCheck resets
// WorkPageCidx and, while the splash is up, renews its total; what it returns is not needed here.
bool ButtonsWritten(core::BaseForm& form, const core::RecordWriter& writer, bool written)
{
    if (!written) {
        form.app().env().prompt->MsgBox(QStringLiteral("Error in ButtonsSave: ") + writer.errorString(),
                                        forms::vbExclamation);
        return false;
    }
    ButtonsCheck(form);
    return true;
}

bool ButtonsSave(core::BaseForm& form)
{
    // Saved on every change of the window list: the file goes straight to
    // the disk. The save at close leaves it in the page cache for the next
    // start.
    std::optional<core::RecordWriter> writer = ButtonsRecords(form);
    if (!writer)
        return false;
    const bool written = writer->commit(platform::Caching::Bypass);
    // Done before the result is looked at, so the memory returns to the form after a failed write
    // as well.
    form.ButtonsMemory = writer->takeMemory();
    return ButtonsWritten(form, *writer, written);
}

// Gives a result only while the splash exists and the file is there. Without a file nothing on the
// form changes; with one, WorkPageCidx is reset even if no count follows.
std::optional<CheckedButtonsFile> ButtonsCheck(core::BaseForm& form)
{
    if (!QFileInfo::exists(ButtonsPath()))
        return std::nullopt;
    form.WorkPageCidx = -1;
    // The count is for the splash: after the saves of a running program,
    // which come with every change of the window list, nobody reads it.
    if (!form.StartUp)
        return std::nullopt;
    SplashStatus(form, QStringLiteral("Checking buttons..."));
    CheckedButtonsFile checked{
        platform::FileWindow::open(ButtonsPath()), {}, 0, SkippedRecords{QLatin1String(core::ButtonsFileName), {}}};
    checked.count = ButtonRecordCount(checked);
    // Unreadable: the load reads it again, to say why.
    if (checked.file && checked.file->failed()) {
        // With the window gone and contents empty, size() gives 0, and that is what makes
        // ButtonsLoad drop this result and read the file itself. The notes go too, since they came
        // from bytes that could not be trusted to be complete.
        checked.file.reset();
        checked.count = 0;
        checked.skipped.notes.clear();
    }
    form.StartUp->Buttons_total.Tag = QString::number(checked.count + 1);
    SplashCount(form, false, 0);
    return checked;
}

// Gets hold of the records, makes pages and buttons in file order, then places strip members and
// reports. A page comes into being with the first accepted record that names it, whether that is
// its marker or an ordinary button.
void ButtonsLoad(core::BaseForm& form, std::optional<CheckedButtonsFile> checked)
{
    const double newPageWidth = window::GetTextWidth(form, QStringLiteral("(Add a New Page)"));
    form.PageNameMaxW = form.PageNameMaxW2 = int(newPageWidth);
    core::EnsureHtmIconFile();
    // A file the check could not read is read again here, to say why.
    if (checked && checked->size() == 0)
        checked.reset();
    if (!checked) {
        std::optional<QByteArray> file = ReadDataFile(form, QLatin1String(core::ButtonsFileName));
        if (!file) {
            // Without contents there is nothing to build, and the load ends here. A message is due
            // only if the file is now listed as not to be saved.
            if (form.FilesNotToSave.contains(QLatin1String(core::ButtonsFileName)))
                ReportNoPageLoaded(form);
            return;
        }
        checked = CheckedButtonsFile{std::nullopt, std::move(*file), 0,
                                     SkippedRecords{QLatin1String(core::ButtonsFileName), {}}};
        checked->count = ButtonRecordCount(*checked);
    }
    if (form.StartUp)
        form.StartUp->SetCaptionVis(2);
    SkippedRecords& skipped = checked->skipped;
    const qsizetype count = checked->count;
    // Pages count from 1, so -1 matches none and the first record of a page is not mistaken for
    // one of the current page.
    form.WorkPageCidx = -1;
    // Kept apart from form.MaxBidx, which is set once after the loop. Records may come in any
    // order of index: 3, 12, 7 gives 12, unless MaxBidx was already higher.
    int highest = form.MaxBidx;
    int missing = 0;
    std::vector<qsizetype> stripMembers;

    for (qsizetype n = 1; n <= count; ++n) {
        core::ButtRecord record = RecordAt(*checked, n);
        SplashCount(form, false, n);
        // The damage test comes before any field is used as an array index, and its text becomes
        // the note.
        if (const QString damage = ButtRecordDamage(record); !damage.isEmpty()) {
            skipped.add(n, damage);
            continue;
        }
        if (record.containerIndex > core::MaxFamilyIndex) {
            skipped.add(n, QStringLiteral("container index %1 out of range").arg(record.containerIndex));
            continue;
        }
        // The first record with an index wins; loading a second one would build over a button that
        // already exists.
        if (form.ButtTray.exists(record.index)) {
            skipped.add(n, QStringLiteral("index %1 used twice").arg(record.index));
            continue;
        }
        // Passed over without a note, as happens to a marker whose page already exists.
        if (!ValidButtonRecord(form, record))
            continue;
        const QString code = record.containerCode.trimmed();
        // Stack and strip codes and container index 0 name no page. For the rest the tray is the
        // proof that the page exists: the first record of page 3 creates it, and later ones find
        // the tray. It must exist before LoadButtonFromRecord puts the button into it.
        if (!IsStackCode(code) && form.WorkPageCidx != record.containerIndex && record.containerIndex != 0 &&
            !form.SidePanelTray.exists(record.containerIndex))
            pages::AddLoadedPage(form, {record.containerIndex, record.containerCode, record.pageName});
        // Adds 0 or 1. A missing item still becomes a button, so that it can work again when its
        // file returns; only its name is marked.
        missing += IsMissingStoredItem(form, record);

        LoadButtonFromRecord(form, record);
        const int i = record.index;
        if (code == u"BS") {
            // The button waits in the template tray, so its size limits and chain entry are left
            // until it has a real place.
            stripMembers.push_back(n);
        } else {
            window::SetMaxHContainer(form, i, false);
            const QString tray = core::GetButtonContainerName(form, i);
            if (tray == u"AllStoredTray" || tray == u"AllActiveTray")
                window::SetMaxWMain(form, i);
            else
                window::SetMaxWComp(form, i);
        }
        buttons::MarkDupeActive(form, i);
        if (code != u"BS")
            core::AddtoButtonChain(form, i, QStringLiteral("BUTTONSLOAD"));
        form.NewBidx = i;
        highest = std::max(highest, i);
    }

    form.MaxBidx = highest;
    // Taken before RecreateDefaultPageButtons, so it tells what the file itself gave.
    const bool noPage = !AnyPageLoaded(form);
    pages::SetPageMenuHeightAfterLoad(form);
    SplashStatus(form, QStringLiteral("Arranging buttons..."));
    LoadStripButtons(form, *checked, stripMembers);
    pages::RecreateDefaultPageButtons(form);
    // Has to come before ReportNoPageLoaded: it enters the file in FilesToBackUp, and that message
    // reads the list to say what will become of the file.
    ReportSkippedRecords(form, skipped);
    if (noPage)
        ReportNoPageLoaded(form);
    ReportMissingStoredItems(form, missing);
}

bool ValidButtonRecord(const core::BaseForm& form, const core::ButtRecord& record)
{
    const QString code = record.containerCode.trimmed();
    const QString kind = record.kind.trimmed();
    if (code == u"AA" && record.cls == 10 && !core::IsGrouperKind(kind))
        return false;
    // ButtonsLoad runs this test before it creates the record's page. The marker that introduces
    // page 4 therefore passes, while one that follows an accepted button of page 4 does not.
    if (kind == u"page" && form.SidePanelTray.exists(record.containerIndex))
        return false;
    return record.index > 0 && core::ValidButtonLocation(record.containerIndex, record.containerCode) &&
           core::ValidButtType(record.cls);
}

// The record's index must be free, and for a page button the page's tray must already exist. The
// record is not const because an old kind is rewritten in it before anything reads the kind.
void LoadButtonFromRecord(core::BaseForm& form, core::ButtRecord& record)
{
    FixLegacyFancyKind(record);
    const int i = record.index;
    buttons::LoadButton(form, i, record.cls, record.nickname.trimmed());
    form.ButtIcon[i].Tag = record.kind;
    form.ButtTray[i].setWidth(form.app().env().screen->Width());
    SetLoadedButtonContainer(form, record);
    buttons::SetButtonType(form, i);
    form.ButtTray[i].setTop(record.position);
    buttons::SetButtonFullname(form, i, record.text.trimmed());

    platform::Files& files = *form.os().files;
    // Class 25 names its target in text, the other classes in kind; this is what the availability
    // test looks at.
    const QString target = record.cls == 25 ? record.text.trimmed() : record.kind;
    const QString notAvailable = QLatin1String(core::NotAvailableText);
    // A missing stored item gets the mark directly, unless the nickname already holds it; then, as
    // for all other buttons, NotAvailableSuffix decides.
    const QString suffix = IsMissingStoredItem(form, record) && !record.nickname.contains(notAvailable)
                               ? notAvailable
                               : core::NotAvailableSuffix(files, target, record.nickname);
    buttons::SetButtonNickname(form, i,
                               core::ClearNotAvailableSuffix(files, record.text.trimmed(), record.nickname) + suffix);
    // For classes 1 and 11 kind holds a window id as text; text that is no id counts as window 0.
    if (record.cls == 1 || record.cls == 11)
        buttons::SetActiveIconAndInfo(form, platform::windowIdFromText(record.kind).value_or(0), i);
    else if (record.cls == 0)
        buttons::SetStoredIcon(form, record.kind, i);

    buttons::SetButtonFancy(form, i);
    buttons::SetTextBlockText(form, i, record.text);
    // Not every button has a command box; find gives null for those without one.
    if (forms::ComboBox* command = form.CommandRunner.find(i))
        command->setText(record.text.trimmed());
    buttons::ShowButtonParts(form, i);
}

// A code other than AS, AA or BS is taken as a page, so SidePanelTray must already hold the
// container index. ButtonsLoad and the page import both create the page first.
void SetLoadedButtonContainer(core::BaseForm& form, const core::ButtRecord& record)
{
    const QString code = record.containerCode.trimmed();
    forms::PictureBox& tray = form.ButtTray[record.index];
    if (code == u"AS" || code == u"AA") {
        tray.setContainer(code == u"AS" ? form.AllStoredTray : form.AllActiveTray);
        form.ButtIcon[record.index].AutoRedraw = true;
    } else if (code == u"BS") {
        tray.setContainer(form.SidePanelTray[0]);
    } else {
        tray.setContainer(form.SidePanelTray[record.containerIndex]);
    }
}

// Starts at 1 because tray 0 is the template where strip members wait, which is not a page.
bool AnyPageLoaded(const core::BaseForm& form)
{
    for (int p = 1; p <= form.MaxPageCidx; ++p)
        if (form.SidePanelTray.exists(p))
            return true;
    return false;
}

// The old wording may stand in kind or in text, but only kind is rewritten. The match is exact,
// without trimming.
void FixLegacyFancyKind(core::ButtRecord& record)
{
    const QString legacy = QStringLiteral("Editible Title Bar");
    if (record.kind == legacy || record.text == legacy)
        record.kind = QStringLiteral("Editable Group Title");
}

// Kind, position, page name and container stay, since they carry the page. Class 0 together with
// the kind "page" is also how IsMissingStoredItem and the page import tell a marker from a stored
// item.
void BlankPageButtonFields(core::ButtRecord& record)
{
    record.nickname.clear();
    record.text.clear();
    record.cls = 0;
}

} // namespace lifecycle
