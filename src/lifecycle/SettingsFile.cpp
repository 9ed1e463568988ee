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
#include "forms/Units.h"
#include "lifecycle/UnreadableFiles.h"

#include "config/Config.h"
#include "pages/Pages.h"
#include "window/Window.h"

#include <QWidget>

#include <cmath>
#include <iterator>
#include <optional>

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

// One record of the settings file: its place, its key, how its value is
// applied on load and how it is worked out on save. A record that no reader
// uses keeps its place with no reader.
struct SettingRow {
    int number;
    const char* key;
    void (*read)(core::BaseForm& form, const QString& value);
    QString (*write)(core::BaseForm& form);
};

void ReadZipLines(core::BaseForm& form, const QString& value)
{
    config::SetSliders(form, value.trimmed());
    window::ApplyZipLines(form);
}

void ReadBorderWidths(core::BaseForm& form, const QString& widths)
{
    form.MPEdgeWidth = EdgePixels(core::ReturnString(widths, QString(), 0, QStringLiteral(",")));
    form.BoxEdgeWidth = EdgePixels(widths.section(u',', 1, 1));
    form.ConfigForm.MPEdgeWidth_in.setText(QString::number(form.MPEdgeWidth));
    form.ConfigForm.BoxEdgeWidth_in.setText(QString::number(form.BoxEdgeWidth));
    form.BoxxArea[0].setLeft(form.MPEdgeWidth * form.app().env().screen->TwipsPerPixelX());
}

void ReadZipDblClicks(core::BaseForm& form, const QString& value)
{
    const QStringList zips = value.split(u'|');
    const auto zip = [&zips](int i) { return ZipTag(zips.value(i)); };
    form.zipT.Tag = zip(0);
    form.zipR.Tag = zip(1);
    form.zipB.Tag = zip(2);
    form.zipL.Tag = zip(3);
    for (core::ZipLineForm* line : {&form.zipT, &form.zipR, &form.zipB, &form.zipL})
        line->TagKind.clear();
}

// The split as put after the split shown, behind a 0 mark.
QString SplitAsPutText(const window::SplitAsPut& put)
{
    return QStringLiteral(",0,%1,%2,%3")
        .arg(std::lrint(put.mainPanelLeft))
        .arg(std::lrint(put.buttonSection))
        .arg(std::lrint(put.mainPanelKeeps));
}

// The split as put from a saved value's items, when it holds one that reads.
std::optional<window::SplitAsPut> ReadSplitAsPut(const QStringList& numbers)
{
    if (numbers.size() < 11 || core::Val(numbers[7]) != 0)
        return std::nullopt;
    const window::SplitAsPut put{core::Val(numbers[8]), core::Val(numbers[9]), core::Val(numbers[10])};
    for (const double v : {put.mainPanelLeft, put.buttonSection, put.mainPanelKeeps})
        if (!std::isfinite(v))
            return std::nullopt;
    if (put.mainPanelLeft <= 0 || put.buttonSection <= 0 || put.mainPanelKeeps < 0)
        return std::nullopt;
    return put;
}

// "mainpanel.left": the MainPanel's left, then the window's state and the
// rectangle of its inside when it is normal, which the first layout gives
// back, then the Button Section's width, then the mark of an area that
// filled the window (window::GetFullFormMark: 1 the Button Section, 2 the
// MainPanel, 3 the Box Section). Where the window had fitted the split the
// user left, the mark is 0 and the split as put follows (window::SplitAsPut:
// the MainPanel's left and the Button Section's width as put, the MainPanel
// width a smaller window keeps). The left, that width, the mark and the
// split as put are the split of the page shown, kept in the MainPanel's Tag
// until start-up gives it back to that page. A value of the left alone, as
// older files hold, keeps the window where the first layout puts it and
// gives the page the widths it needs; so does a split without a mark whose
// left or Button Section width is 0, which only a filled window leaves.
void ReadWindowPlace(core::BaseForm& form, const QString& value)
{
    const QStringList numbers = value.split(u',');
    if (numbers.size() < 6)
        return;
    core::FormState::WindowPlace place;
    place.state = int(core::Val(numbers[1])) == forms::vbMaximized ? forms::vbMaximized : forms::vbNormal;
    place.left = core::Val(numbers[2]);
    place.top = core::Val(numbers[3]);
    place.width = core::Val(numbers[4]);
    place.height = core::Val(numbers[5]);
    for (const double v : {place.left, place.top, place.width, place.height})
        if (!std::isfinite(v))
            return;
    if (place.width > 0 && place.height > 0)
        form.SavedWindowPlace = place;
    if (numbers.size() < 7)
        return;
    const double mainPanelLeft = core::Val(numbers[0]), buttonSection = core::Val(numbers[6]);
    const double mark = numbers.size() > 7 ? core::Val(numbers[7]) : 0;
    const bool filled = mark == 1 || mark == 2 || mark == 3;
    const std::optional<window::SplitAsPut> put = filled ? std::nullopt : ReadSplitAsPut(numbers);
    if (std::isfinite(mainPanelLeft) && std::isfinite(buttonSection) &&
        (filled ? mainPanelLeft >= 0 && buttonSection >= 0 : mainPanelLeft > 0 && buttonSection > 0))
        form.MainPanel.Tag = QStringLiteral("%1,%2%3")
                                 .arg(std::lrint(mainPanelLeft))
                                 .arg(std::lrint(buttonSection))
                                 .arg(filled ? QStringLiteral(",%1").arg(int(mark))
                                      : put  ? SplitAsPutText(*put)
                                             : QString());
}

// The window's inside when it is normal, in screen twips: given to the
// window before it is first shown, when its frame is not known yet, it makes
// the same window again.
QRectF NormalClientRect(const core::BaseForm& form)
{
    const QWidget* widget = form.clientWidget();
    const QRect normal = widget && form.WindowState() != forms::vbNormal ? widget->normalGeometry() : QRect();
    if (!normal.isEmpty())
        return QRectF(forms::pixelsToTwips(normal.left()), forms::pixelsToTwips(normal.top()),
                      forms::pixelsToTwips(normal.width()), forms::pixelsToTwips(normal.height()));
    const QMargins frame = form.frameMargins();
    return QRectF(form.Left() + forms::pixelsToTwips(frame.left()), form.Top() + forms::pixelsToTwips(frame.top()),
                  form.Width() - forms::pixelsToTwips(frame.left() + frame.right()),
                  form.Height() - forms::pixelsToTwips(frame.top() + frame.bottom()));
}

// ",mark" of the area that fills the window, or ",0," and the split the
// user left where the window has fitted it, or nothing.
QString FullFormMarkText(const core::BaseForm& form, double normalWidth)
{
    if (const int mark = window::GetFullFormMark(form))
        return QStringLiteral(",%1").arg(mark);
    const std::optional<window::SplitAsPut> put = window::GetSplitAsPutWhenFitted(form, normalWidth);
    return put ? SplitAsPutText(*put) : QString();
}

// A minimised window comes back normal. Closed before start-up ended, no
// page was laid out for the user yet: the split still to be given back is
// kept, and without one none is written.
QString WindowPlaceText(core::BaseForm& form)
{
    const QRectF normal = NormalClientRect(form);
    const QString split = form.StartingUp ? form.MainPanel.Tag
                                          : QStringLiteral("%1,%2%3")
                                                .arg(std::lrint(form.MainPanel.Left()))
                                                .arg(std::lrint(form.SidePanelTray_tray.Width()))
                                                .arg(FullFormMarkText(form, double(std::lrint(normal.width()))));
    return QStringLiteral("%1,%2,%3,%4,%5,%6%7")
        .arg(split.isEmpty() ? std::lrint(form.MainPanel.Left()) : std::lrint(core::Val(split)))
        .arg(form.WindowState() == forms::vbMaximized ? forms::vbMaximized : forms::vbNormal)
        .arg(std::lrint(normal.left()))
        .arg(std::lrint(normal.top()))
        .arg(std::lrint(normal.width()))
        .arg(std::lrint(normal.height()))
        .arg(split.isEmpty() ? QString() : QStringLiteral(",") + split.section(u',', 1));
}

QString RenamableText(core::BaseForm& form) { return CheckText(form.ConfigForm.RenameAct_ck); }
QString AddActiveText(core::BaseForm& form) { return CheckText(form.ConfigForm.AddActive_ck); }

// Closed before start-up ended, no page is shown yet: the page to be shown
// stays the one to show next time.
QString ShownPageText(core::BaseForm& form)
{
    return QString::number(form.StartingUp ? core::ValInt16(form.PageBack.Tag) : core::GetCurrentPage(form));
}

// The file in its order. "MPcvis" and "BoxxAreaGap" repeat the record
// before them.
constexpr SettingRow Settings[] = {
    {1, "mainpanel.left", ReadWindowPlace, WindowPlaceText},
    {2, "ziplines", ReadZipLines, [](core::BaseForm& form) { return config::GetSlidersText(form); }},
    {3, "Border Widths", ReadBorderWidths,
     [](core::BaseForm& form) { return QStringLiteral("%1,%2").arg(form.MPEdgeWidth).arg(form.BoxEdgeWidth); }},
    {4, "ReDraw Box",
     [](core::BaseForm& form, const QString& value) {
         form.ReDrawBoxx = CheckValue(value);
         form.ConfigForm.ReDrawBoxxC.setValue(form.ReDrawBoxx);
     },
     [](core::BaseForm& form) { return QString::number(form.ReDrawBoxx); }},
    {5, "Renamable",
     [](core::BaseForm& form, const QString& value) { form.ConfigForm.RenameAct_ck.setValue(CheckValue(value)); },
     RenamableText},
    {6, "MPcvis", nullptr, RenamableText},
    {7, "MParrows",
     [](core::BaseForm& form, const QString& value) {
         form.PageBack.Tag = QString::number(int(core::GetSafeValue(core::Val(value), 0, core::MaxFamilyIndex)));
     },
     ShownPageText},
    {8, "AddActiveToPage",
     [](core::BaseForm& form, const QString& value) { form.ConfigForm.AddActive_ck.setValue(CheckValue(value)); },
     AddActiveText},
    {9, "BoxxAreaGap", nullptr, AddActiveText},
    {10, "ZipDblClicks", ReadZipDblClicks,
     [](core::BaseForm& form) {
         return QStringList{form.zipT.Tag, form.zipR.Tag, form.zipB.Tag, form.zipL.Tag}.join(u'|');
     }},
    {11, "Colors",
     [](core::BaseForm& form, const QString& value) { form.ConfigForm.Colors_ck.setValue(CheckValue(value)); },
     [](core::BaseForm& form) { return CheckText(form.ConfigForm.Colors_ck); }},
};

constexpr bool NumberedInOrder()
{
    for (int i = 0; i < int(std::size(Settings)); ++i)
        if (Settings[i].number != i + 1)
            return false;
    return true;
}
static_assert(std::size(Settings) == core::SettingRecordCount, "one row per record of the settings file");
static_assert(NumberedInOrder(), "the rows are the records in the file's order");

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
    for (const SettingRow& row : Settings)
        if (row.read)
            row.read(form, DecodeSettingRecord(reader.record(row.number)).value);
}

std::optional<core::RecordWriter> SettingsRecords(core::BaseForm& form)
{
    if (!MayReplaceDataFile(form, QLatin1String(core::SettingsFileName)))
        return std::nullopt;
    core::RecordWriter writer(SettingsPath(), core::SettingRecordLength);
    for (const SettingRow& row : Settings)
        core::EncodeSettingRecord({QLatin1String(row.key), row.write(form)}, writer.append());
    return writer;
}

bool SettingsWritten(core::BaseForm& form, const core::RecordWriter& writer, bool written)
{
    if (!written)
        form.app().env().prompt->MsgBox(QStringLiteral("Error in SettingsSave: ") + writer.errorString(),
                                        forms::vbExclamation);
    return written;
}

bool SettingsSave(core::BaseForm& form)
{
    std::optional<core::RecordWriter> writer = SettingsRecords(form);
    return writer && SettingsWritten(form, *writer, writer->commit(form.SettingsWritten));
}

} // namespace lifecycle
