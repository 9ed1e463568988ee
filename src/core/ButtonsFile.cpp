/*
 * Writes the buttons to fixed-length records and builds them again at start-up. A save walks the
 * indexes upwards and replaces the file through a writer that commits at the end. A load reads the
 * file into memory once, checks each record, creates the page a record needs and builds its
 * button. Strip members wait in the template tray and are placed in a second pass, because their
 * strip may come later in the file. Each button keeps its saved index, since strip members name
 * their strip by it.
 */
#include "core/ButtonsFile.h"

#include "core/BaseForm.h"
#include "core/DamagedFiles.h"
#include "core/DataDirectory.h"
#include "core/FileExistence.h"
#include "core/Geometry.h"
#include "core/RecordFile.h"
#include "core/SplashForm.h"
#include "forms/App.h"
#include "forms/RuntimeError.h"

#include "buttons/ActiveButtons.h"
#include "buttons/ButtonLayout.h"
#include "buttons/ButtonModel.h"
#include "buttons/FancyButtons.h"
#include "buttons/Nicknames.h"
#include "buttons/StripPlacement.h"
#include "pages/PageCreation.h"
#include "pages/PageMarkers.h"
#include "pages/PageOrder.h"
#include "platform/DesktopWindows.h"
#include "window/StackHeights.h"
#include "window/TrayWidths.h"
#include "window/Window.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace core {

namespace {

QString ButtonsPath() { return PMDirectory() + QLatin1String(ButtonsFileName); }

bool IsStackCode(const QString& code) { return code == u"AA" || code == u"AS" || code == u"BS"; }

// A stored item whose target is gone is dropped here; it is not saved again.
bool PassesLoadRule(BaseForm& form, const ButtRecord& record)
{
    // Class 0 with a kind other than "page" needs the file its kind names; a page marker is saved
    // as class 0 too but names no file.
    const QString kind = record.kind.trimmed();
    return record.cls > 0 || kind == u"page" || DoesFileExist(*form.os().files, kind);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qsizetype ButtonRecordCount(const QByteArray& contents, SkippedRecords& skipped)
{
    // Index 0 ends the list. ButtonsSave numbers from 1, so none of its button records can be
    // taken for the end.
    return RecordsBeforeEnd(
        contents, ButtRecordLength, [](const RecordBuffer& r) { return DecodeButtRecord(r).index == 0; }, skipped);
}

// n counts from 1: record 3 starts at byte 2 * ButtRecordLength. The slice must lie inside
// contents, so n may not pass the count ButtonRecordCount gave.
ButtRecord RecordAt(const QByteArray& contents, qsizetype n)
{
    return DecodeButtRecord(
        RecordBuffer(QByteArrayView(contents).sliced((n - 1) * ButtRecordLength, ButtRecordLength), ButtRecordLength));
}

// A strip member that cannot go into its strip would be lost at the next
// restart: it goes to the Stored Section instead.
void MoveMemberToStoredSection(BaseForm& form, int bidx)
{
    form.ButtTray[bidx].setContainer(form.AllStoredTray);
    buttons::SetButtonType(form, bidx);
    // ButtonsLoad leaves strip members out of the chains, so this is the member's first entry; the
    // chain writer itself does not look for an existing one.
    buttons::AddtoButtonChain(form, bidx, QStringLiteral("BUTTONSLOAD"));
    window::SetMaxHContainer(form, bidx, false);
    window::SetMaxWMain(form, bidx);
    buttons::ShowButtonParts(form, bidx);
}

// Members are given by record number; each record is decoded again for its strip and its Left.
void LoadStripButtons(BaseForm& form, const QByteArray& contents, const std::vector<qsizetype>& members,
                      SkippedRecords& skipped)
{
    // A member goes to the Left its record holds: no grab offset, which the
    // simulated divider drags of start-up leave behind.
    form.MouseDownX = 0;
    for (const qsizetype n : members) {
        const ButtRecord record = RecordAt(contents, n);
        const int strip = record.containerIndex;
        // Element 0 is the template every new strip is copied from.
        if (strip < 1 || !form.ButtStrip.exists(strip) || strip == record.index) {
            form.app().env().prompt->MsgBox(ErrorOopsey() + QStringLiteral(": Button Strip not found. Its button "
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

} // namespace

bool ButtonsSave(BaseForm& form)
{
    if (!KeepDamagedOriginal(form, QLatin1String(ButtonsFileName)))
        return false;
    RecordWriter writer(ButtonsPath(), ButtRecordLength);
    bool ok = writer.open();
    // Gaps in the index range are skipped, not closed: a saved index must stay the same, as the
    // containerIndex of a strip member refers to it.
    for (int i = 1; ok && i <= form.MaxBidx; ++i) {
        if (!form.ButtTray.exists(i))
            continue;
        ButtRecord record;
        record.index = i;
        record.cls = buttons::GetButtonSaveType(form, i);
        record.nickname = buttons::GetButtonNick(form, i);
        record.text = buttons::GetButtonSaveText(form, i);
        record.kind = buttons::GetButtonKind(form, i);
        // One field serves two axes: the Left of a strip member, the Top of any other button. The
        // load hands it to PlaceInButtonStrip or to setTop.
        record.position = buttons::GetButtonTop(form, i);
        record.pageName = buttons::GetButtonPageName(form, i);
        record.containerCode = buttons::GetButtonContainerCode(form, i);
        record.containerIndex = buttons::GetButtonContainerIndex(form, i);
        // Blanking comes after the fields are filled; page name and container stay, as the load
        // creates the page from them.
        if (buttons::IsPageMarkerButton(form, i))
            BlankPageButtonFields(record);
        writer.append(EncodeButtRecord(record));
    }
    if (!ok || !writer.commit()) {
        form.app().env().prompt->MsgBox(QStringLiteral("Error in ButtonsSave: ") + writer.errorString(),
                                        forms::vbExclamation);
        return false;
    }
    ButtonsCheck(form);
    return true;
}

void ButtonsCheck(BaseForm& form)
{
    if (!QFileInfo::exists(ButtonsPath()))
        return;
    form.WorkPageCidx = -1;
    // The count is for the splash: after the saves of a running program,
    // which come with every change of the window list, nobody reads it.
    if (!form.StartUp)
        return;
    SplashStatus(form, QStringLiteral("Checking buttons..."));
    SkippedRecords ignored;
    // One more than the records before the end: 40 records give 41, and an empty file gives 1.
    const qsizetype total = ButtonRecordCount(ReadAll(ButtonsPath()), ignored) + 1;
    form.StartUp->Buttons_total.Tag = QString::number(total);
    SplashCount(form, false, 0);
}

void ButtonsLoad(BaseForm& form)
{
    const double newPageWidth = window::GetTextWidth(form, QStringLiteral("(Add a New Page)"));
    form.PageNameMaxW = form.PageNameMaxW2 = int(newPageWidth);
    EnsureHtmIconFile();
    if (!QFileInfo::exists(ButtonsPath()))
        return;
    if (form.StartUp)
        form.StartUp->SetCaptionVis(2);
    const QByteArray contents = ReadAll(ButtonsPath());
    SkippedRecords skipped{QLatin1String(ButtonsFileName), {}};
    const qsizetype count = ButtonRecordCount(contents, skipped);
    form.WorkPageCidx = -1;
    // Collected here and written to form.MaxBidx after the loop. NewBidx takes the last button
    // instead: from MaxBidx 0, the indexes 5, 9, 3 give MaxBidx 9 and NewBidx 3.
    int highest = form.MaxBidx;
    std::vector<qsizetype> stripMembers;

    for (qsizetype n = 1; n <= count; ++n) {
        ButtRecord record = RecordAt(contents, n);
        SplashCount(form, false, n);
        if (const QString damage = ButtRecordDamage(record); !damage.isEmpty()) {
            skipped.add(n, damage);
            continue;
        }
        if (record.containerIndex > MaxFamilyIndex) {
            skipped.add(n, QStringLiteral("container index %1 out of range").arg(record.containerIndex));
            continue;
        }
        if (form.ButtTray.exists(record.index)) {
            skipped.add(n, QStringLiteral("index %1 used twice").arg(record.index));
            continue;
        }
        if (!ValidButtonRecord(form, record))
            continue;
        const QString code = record.containerCode.trimmed();
        // Creates the page on its first record, ahead of PassesLoadRule, so a page stays even if
        // that item's file is gone. ValidButtonRecord must run earlier: it refuses a page marker
        // whose tray exists, and after this step the marker's own tray would.
        if (!IsStackCode(code) && form.WorkPageCidx != record.containerIndex && record.containerIndex != 0 &&
            !form.SidePanelTray.exists(record.containerIndex))
            pages::AddLoadedPage(form, {record.containerIndex, record.containerCode, record.pageName});
        if (!PassesLoadRule(form, record))
            continue;

        LoadButtonFromRecord(form, record);
        const int i = record.index;
        // Its container is still the template tray, so measuring waits until it is placed.
        if (code == u"BS") {
            stripMembers.push_back(n);
        } else {
            window::SetMaxHContainer(form, i, false);
            const QString tray = buttons::GetButtonContainerName(form, i);
            if (tray == u"AllStoredTray" || tray == u"AllActiveTray")
                window::SetMaxWMain(form, i);
            else
                window::SetMaxWComp(form, i);
        }
        buttons::MarkDupeActive(form, i);
        if (code != u"BS")
            buttons::AddtoButtonChain(form, i, QStringLiteral("BUTTONSLOAD"));
        form.NewBidx = i;
        highest = std::max(highest, i);
    }

    form.MaxBidx = highest;
    pages::SetPageMenuHeightAfterLoad(form);
    SplashStatus(form, QStringLiteral("Arranging buttons..."));
    // MaxBidx is already raised here, and the report comes last because placing strip members can
    // add to skipped.
    LoadStripButtons(form, contents, stripMembers, skipped);
    pages::RecreateDefaultPageButtons(form);
    ReportSkippedRecords(form, skipped);
}

bool ValidButtonRecord(const BaseForm& form, const ButtRecord& record)
{
    const QString code = record.containerCode.trimmed();
    const QString kind = record.kind.trimmed();
    if (code == u"AA" && record.cls == 10 && !buttons::IsGrouperKind(kind))
        return false;
    if (kind == u"page" && form.SidePanelTray.exists(record.containerIndex))
        return false;
    return record.index > 0 && ValidButtonLocation(record.containerIndex, record.containerCode) &&
           ValidButtType(record.cls);
}

void LoadButtonFromRecord(BaseForm& form, ButtRecord& record)
{
    // Goes first, as the kind is copied to the icon's Tag and used for the icon below.
    FixLegacyFancyKind(record);
    const int i = record.index;
    buttons::LoadButton(form, i, record.cls, record.nickname.trimmed());
    form.ButtIcon[i].Tag = record.kind;
    SetLoadedButtonContainer(form, record);
    buttons::SetButtonType(form, i);
    // Set after the container, whose coordinates it is in. A strip member gets its Left here as a
    // Top for the time being; PlaceInButtonStrip is given the value again.
    form.ButtTray[i].setTop(record.position);
    buttons::SetButtonFullname(form, i, record.text.trimmed());

    platform::Files& files = *form.os().files;
    // A class 25 button keeps its target in the text, the others in the kind.
    const QString target = record.cls == 25 ? record.text.trimmed() : record.kind;
    // The saved nickname may end in a mark from an earlier run. It is taken off and judged afresh,
    // so marks do not pile up and one goes when its target is back.
    buttons::SetButtonNickname(form, i,
                               ClearNotAvailableSuffix(files, record.text.trimmed(), record.nickname) +
                                   NotAvailableSuffix(files, target, record.nickname));
    if (record.cls == 1 || record.cls == 11)
        buttons::SetActiveIconAndInfo(form, platform::windowIdFromText(record.kind).value_or(0), i);
    else if (record.cls == 0)
        buttons::SetStoredIcon(form, record.kind, i);

    buttons::SetButtonFancy(form, i);
    buttons::SetTextBlockText(form, i, record.text);
    if (forms::ComboBox* command = form.CommandRunner.find(i))
        command->setText(record.text.trimmed());
    buttons::ShowButtonParts(form, i);
}

void SetLoadedButtonContainer(BaseForm& form, const ButtRecord& record)
{
    const QString code = record.containerCode.trimmed();
    forms::PictureBox& tray = form.ButtTray[record.index];
    if (code == u"AS" || code == u"AA") {
        tray.setContainer(code == u"AS" ? form.AllStoredTray : form.AllActiveTray);
        form.ButtIcon[record.index].AutoRedraw = true;
    } else if (code == u"BS") {
        tray.setContainer(form.SidePanelTray[0]);
    } else {
        // A page's tray must exist by now; ButtonsLoad has AddLoadedPage create it first.
        tray.setContainer(form.SidePanelTray[record.containerIndex]);
    }
}

void FixLegacyFancyKind(ButtRecord& record)
{
    const QString legacy = QStringLiteral("Editible Title Bar");
    // Both fields are compared whole, without trimming, and either one is enough; the text itself
    // is left as it was.
    if (record.kind == legacy || record.text == legacy)
        record.kind = QStringLiteral("Editable Group Title");
}

void BlankPageButtonFields(ButtRecord& record)
{
    record.nickname.clear();
    record.text.clear();
    record.cls = 0;
}

} // namespace core
