#include "lifecycle/SettingsFile.h"

#include "core/BaseForm.h"
#include "core/DataDirectory.h"
#include "core/DataRecords.h"
#include "core/Geometry.h"
#include "core/NumberText.h"
#include "core/RecordFile.h"
#include "core/SplashForm.h"
#include "core/TextHelpers.h"
#include "forms/App.h"
#include "lifecycle/UnreadableFiles.h"

#include "config/Config.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include <cmath>

namespace lifecycle {

namespace {

QString SettingsPath() { return core::PMDirectory() + QLatin1String(core::SettingsFileName); }

constexpr int MinEdge = 3, MaxEdge = 20;

int EdgePixels(const QString& number)
{
    return int(core::GetSafeValue(std::nearbyint(core::Val(number)), MinEdge, MaxEdge));
}

int CheckValue(const QString& value) { return int(core::GetSafeValue(std::nearbyint(core::Val(value)), 0, 1)); }

QString CheckText(const forms::CheckBox& box)
{
    return box.Value() == forms::vbChecked ? QStringLiteral("1") : QStringLiteral("0");
}

// A ZipLine's button from the file: a button index, else "0".
QString ZipTag(const QString& item)
{
    bool ok = false;
    const int bidx = item.trimmed().toInt(&ok);
    return ok && bidx >= 0 && bidx <= core::MaxFamilyIndex ? QString::number(bidx) : QStringLiteral("0");
}

} // namespace

void SettingsLoad(core::BaseForm& form)
{
    config::SetSliders(form, config::DefaultZipLinesText(form));
    const std::optional<QByteArray> contents = ReadDataFile(form, QLatin1String(core::SettingsFileName));
    if (!contents) {
        // No settings yet: the Button Section starts compressed.
        window::SetSPWidth(form, window::GetMinSPWidth());
        window::ApplyZipLines(form);
        return;
    }
    SplashStatus(form, QStringLiteral("Loading settings..."));
    const core::RecordReader reader(*contents, core::SettingRecordLength);
    const auto value = [&reader](int n) { return DecodeSettingRecord(reader.record(n)).value; };

    config::SetSliders(form, value(2).trimmed());
    window::ApplyZipLines(form);

    const QString widths = value(3);
    form.MPEdgeWidth = EdgePixels(core::ReturnString(widths, QString(), 0, QStringLiteral(",")));
    form.BoxEdgeWidth = EdgePixels(widths.section(u',', 1, 1));
    form.ConfigForm.MPEdgeWidth_in.setText(QString::number(form.MPEdgeWidth));
    form.ConfigForm.BoxEdgeWidth_in.setText(QString::number(form.BoxEdgeWidth));
    form.BoxxArea[0].setLeft(form.MPEdgeWidth * form.app().env().screen->TwipsPerPixelX());

    form.ReDrawBoxx = CheckValue(value(4));
    form.ConfigForm.ReDrawBoxxC.setValue(form.ReDrawBoxx);
    form.ConfigForm.RenameAct_ck.setValue(CheckValue(value(5)));
    form.PageBack.Tag = QString::number(int(core::GetSafeValue(core::Val(value(7)), 0, core::MaxFamilyIndex)));
    form.ConfigForm.AddActive_ck.setValue(CheckValue(value(8)));

    const QStringList zips = value(10).split(u'|');
    const auto zip = [&zips](int i) { return ZipTag(zips.value(i)); };
    form.zipT.Tag = zip(0);
    form.zipR.Tag = zip(1);
    form.zipB.Tag = zip(2);
    form.zipL.Tag = zip(3);
    for (core::ZipLineForm* line : {&form.zipT, &form.zipR, &form.zipB, &form.zipL})
        line->TagKind.clear();

    form.ConfigForm.Colors_ck.setValue(CheckValue(value(11)));
}

bool SettingsSave(core::BaseForm& form)
{
    if (!MayReplaceDataFile(form, QLatin1String(core::SettingsFileName)))
        return false;
    const QString renamable = CheckText(form.ConfigForm.RenameAct_ck);
    const QString addActive = CheckText(form.ConfigForm.AddActive_ck);
    // Closed before start-up ended, no page is shown yet: the page to be
    // shown stays the one to show next time.
    const QString shownPage =
        QString::number(form.StartingUp ? core::ValInt16(form.PageBack.Tag) : core::GetCurrentPage(form));
    const core::SettingRecord records[core::SettingRecordCount] = {
        {QStringLiteral("mainpanel.left"), QString::number(std::lrint(form.MainPanel.Left()))},
        {QStringLiteral("ziplines"), config::GetSlidersText(form)},
        {QStringLiteral("Border Widths"), QStringLiteral("%1,%2").arg(form.MPEdgeWidth).arg(form.BoxEdgeWidth)},
        {QStringLiteral("ReDraw Box"), QString::number(form.ReDrawBoxx)},
        {QStringLiteral("Renamable"), renamable},
        {QStringLiteral("MPcvis"), renamable},
        {QStringLiteral("MParrows"), shownPage},
        {QStringLiteral("AddActiveToPage"), addActive},
        {QStringLiteral("BoxxAreaGap"), addActive},
        {QStringLiteral("ZipDblClicks"),
         QStringList{form.zipT.Tag, form.zipR.Tag, form.zipB.Tag, form.zipL.Tag}.join(u'|')},
        {QStringLiteral("Colors"), CheckText(form.ConfigForm.Colors_ck)},
    };
    core::RecordWriter writer(SettingsPath(), core::SettingRecordLength);
    for (const core::SettingRecord& record : records)
        writer.append(EncodeSettingRecord(record));
    if (!writer.commit()) {
        form.app().env().prompt->MsgBox(QStringLiteral("Error in SettingsSave: ") + writer.errorString(),
                                        forms::vbExclamation);
        return false;
    }
    return true;
}

} // namespace lifecycle
