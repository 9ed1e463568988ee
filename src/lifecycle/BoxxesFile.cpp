#include "lifecycle/BoxxesFile.h"

#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "core/DataRecords.h"
#include "core/FileExistence.h"
#include "core/NumberText.h"
#include "core/RecordFile.h"
#include "core/RecordWidths.h"
#include "core/SplashForm.h"
#include "forms/App.h"
#include "lifecycle/DamagedFiles.h"
#include "lifecycle/Timers.h"
#include "lifecycle/UnreadableFiles.h"

#include "boxes/Boxes.h"
#include "core/TagChain.h"
#include "platform/WholeFiles.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace lifecycle {

namespace {

QString BoxesPath() { return core::PMDirectory() + QLatin1String(core::BoxesFileName); }

core::RecordBuffer RecordAt(const QByteArray& contents, qsizetype n)
{
    return core::RecordBuffer::over(
        QByteArrayView(contents).sliced((n - 1) * core::BoxxRecordLength, core::BoxxRecordLength),
        core::BoxxRecordLength);
}

// Geometry as the loader accepts it back: finite and within its limits. A
// height of 0 would be the end mark, so a box flatter than that is saved
// one twip high.
float SavedPosition(double v)
{
    return std::isfinite(v) ? float(std::clamp(v, -core::BoxxGeometryLimit, core::BoxxGeometryLimit)) : 0;
}
float SavedSize(double v) { return std::isfinite(v) ? float(std::clamp(v, 0.0, core::BoxxGeometryLimit)) : 0; }

// A folder that is not there now (an unplugged drive, a folder moved away,
// a root written on another system) keeps its box, shown as not available.
// Only the boxes made for a selection, which are never saved, and a record
// without a root are left out.
bool KeepsBox(core::BaseForm& form, const QString& root)
{
    return IsValidBoxxName(form, root) || (!root.trimmed().isEmpty() && !core::IsTransientBoxxRoot(root));
}

// Boxes too narrow to draw come back at the smallest width, and are saved so.
void ReportWidenedBoxes(core::BaseForm& form, const QStringList& widened)
{
    if (widened.isEmpty())
        return;
    form.app().env().prompt->MsgBox(
        QStringLiteral("The data file %1 holds boxes too narrow to be drawn. They were widened to the smallest "
                       "box:\n%2")
            .arg(BoxesPath(), FirstLines(widened)),
        forms::vbInformation);
}

// Restores the boxes of the records in order; their listings wait for
// their page.
void LoadBoxxRecords(core::BaseForm& form, CheckedBoxxesFile& file, QStringList& widened)
{
    const QScopedValueRollback waiting(form.ListingsHeld, true);
    SkippedRecords& skipped = file.skipped;
    for (qsizetype n = 1; n <= file.count; ++n) {
        const core::RecordBuffer buffer = RecordAt(file.contents, n);
        if (const QString damage = BoxxRecordDamage(core::DecodeBoxxNumbers(buffer)); !damage.isEmpty()) {
            skipped.add(n, damage);
            continue;
        }
        const core::BoxxRecord record = core::DecodeBoxxRecord(buffer);
        if (!form.BoxxArea.exists(record.page)) {
            skipped.add(n, QStringLiteral("page %1 does not exist").arg(record.page));
            continue;
        }
        if (form.Boxx.exists(record.index)) {
            skipped.add(n, QStringLiteral("index %1 used twice").arg(record.index));
            continue;
        }
        const QString root = record.root.trimmed();
        if (!KeepsBox(form, record.root))
            continue;
        // Loading snaps a width down to whole pixels; a box wider than its
        // record was too narrow to draw.
        if (boxes::LoadBoxx(form, {record.index, record.page, record.left, record.top, record.width, record.height,
                                   record.oldTop, record.oldHeight, root, record.filter.trimmed(), int(n),
                                   record.folderPartLeft()}) &&
            form.Boxx[record.index].Width() > record.width)
            widened << QStringLiteral("record %1: \"%2\"").arg(n).arg(root);
        SplashCount(form, true, n);
    }
}

// A folder deeper than the record keeps is saved as the deepest folder
// above it that the record keeps whole, with its "/" as a box there holds
// it, so that every later close writes the same: a cut name could name
// another folder. A folder that is over only by its "/" is saved without it.
QString SavedRoot(QString root)
{
    while (!core::RecordWidth::Fits(root, core::RecordWidth::BoxRoot)) {
        if (root.size() > 1 && root.endsWith(u'/')) {
            root.chop(1);
            continue;
        }
        const qsizetype slash = root.lastIndexOf(u'/');
        if (slash < 0)
            break;
        root.truncate(slash + 1);
    }
    return root;
}

} // namespace

bool IsTransientKind(int kind) { return kind == 2 || kind == 3; }

core::BoxxRecord SavedBoxxRecord(const core::BaseForm& form, int lidx)
{
    const forms::PictureBox& box = form.Boxx[lidx];
    core::BoxxRecord record;
    record.index = lidx;
    record.root = SavedRoot(form.BoxxTitleText[lidx].Tag);
    record.left = SavedPosition(box.Left());
    record.top = SavedPosition(box.Top());
    record.width = SavedSize(box.Width());
    record.height = std::max(SavedSize(box.Height()), 1.0f);
    record.oldTop = SavedPosition(form.OldBoxxTop[std::size_t(lidx)]);
    record.oldHeight = SavedSize(form.OldBoxxHeight[std::size_t(lidx)]);
    const auto* page = dynamic_cast<const forms::Control*>(box.container());
    record.page = page ? page->Index() : 0;
    if (const forms::TextBox* filter = form.Filter.find(lidx))
        record.filter = filter->Text();
    const core::FolderPartLeft left = boxes::FolderPartLeftOf(form, lidx);
    record.folderPart = left.state;
    record.folderListHeight = left.listHeight;
    return record;
}

bool IsValidBoxxName(core::BaseForm& form, const QString& root)
{
    static const QStringList saved{QStringLiteral("Empty Box"), QStringLiteral("Running Programs"),
                                   QStringLiteral("COMPARTMENT ACTION"), QStringLiteral("MPSTORED ACTION"),
                                   QStringLiteral("BOXXAREA ACTION")};
    return saved.contains(root) || core::DoesFileExist(*form.os().files, root);
}

std::optional<core::RecordWriter> BoxxesRecords(core::BaseForm& form)
{
    if (!MayReplaceDataFile(form, QLatin1String(core::BoxesFileName)))
        return std::nullopt;
    core::RecordWriter writer(BoxesPath(), core::BoxxRecordLength, std::move(form.BoxesMemory));
    for (int p = 1; p <= form.MaxPageCidx; ++p) {
        if (!form.PageMenuItem.exists(p) || !form.BoxxArea.exists(p))
            continue;
        for (QString item : core::ChainItems(form.BoxxArea[p].Tag)) {
            if (item.startsWith(u'a'))
                item.remove(0, 1);
            const int lidx = int(core::Val(item));
            if (!form.Boxx.exists(lidx) || lidx == 0 || IsTransientKind(int(core::Val(form.Boxx[lidx].Tag))))
                continue;
            EncodeBoxxRecord(SavedBoxxRecord(form, lidx), writer.append());
        }
    }
    return writer;
}

bool BoxxesWritten(core::BaseForm& form, const core::RecordWriter& writer, bool written)
{
    if (!written)
        form.app().env().prompt->MsgBox(QStringLiteral("Error in BoxxesSave: ") + writer.errorString(),
                                        forms::vbExclamation);
    return written;
}

bool BoxxesSave(core::BaseForm& form)
{
    std::optional<core::RecordWriter> writer = BoxxesRecords(form);
    if (!writer)
        return false;
    const bool written = writer->commit(form.BoxesWritten);
    form.BoxesMemory = writer->takeMemory();
    return BoxxesWritten(form, *writer, written);
}

std::optional<CheckedBoxxesFile> BoxxesCheck(core::BaseForm& form)
{
    // Boxes stand on the pages of the buttons file: when that could not be
    // read, the boxes stay in their file untouched as well.
    if (form.FilesNotToSave.contains(QLatin1String(core::ButtonsFileName))) {
        form.FilesNotToSave << QLatin1String(core::BoxesFileName);
        return std::nullopt;
    }
    if (!QFileInfo::exists(BoxesPath()))
        return std::nullopt;
    SplashStatus(form, QStringLiteral("Checking boxxes..."));
    std::optional<QByteArray> contents = ReadDataFile(form, QLatin1String(core::BoxesFileName));
    if (!contents)
        return std::nullopt;
    CheckedBoxxesFile checked{std::move(*contents), 0, SkippedRecords{QLatin1String(core::BoxesFileName), {}}};
    checked.count = RecordsBeforeEnd(
        checked.contents, core::BoxxRecordLength,
        [](const core::RecordBuffer& r) { return core::DecodeBoxxNumbers(r).height == 0; }, checked.skipped);
    if (form.StartUp) {
        form.StartUp->Boxxes_total.Tag = QString::number(checked.count);
        SplashCount(form, true, 0);
    }
    return checked;
}

void BoxxesLoad(core::BaseForm& form, std::optional<CheckedBoxxesFile> checked)
{
    if (!checked)
        return;
    if (form.StartUp)
        form.StartUp->SetCaptionVis(3);
    // The ItemsPanel's rows are built once on the template box.
    boxes::PlaceItemsPanel(form, 0);
    QStringList widened;
    {
        // The folders listed are watched once, after the last box; each box
        // lists when its page is first shown.
        const boxes::HeldFolderWatch held(form);
        LoadBoxxRecords(form, *checked, widened);
        // The boxes of the page start-up shows list now, as every box did.
        boxes::ListWaitingBoxxes(form, StartPage(form));
    }
    boxes::BoxxTitleReset(form);
    ReportSkippedRecords(form, checked->skipped);
    ReportWidenedBoxes(form, widened);
}

} // namespace lifecycle
