#include "lifecycle/BoxxesFile.h"

#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "core/DataRecords.h"
#include "core/FileExistence.h"
#include "core/NumberText.h"
#include "core/RecordFile.h"
#include "core/SplashForm.h"
#include "forms/App.h"
#include "lifecycle/DamagedFiles.h"

#include "boxes/Boxes.h"
#include "core/TagChain.h"

#include <QFile>
#include <QFileInfo>

namespace lifecycle {

namespace {

QString BoxesPath() { return core::PMDirectory() + QLatin1String(core::BoxesFileName); }

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qsizetype BoxxRecordCount(const QByteArray& contents, SkippedRecords& skipped)
{
    return RecordsBeforeEnd(
        contents, core::BoxxRecordLength, [](const core::RecordBuffer& r) { return DecodeBoxxRecord(r).height == 0; },
        skipped);
}

core::BoxxRecord RecordAt(const QByteArray& contents, qsizetype n)
{
    return core::DecodeBoxxRecord(
        core::RecordBuffer(QByteArrayView(contents).sliced((n - 1) * core::BoxxRecordLength, core::BoxxRecordLength),
                           core::BoxxRecordLength));
}

// The Stored Action and Active Action boxes.
bool IsTransientKind(int kind) { return kind == 2 || kind == 3; }

core::BoxxRecord RecordOf(const core::BaseForm& form, int lidx)
{
    const forms::PictureBox& box = form.Boxx[lidx];
    core::BoxxRecord record;
    record.index = lidx;
    record.root = form.BoxxTitleText[lidx].Tag;
    record.left = float(box.Left());
    record.top = float(box.Top());
    record.width = float(box.Width());
    record.height = float(box.Height());
    record.oldTop = float(form.OldBoxxTop[std::size_t(lidx)]);
    record.oldHeight = float(form.OldBoxxHeight[std::size_t(lidx)]);
    const auto* page = dynamic_cast<const forms::Control*>(box.container());
    record.page = page ? page->Index() : 0;
    if (const forms::TextBox* filter = form.Filter.find(lidx))
        record.filter = filter->Text();
    return record;
}

} // namespace

bool IsValidBoxxName(core::BaseForm& form, const QString& root)
{
    static const QStringList saved{QStringLiteral("Empty Box"), QStringLiteral("Running Programs"),
                                   QStringLiteral("COMPARTMENT ACTION"), QStringLiteral("MPSTORED ACTION"),
                                   QStringLiteral("BOXXAREA ACTION")};
    return saved.contains(root) || core::DoesFileExist(*form.os().files, root);
}

bool BoxxesSave(core::BaseForm& form)
{
    if (!KeepDamagedOriginal(form, QLatin1String(core::BoxesFileName)))
        return false;
    core::RecordWriter writer(BoxesPath(), core::BoxxRecordLength);
    const bool opened = writer.open();
    for (int p = 1; opened && p <= form.MaxPageCidx; ++p) {
        if (!form.PageMenuItem.exists(p) || !form.BoxxArea.exists(p))
            continue;
        for (QString item : core::ChainItems(form.BoxxArea[p].Tag)) {
            if (item.startsWith(u'a'))
                item.remove(0, 1);
            const int lidx = int(core::Val(item));
            if (!form.Boxx.exists(lidx) || lidx == 0 || IsTransientKind(int(core::Val(form.Boxx[lidx].Tag))))
                continue;
            writer.append(EncodeBoxxRecord(RecordOf(form, lidx)));
        }
    }
    if (!opened || !writer.commit()) {
        form.app().env().prompt->MsgBox(QStringLiteral("Error in BoxxesSave: ") + writer.errorString(),
                                        forms::vbExclamation);
        return false;
    }
    return true;
}

void BoxxesCheck(core::BaseForm& form)
{
    if (!QFileInfo::exists(BoxesPath()))
        return;
    SplashStatus(form, QStringLiteral("Checking boxxes..."));
    SkippedRecords ignored;
    const qsizetype total = BoxxRecordCount(ReadAll(BoxesPath()), ignored);
    if (form.StartUp) {
        form.StartUp->Boxxes_total.Tag = QString::number(total);
        SplashCount(form, true, 0);
    }
}

void BoxxesLoad(core::BaseForm& form)
{
    if (!QFileInfo::exists(BoxesPath()))
        return;
    if (form.StartUp)
        form.StartUp->SetCaptionVis(3);
    const QByteArray contents = ReadAll(BoxesPath());
    SkippedRecords skipped{QLatin1String(core::BoxesFileName), {}};
    const qsizetype count = BoxxRecordCount(contents, skipped);
    for (qsizetype n = 1; n <= count; ++n) {
        const core::BoxxRecord record = RecordAt(contents, n);
        if (const QString damage = BoxxRecordDamage(record); !damage.isEmpty()) {
            skipped.add(n, damage);
            continue;
        }
        if (!form.BoxxArea.exists(record.page)) {
            skipped.add(n, QStringLiteral("page %1 does not exist").arg(record.page));
            continue;
        }
        if (form.Boxx.exists(record.index)) {
            skipped.add(n, QStringLiteral("index %1 used twice").arg(record.index));
            continue;
        }
        const QString root = record.root.trimmed();
        if (!IsValidBoxxName(form, record.root))
            continue;
        boxes::LoadBoxx(form, {record.index, record.page, record.left, record.top, record.width, record.height,
                               record.oldTop, record.oldHeight, root, record.filter.trimmed(), int(n)});
        SplashCount(form, true, n);
    }
    boxes::BoxxTitleReset(form);
    ReportSkippedRecords(form, skipped);
}

} // namespace lifecycle
