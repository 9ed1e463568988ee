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
#include "core/FileExistence.h"
#include "core/TextHelpers.h"
#include "engine/Engine.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"
#include "forms/DataObject.h"
#include "forms/InputRouter.h"
#include "names/FileNames.h"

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

// Any text becomes a web-link button below the drop point; only a web
// address is asked for its page's title.
int CreateWebLink(core::BaseForm& form, forms::Container& container, const QString& text, double X, double Y)
{
    if (!IsWebAddress(text))
        return PlaceStoredButton(form, container, text, WebLinkKind(), text.simplified(), X, Y, 0);
    // Kept as an address the browser takes.
    const QString address = core::IsURL(text) ? text : QStringLiteral("http://") + text;
    if (!IsKeptWhole(form, address))
        return 0;
    return PlaceStoredButton(form, container, address, WebLinkKind(), GetWebPageTitle(form, address), X, Y, 0);
}

} // namespace

bool IsKeptWhole(core::BaseForm& form, const QString& item)
{
    const qsizetype bytes = names::encodeFileName(item).size();
    if (bytes <= core::ButtItemBytes)
        return true;
    form.app().env().prompt->MsgBox(
        QStringLiteral("No button was made for\n%1\n\nIts path is %2 bytes long, and a button keeps at most %3.")
            .arg(item)
            .arg(bytes)
            .arg(core::ButtItemBytes),
        forms::vbExclamation);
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
    const bool boxSection = container.Name() == u"BoxxArea";
    int p = 0;
    if (data.GetFormat(forms::vbCFText)) {
        const QString text = data.GetData(forms::vbCFText).trimmed();
        // A Box Section holds boxes only.
        if (boxSection || text.isEmpty())
            return false;
        p = CreateWebLink(form, container, text, X, Y);
    } else if (data.GetFormat(forms::vbCFFiles)) {
        for (const QString& path : data.Files()) {
            if (boxSection) {
                // Only an item that is there becomes a box.
                const bool there = core::DoesFileExist(*form.os().files, path);
                boxes::NewBoxxForPath(form, path, X, Y);
                return there;
            }
            if (const int b = PlaceStoredButton(form, container, path, path, NicknameOfPath(form, path), X, Y, p))
                p = b;
        }
    }
    if (p == 0)
        return false;
    PushBelowNewButtons(form, p);
    ReorgTrayAfterOLEDrop(form, container);
    return true;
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

void OLEDragOverButtHint(core::BaseForm& form, const forms::DataObject& data)
{
    if (data.GetFormat(forms::vbCFText) || data.GetFormat(forms::vbCFFiles))
        infobar::SetMainTitle(form, QStringLiteral("Drop items here to create a Button for it."));
}

} // namespace buttons
