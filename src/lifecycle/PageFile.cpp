/*
 * Writes one page with its buttons and boxes to a file of fixed-length records, and builds a new
 * page from such a file. The export walks the page with two ActionLoop verbs; the records gather
 * in form.PageFileRecords and go to the writer together. The import reads and checks the file,
 * creates the page, then adds boxes, buttons and strip members in that order, because each step
 * needs the new indexes made by the one before. What cannot come along is counted, not treated as
 * a failure.
 */
#include "lifecycle/Lifecycle.h"

#include "lifecycle/BoxxesFile.h"
#include "lifecycle/ButtonsFile.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/DataDirectory.h"
#include "core/IndexAllocation.h"
#include "core/NumberText.h"
#include "core/PageLookup.h"
#include "core/PageRecord.h"
#include "core/RecordFile.h"
#include "engine/Engine.h"
#include "pages/Pages.h"
#include "platform/WholeFiles.h"
#include "window/Window.h"

#include "forms/App.h"
#include "forms/Environment.h"

#include <QDir>
#include <QFileInfo>

#include <map>
#include <vector>

namespace lifecycle {

namespace {

const QString Title = QStringLiteral("Pendrowmack");

int Say(core::BaseForm& form, const QString& text, int style = forms::vbOKOnly | forms::vbExclamation,
        const QString& title = Title)
{
    return form.app().env().prompt->MsgBox(text, style, title);
}

// Where the export goes: a folder gets the default file name inside it.
QString ExportTarget(core::BaseForm& form, const QString& path)
{
    // An empty result means the user has already been told why, so PageSave just stops.
    const QFileInfo info(path.trimmed());
    if (path.trimmed().isEmpty()) {
        Say(form, QStringLiteral("Invalid path or file name"));
        return {};
    }
    if (info.isDir())
        return QDir(info.absoluteFilePath()).filePath(QLatin1String(core::DefaultPageFileName));
    // The file itself need not exist yet, but its folder must, since none is created.
    if (!info.absoluteDir().exists()) {
        Say(form, QStringLiteral("Path not found"));
        return {};
    }
    return info.absoluteFilePath();
}

// A box button refers to a box of its own page, a page button to the page
// exported: anything else would point at nothing once imported.
bool CanExportButton(core::BaseForm& form, int bidx)
{
    bool allowed = true;
    if (core::IsBoxxButton(form, bidx)) {
        // A box button keeps the index of its box as text in the icon's Tag. If the box is gone,
        // or its container is not a control, page stays null and the button is refused like one
        // that points to another page.
        const forms::PictureBox* box = form.Boxx.find(core::ValInt16(form.ButtIcon[bidx].Tag));
        const auto* page = box ? dynamic_cast<const forms::Control*>(box->container()) : nullptr;
        if (!page || page->Index() != core::GetButtonPageIndex(form, bidx)) {
            Say(form, QStringLiteral("Can't save one of the box buttons because it refers to a box on another page."));
            allowed = false;
        }
    }
    if (core::IsPageButton(form, bidx) && core::ValInt16(form.ButtIcon[bidx].Tag) != core::GetCurrentPage(form)) {
        Say(form, QStringLiteral("Can't save one of the page buttons. Only page buttons that refer to the current "
                                 "page can be saved."));
        allowed = false;
    }
    return allowed;
}

// A web link's placeholder icon file lives in each installation's own data folder.
QString RerootHtmIconPath(const QString& kind)
{
    // The path in the file comes from the installation that exported it. Only the file name at its
    // end is compared, and the folder in front is replaced by the local one.
    if (kind.trimmed().endsWith(QLatin1String(core::HtmIconFileName)))
        return core::PMDirectory() + QLatin1String(core::HtmIconFileName);
    return kind;
}

bool IsBoxxButtonClass(int cls) { return cls == 15 || cls == 151; }
bool IsPageButtonClass(int cls) { return cls == 20 || cls == 201; }

// The state of one import. The two maps lead from the indexes in the file to the fresh ones given
// here; they are filled as boxes and buttons are made and read by repoint. A reference that is not
// in its map did not come along, or has not been added yet.
struct Import {
    core::BaseForm& form;
    int cidx;
    QString pageName;
    std::map<int, int> newLidx; // by old lidx
    std::map<int, int> newBidx; // by old bidx
    // A loaded strip member that still waits in the template tray; strip is already the new index.
    struct Member {
        int bidx;
        int strip;
        double left;
    };
    std::vector<Member> members;
    int leftOut = 0;

    void addBoxx(const core::PageRecord& record)
    {
        const core::BoxxRecord& box = record.boxx;
        const QString root = box.root.trimmed();
        // An index of 0 stands for an invalid folder name or no free index. The test below then
        // stops before LoadBoxx, and the box is left out just as when LoadBoxx itself refuses it.
        const int lidx = IsValidBoxxName(form, root) ? core::NextAvl(form.Boxx, form.MaxBoxxIdx) : 0;
        if (lidx == 0 || !boxes::LoadBoxx(form, {lidx, cidx, box.left, box.top, box.width, box.height, box.oldTop,
                                                 box.oldHeight, root, box.filter.trimmed(), 0, box.folderPartLeft()})) {
            ++leftOut;
            return;
        }
        form.NewBoxxIdx = lidx;
        // Entered only for a box that was really made, so buttons of a box left out are left out
        // too.
        newLidx[record.oldIndex] = lidx;
    }

    // The record pointed at this page's own buttons, boxes and place; false
    // when what it points at did not come along.
    bool repoint(core::ButtRecord& button)
    {
        const bool member = button.containerCode.trimmed() == u"BS";
        if (member) {
            // A member names its strip by button index. If strip 14 of the file became button 52
            // here, container index 14 turns into 52. The strip must have been added before its
            // members, or they are left out.
            const auto strip = newBidx.find(button.containerIndex);
            if (strip == newBidx.end())
                return false;
            button.containerIndex = strip->second;
            button.pageName.clear();
        } else {
            button.containerIndex = cidx;
            button.containerCode = form.PageMenuItem[cidx].Tag;
            button.pageName = pageName;
        }
        if (IsBoxxButtonClass(button.cls)) {
            // The box index is text in kind, so it is read as a number, looked up and written back
            // as text.
            const auto box = newLidx.find(core::ValInt16(button.kind.trimmed()));
            if (box == newLidx.end())
                return false;
            button.kind = QString::number(box->second);
        } else if (IsPageButtonClass(button.cls)) {
            // The export lets through only page buttons that refer to the page itself, so the new
            // page is the right target without a lookup.
            button.kind = QString::number(cidx);
        } else {
            button.kind = RerootHtmIconPath(button.kind);
        }
        return true;
    }

    void addButton(const core::PageRecord& record)
    {
        // A copy, because repoint changes the button and may stop halfway.
        core::ButtRecord button = record.button;
        // The new page has its own marker already.
        if (button.cls == 0 && button.kind.trimmed() == u"page")
            return;
        // The missing file is tested first, so repoint runs only for a button whose item is here.
        // It must succeed before an index is taken and anything is built.
        if (IsMissingStoredItem(form, button) || !repoint(button)) {
            ++leftOut;
            return;
        }
        const int bidx = core::NextAvl(form.ButtTray, form.MaxBidx);
        if (bidx == 0) {
            ++leftOut;
            return;
        }
        button.index = bidx;
        LoadButtonFromRecord(form, button);
        form.NewBidx = bidx;
        // Done for each button loaded, since any of them may turn out to be a strip that later
        // records name as their container.
        newBidx[record.oldIndex] = bidx;
        if (button.containerCode.trimmed() == u"BS") {
            // For a member, position is its Left in the strip. Size limits and the button chain
            // are for buttons that stand on the page itself.
            members.push_back({bidx, button.containerIndex, button.position});
            return;
        }
        window::SetMaxHContainer(form, bidx, false);
        window::SetMaxWComp(form, bidx);
        core::AddtoButtonChain(form, bidx, QStringLiteral("BUTTONSLOAD"));
    }

    void placeMembers()
    {
        // PlaceInButtonStrip would otherwise count in a grab offset left from an earlier drag, and
        // members would miss their recorded places.
        form.MouseDownX = 0;
        for (const Member& m : members)
            buttons::PlaceInButtonStrip(form, form.ButtTray[m.bidx], m.strip, m.left);
    }
};

} // namespace

void AddPageButtonRecord(core::BaseForm& form, int bidx)
{
    // A refused button has been reported by then; it is left out and the export goes on with the
    // others.
    if (!CanExportButton(form, bidx))
        return;
    core::PageRecord record;
    record.oldIndex = bidx;
    record.button = SavedButtonRecord(form, bidx);
    form.PageFileRecords.append(core::EncodePageRecord(record).bytes());
}

void AddPageBoxxRecord(core::BaseForm& form, int lidx)
{
    // Boxes of a transient kind are not exported. The Tag is read as a number to get the kind.
    if (!form.Boxx.exists(lidx) || IsTransientKind(int(core::Val(form.Boxx[lidx].Tag))))
        return;
    core::PageRecord record;
    record.type = core::PageRecord::Type::Boxx;
    record.oldIndex = lidx;
    record.boxx = SavedBoxxRecord(form, lidx);
    form.PageFileRecords.append(core::EncodePageRecord(record).bytes());
}

void PageSave(core::BaseForm& form, const QString& path)
{
    const QString target = ExportTarget(form, path);
    if (target.isEmpty())
        return;
    if (QFileInfo::exists(target) && Say(form, u'"' + target + QStringLiteral("\" already exists, overwrite? "),
                                         forms::vbOKCancel, QStringLiteral("*Overwrite Warning*")) != forms::vbOK)
        return;
    const int page = core::GetCurrentPage(form);
    // The list lives on the form because the verbs run through ActionLoop and have no writer at
    // hand. It is cleared before the walk, so that nothing from elsewhere gets into the file, and
    // again after use.
    form.PageFileRecords.clear();
    engine::ActionLoop(form, form.SidePanelTray[page].Tag, QStringLiteral("PAGEBUTTONSAVE"));
    engine::ActionLoop(form, form.BoxxArea[page].Tag, QStringLiteral("PAGEBOXXSAVE"));
    core::RecordWriter writer(target, core::PageRecordLength);
    for (const QByteArray& record : std::as_const(form.PageFileRecords))
        writer.append(core::RecordBuffer(record, core::PageRecordLength));
    form.PageFileRecords.clear();
    if (!writer.commit()) {
        Say(form, QStringLiteral("The page could not be saved:\n") + writer.errorString());
        return;
    }
    Say(form, u'"' + target + QStringLiteral("\" saved."), forms::vbOKOnly, QStringLiteral("File Saved!"));
}

void PageLoad(core::BaseForm& form, const QString& path)
{
    QString error;
    const std::optional<QByteArray> contents = platform::readRegularFile(path, &error);
    if (!contents) {
        Say(form, QStringLiteral("The page file \"%1\" could not be read: %2\nNo page was added.").arg(path, error));
        return;
    }
    const core::PageFileContents file = core::ReadPageFile(*contents);
    // Checked before CreatePageNamed, so a damaged file leaves the TaskBook untouched.
    if (!file.damage.isEmpty()) {
        Say(form, file.damage + QStringLiteral("\nNo page was added."));
        return;
    }
    // The name is taken from the first record and later written into each button that stands on
    // the page itself.
    const QString name = file.records.first().button.pageName.trimmed();
    const int cidx = pages::CreatePageNamed(form, name);
    if (cidx == 0) {
        Say(form, QStringLiteral("No page was added: the TaskBook holds as many pages as it can."));
        return;
    }
    Import import{form, cidx, name, {}, {}, {}, 0};
    // Two passes over the same records: a button may stand before its box in the file, and repoint
    // needs the box's new index by then.
    for (const core::PageRecord& record : file.records)
        if (record.type == core::PageRecord::Type::Boxx)
            import.addBoxx(record);
    for (const core::PageRecord& record : file.records)
        if (record.type == core::PageRecord::Type::Button)
            import.addButton(record);
    import.placeMembers();
    boxes::BoxxTitleReset(form);
    pages::MeasurePageNames(form);
    pages::ShowPage(form, cidx, true, false);
    pages::SetVisPageMenu(form, false);
    if (import.leftOut > 0)
        Say(form,
            QStringLiteral("%1 item(s) of the page file were left out: their files or folders are not on "
                           "this computer, or the box they open was not in the file.")
                .arg(import.leftOut),
            forms::vbOKOnly | forms::vbInformation);
}

} // namespace lifecycle
