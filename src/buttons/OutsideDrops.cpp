#include "buttons/OutsideDrops.h"

#include "boxes/Boxes.h"
#include "buttons/ButtonTop.h"
#include "buttons/Buttons.h"
#include "buttons/Nicknames.h"
#include "buttons/Stacking.h"
#include "buttons/WebPageTitle.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/DataDirectory.h"
#include "core/DataRecords.h"
#include "core/DropRefusal.h"
#include "core/FileExistence.h"
#include "core/RecordWidths.h"
#include "core/TextHelpers.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"
#include "forms/DataObject.h"
#include "forms/InputRouter.h"

#include <QFileInfo>

namespace buttons {

namespace {

using forms::Px;

bool IsWebAddress(const QString& text)
{
    return core::IsURL(text) || text.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

// A fresh stored button from the hidden template, in container.
int NewStoredButton(core::BaseForm& form, forms::Container& container, const QString& fullname, const QString& kind,
                    const QString& nickname)
{
    CloneButton(form, 0);
    const int b = form.NewBidx;
    form.ButtTray[b].Tag = QStringLiteral("0");
    form.ButtTray[b].setContainer(container);
    SetButtonType(form, b);
    // Named once it lies in its container, so the names fit the room there.
    form.ButtIcon[b].Tag = kind;
    SetButtonFullname(form, b, fullname);
    SetButtonNickname(form, b, nickname);
    return b;
}

// A path that cannot be found keeps its place as a button, named by its last
// part and marked as not available.
QString NicknameOfPath(core::BaseForm& form, const QString& path)
{
    platform::Files& files = *form.os().files;
    if (core::DoesFileExist(files, path))
        return core::GetShellDisplayName(files, path);
    return QFileInfo(path).fileName() + QLatin1String(core::NotAvailableText);
}

// A stored button for target at the drop point, drawn; 0 when the target is
// longer than a button keeps. The tray is tidied by the caller.
int PlaceStoredButton(core::BaseForm& form, forms::Container& container, const QString& target, const QString& kind,
                      const QString& nickname, double X, double Y, int p)
{
    if (!IsKeptWhole(form, target))
        return 0;
    const int b = NewStoredButton(form, container, target, kind, nickname);
    PlaceNewButton(form, b, container, X, Y, p);
    // A new button's index may have been another's: its site icon is not this one's.
    DeleteFavIcon(form, b);
    SetStoredIcon(form, kind, b);
    ShowButtonParts(form, b);
    return b;
}

QString WebLinkKind()
{
    core::EnsureHtmIconFile();
    return core::PMDirectory() + QLatin1String(core::HtmIconFileName);
}

// What a button keeps of dropped text: a web address as the browser takes it.
QString WebLinkTarget(const QString& text)
{
    if (!IsWebAddress(text) || core::IsURL(text))
        return text;
    return QStringLiteral("http://") + text;
}

// Any text becomes a web-link button below the drop point; only a web
// address is asked for its page's title.
int CreateWebLink(core::BaseForm& form, forms::Container& container, const QString& text, double X, double Y)
{
    if (!IsWebAddress(text))
        return PlaceStoredButton(form, container, text, WebLinkKind(), text.simplified(), X, Y, 0);
    const QString address = WebLinkTarget(text);
    if (!IsKeptWhole(form, address))
        return 0;
    return PlaceStoredButton(form, container, address, WebLinkKind(), GetWebPageTitle(form, address), X, Y, 0);
}

bool FitsAButton(const QString& item) { return core::RecordWidth::Fits(item, core::RecordWidth::Item); }

// Tells the user that no button was made for items, whose paths are longer
// than a button keeps; nothing for none.
void TellNotKept(core::BaseForm& form, const QStringList& items)
{
    if (items.isEmpty())
        return;
    // However many there are, one message: a box per path would hold the
    // window until each was answered.
    const QString text =
        items.size() == 1
            ? core::NothingMadeForLongPath(QStringLiteral("button"), items.first(), core::RecordWidth::Item)
            : QStringLiteral("No button was made for these %1 items:\n%2\n\nTheir paths are longer than the %3 bytes a "
                             "button keeps.")
                  // One pass: a "%" in a path is no place marker.
                  .arg(QString::number(items.size()), engine::ItemList(items, 3),
                       QString::number(core::RecordWidth::Item));
    form.app().env().prompt->MsgBox(text, forms::vbExclamation);
}

// What a drop of data from another program makes in container. The answer
// given while the drag is over the container and the drop itself both come
// from here, so that a drop the other program is told is taken makes this.
struct OutsideDrop {
    QString text;          // one web-link button
    QStringList paths;     // stored buttons; on a Box Section, the one path that becomes a box
    QStringList tooLong;   // dropped paths no button keeps whole, named at the drop
    qsizetype leftOut = 0; // dropped paths a Box Section makes no box for
    QString why;           // why nothing is made, when the reason is not plain

    bool makesSomething() const { return !text.isEmpty() || !paths.isEmpty(); }
};

OutsideDrop PlanOutsideDrop(core::BaseForm& form, const forms::Container& container, const forms::DataObject& data)
{
    OutsideDrop plan;
    const bool boxSection = container.Name() == u"BoxxArea";
    const QString tooLong = QStringLiteral(" A button keeps at most %1 bytes.").arg(core::RecordWidth::Item);
    if (data.GetFormat(forms::vbCFText)) {
        const QString text = data.GetData(forms::vbCFText).trimmed();
        // A Box Section holds boxes only.
        if (boxSection || text.isEmpty())
            return plan;
        if (FitsAButton(WebLinkTarget(text)))
            plan.text = text;
        else
            plan.why = tooLong;
    } else if (data.GetFormat(forms::vbCFFiles) && !data.Files().isEmpty()) {
        const QStringList& paths = data.Files();
        if (boxSection) {
            // One box, for the first item, and only when it is there and a
            // box keeps its path whole.
            if (!core::RecordWidth::Fits(paths.first(), core::RecordWidth::BoxRoot)) {
                plan.why = QStringLiteral(" A box keeps at most %1 bytes.").arg(core::RecordWidth::BoxRoot);
            } else if (core::DoesFileExist(*form.os().files, paths.first())) {
                plan.paths = QStringList{paths.first()};
                plan.leftOut = paths.size() - 1;
            }
        } else {
            for (const QString& path : paths)
                (FitsAButton(path) ? plan.paths : plan.tooLong).append(path);
            if (plan.paths.isEmpty()) {
                plan.tooLong.clear();
                plan.why = tooLong;
            }
        }
    }
    return plan;
}

} // namespace

bool IsKeptWhole(core::BaseForm& form, const QString& item)
{
    if (FitsAButton(item))
        return true;
    TellNotKept(form, {item});
    return false;
}

void CreateStoredButtonAt(core::BaseForm& form, forms::Container& container, const QString& target, double X, double Y)
{
    if (!IsKeptWhole(form, target))
        return;
    const bool web = core::IsURL(target);
    const QString kind = web ? WebLinkKind() : target;
    const QString nickname = web ? GetWebPageTitle(form, target) : NicknameOfPath(form, target);
    if (PlaceStoredButton(form, container, target, kind, nickname, X, Y, 0) != 0)
        ReorgTrayAfterOLEDrop(form, container);
}

void PlaceNewButton(core::BaseForm& form, int b, forms::Container& container, double X, double Y, int p)
{
    forms::PictureBox& tray = form.ButtTray[b];
    const bool inStrip = IsInButtStrip(form, b);
    if (p == 0 && !inStrip) {
        tray.setTop(Y);
        AddtoButtonChain(form, b, QStringLiteral("PLACENEWBUTTONS"));
        CreateMoveList(form, tray);
        AdjustButtonTop(form, tray);
        tray.ZOrder(0);
    } else if (p == 0) {
        PlaceInButtonStrip(form, tray, container.Index(), X);
    } else if (!inStrip) {
        const forms::PictureBox& previous = form.ButtTray[p];
        tray.setTop(previous.Top() + previous.Height() + Px(2));
        AddtoButtonChain(form, b, QStringLiteral("PLACENEWBUTTONS"));
    } else {
        const forms::PictureBox& previous = form.ButtTray[p];
        PlaceInButtonStrip(form, tray, container.Index(), previous.Left() + previous.Width() + Px(2));
    }
}

bool CreateButtonsFromOLEDrop(core::BaseForm& form, forms::Container& container, const forms::DataObject& data,
                              double X, double Y)
{
    engine::ClearMouseDown(form);
    const OutsideDrop plan = PlanOutsideDrop(form, container, data);
    if (container.Name() == u"BoxxArea") {
        if (plan.paths.isEmpty())
            return false;
        if (!boxes::NewBoxxForPath(form, plan.paths.first(), X, Y))
            return false;
        if (plan.leftOut > 0)
            infobar::SetMainTitle(
                form,
                QStringLiteral("A box was made for the first of the %1 dropped items only.").arg(plan.leftOut + 1),
                true);
        return true;
    }
    int p = 0;
    if (!plan.text.isEmpty())
        p = CreateWebLink(form, container, plan.text, X, Y);
    for (const QString& path : plan.paths)
        if (const int b = PlaceStoredButton(form, container, path, path, NicknameOfPath(form, path), X, Y, p))
            p = b;
    if (p != 0) {
        PushBelowNewButtons(form, p);
        ReorgTrayAfterOLEDrop(form, container);
    }
    TellNotKept(form, plan.tooLong);
    return p != 0;
}

void RefuseIfNothingMade(int& Effect, bool made)
{
    if (!made)
        Effect = forms::vbDropEffectNone;
}

void PushBelowNewButtons(core::BaseForm& form, int p)
{
    if (p != 0 && !IsInButtStrip(form, p))
        engine::FunctionLoop(form, form.ButtonMoveList, QStringLiteral("RELOCATEBELOWLIST"), p);
}

int AddToListBatch(core::BaseForm& form, int b, forms::Container& container, double X, double Y, int p)
{
    PlaceNewButton(form, b, container, X, Y, p);
    if (!form.ButtTray.exists(b))
        return p;
    ShowButtonParts(form, b);
    return b;
}

void EndListBatch(core::BaseForm& form, int p, forms::Container& container)
{
    PushBelowNewButtons(form, p);
    if (p != 0 && container.Name() == u"AllActiveTray") {
        engine::ActionLoop(form, container.Tag, QStringLiteral("ADDLOCSTOLISTS"));
        SkootchButts(form, 1, false);
    }
}

void ReorgTrayAfterOLEDrop(core::BaseForm& form, forms::Container& container)
{
    const QString& name = container.Name();
    if (name == u"ButtStrip") {
        engine::ActionLoop(form, container.Tag, QStringLiteral("REORGTAG"));
        engine::ActionLoop(form, container.Tag, QStringLiteral("SPACEEQUALLY"));
    } else if (name == u"AllActiveTray" || name == u"AllStoredTray" || name == u"SidePanelTray") {
        engine::ActionLoop(form, container.Tag, QStringLiteral("ADDLOCSTOLISTS"));
        SkootchButts(form, name == u"AllActiveTray" ? 1 : 0, false);
    }
}

void OLEDragOverButtHint(core::BaseForm& form, const forms::Container& container, const forms::DataObject& data,
                         int& Effect)
{
    const OutsideDrop plan = PlanOutsideDrop(form, container, data);
    if (!plan.makesSomething()) {
        infobar::SetMainTitle(form, core::RefuseOutsideDrop(Effect, plan.why));
        return;
    }
    QString hint = QStringLiteral("Drop items here to create a Button for it.");
    if (plan.leftOut > 0)
        hint += QStringLiteral(" Only the first of these %1 items makes a box here.").arg(plan.leftOut + 1);
    infobar::SetMainTitle(form, hint);
}

} // namespace buttons
