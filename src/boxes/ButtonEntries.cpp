/*
 * Turns buttons into entries of a box's list, and entry keys back into buttons. A key is a
 * fixed-width prefix, in most modes holding the button's index, followed by the item the button
 * stands for. ItemKeyPrefix writes the prefix, while ButtIndexFromKey and ItemFromKey take the key
 * apart by the same widths, so the three must change together. AddButtToBoxxList chooses item,
 * picture and text by the type of button, and IsEntryOfButton later checks that the index still
 * belongs to a button with that item.
 */
#include "boxes/ButtonEntries.h"

#include "boxes/Boxes.h"
#include "boxes/ListIcons.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ButtonModel.h"
#include "core/TextHelpers.h"
#include "infobar/InfoBar.h"

#include "forms/ImageList.h"
#include "forms/KeyCodes.h"
#include "forms/ListView.h"
#include "forms/Units.h"

namespace boxes {

namespace {

QString Nickname(const core::BaseForm& form, int bidx)
{
    // A text block is named by its own text, cut to 128 characters; other buttons use the nickname
    // kept in the Tag.
    if (core::IsTextBlockButton(form, bidx))
        return form.ButtText[bidx].Text().left(128);
    return form.ButtNickname[bidx].Tag;
}

// The item an entry of button bidx carries in its key.
QString ButtonEntryItem(const core::BaseForm& form, int bidx)
{
    // These tests run in the same order as those in AddButtToBoxxList and must yield the same
    // item, or IsEntryOfButton would reject a button's own entry.
    if (core::IsActiveButton(form, bidx))
        return form.ButtIcon[bidx].Tag;
    if (core::IsPageMarkerButton(form, bidx))
        return form.PageMenuItemText[form.ButtTray[bidx].container()->Index()].Caption();
    if (core::IsPageButton(form, bidx))
        return Nickname(form, bidx);
    if (core::IsBoxxCloneButton(form, bidx))
        return BoxxCloneButtonName;
    if (core::IsBoxxButton(form, bidx))
        return BoxxButtonName;
    return core::IsListedAsWebLink(form, bidx) ? form.ButtFullname[bidx].Tag : form.ButtIcon[bidx].Tag;
}

// Adds picture to the box's images under imageKey, then the entry showing it
// to list.
forms::ListItem& AddPictured(core::BaseForm& form, forms::ListView& list, const QString& imageKey,
                             const QImage& picture, const QString& key, const QString& text)
{
    // A list without an image list still gets its entry, only without a picture.
    forms::ImageList* images = form.FileImages.find(list.Index());
    if (!images)
        return list.ListItems().Add({}, key, text);
    forms::ListImageCollection& pictures = images->ListImages();
    // A picture already stored under this key is used again, and the one passed in is then
    // ignored.
    const forms::ListImage* shown = pictures.find(imageKey);
    if (!shown)
        shown = &pictures.Add({}, imageKey, ListImageOf(picture));
    return list.ListItems().Add({}, key, text, {}, shown->Index());
}

} // namespace

bool IsEntryOfButton(const core::BaseForm& form, const QString& key, int kind)
{
    const int bidx = ButtIndexFromKey(key, kind);
    // The button must exist before its item is asked for, since ButtonEntryItem reads the control
    // arrays by index. Comparing the items catches an index that has since gone to another button.
    return form.ButtTray.exists(bidx) && ItemFromKey(key, kind) == ButtonEntryItem(form, bidx);
}

bool IsFancyName(const QString& word)
{
    static const QStringList names = {
        QStringLiteral("Separator Line"),       QStringLiteral("Separator Dots"), QStringLiteral("Spacer"),
        QStringLiteral("Editable Group Title"), QStringLiteral("Date & Time"),    QStringLiteral("Text Block"),
        QStringLiteral("Command Runner"),       QStringLiteral("Button Strip"),
    };
    // The whole name must match, including upper and lower case.
    return names.contains(word);
}

bool IsBoxxButtonName(const QString& text) { return text == BoxxButtonName; }

bool IsBoxxCloneButtonName(const QString& text) { return text == BoxxCloneButtonName; }

bool IsNewPageName(const QString& text) { return text == u"New Page"; }

QString ItemKeyPrefix(int n, int mode)
{
    // The number is padded on the left to six characters: 42 becomes four spaces and "42", or in
    // mode 3 "h", three spaces and "42". Padding never shortens, so a longer number would push the
    // item out of the place where ItemFromKey expects it.
    switch (mode) {
    case 0:
    case 2:
    case 7:
        return QString::number(n).rightJustified(6, u' ');
    case 3:
        return u'h' + QString::number(n).rightJustified(5, u' ');
    default:
        return {};
    }
}

QString ItemKeyPrefix(const core::BaseForm& form, int n, int mode)
{
    if (mode != ListPositionMode)
        return ItemKeyPrefix(n, mode);
    // The position form numbers a list's rows in the order they are added.
    const forms::ControlArray<forms::ListView>& lists = IsItemFindBoxx(form, n) ? form.FileList : form.FolderList;
    // The count is taken before the new entry is added, so the first row gets 0 and the fourth
    // gets 3. A missing list also counts as 0.
    const forms::ListView* list = lists.find(n);
    return ItemKeyPrefix(list ? list->ListItems().Count() : 0, 0);
}

QString ItemFromKey(const QString& key, int mode)
{
    // Cuts off the prefix by its width, six characters or, in mode 1, five. A key no longer than
    // the prefix gives an empty item.
    switch (mode) {
    case 0:
    case 2:
    case 3:
    case 7:
        return key.mid(6);
    case 1:
        return key.mid(5);
    default:
        return key;
    }
}

int ButtIndexFromKey(const QString& key, int mode)
{
    if (mode != 2 && mode != 3 && mode != 7)
        return 0;
    // The first character is skipped because it is a space or mode 3's "h", which leaves five
    // digits for the index. For a mode 2 key of four spaces and "12notes.txt" this reads 12. Text
    // that is no number gives 0.
    return key.mid(1, 5).trimmed().toInt();
}

void SimulateButtClick(core::BaseForm& form, int bidx, int shift)
{
    // The press is sent without any shift state; only the release carries the caller's.
    buttons::ButtTray_MouseDown(form, bidx, forms::vbLeftButton, 0, 1, 1);
    buttons::ButtTray_MouseUp(form, bidx, forms::vbLeftButton, shift, 1, 1);
}

void AddButtToBoxxList(core::BaseForm& form, int bidx, const QString& itemText)
{
    // The target is the box in NewBoxxIdx, so that must be set before the call.
    const int lidx = form.NewBoxxIdx;
    // The template box never takes entries.
    if (lidx < 1)
        return;
    const int kind = BoxxKindOf(form, lidx);
    // An item find box shows "Active" or "Stored" in a second column, left out where the current
    // prefix already limits the list to active items or pages.
    const bool clif = IsItemFindBoxx(form, lidx);
    const QString prefix = infobar::GetCLIFPrefix(form);
    const QString stored = QStringLiteral("Stored");
    forms::ListView& files = form.FileList[lidx];
    const QImage desktop = SquareListImage(forms::toQColor(forms::SystemColor(forms::vbDesktop)));

    // Handled before the tests below, which take bidx as the index of a real button.
    if (bidx == NewPageEntry) {
        const QString caption = form.NewPageButtText.Caption();
        AddPictured(form, files, ItemKeyPrefix(bidx, 2) + caption, desktop, ItemKeyPrefix(bidx, kind) + caption,
                    caption);
        return;
    }
    if (core::IsActiveButton(form, bidx)) {
        const QString& window = form.ButtIcon[bidx].Tag;
        // The Tag holds the window's number as text. If no information is found for it, the entry
        // gets a blank picture.
        const auto info = form.Runners.GetActiveIconAndInfo(window.trimmed().toULongLong());
        const QImage icon = info ? WindowListIcon(info->smallIcon, info->icon) : BlankListImage();
        const QString key = ItemKeyPrefix(bidx, 3) + window;
        // Outside an item find box, active items go to the folder list under their full name, not
        // to the file list under their nickname.
        if (!clif) {
            AddPictured(form, form.FolderList[lidx], key, icon, key, form.ButtFullname[bidx].Tag);
            return;
        }
        forms::ListItem& entry = AddPictured(form, files, key, icon, key, form.ButtNickname[bidx].Tag);
        if (prefix != infobar::CLIFPrefixActive())
            entry.setSubItems(1, QStringLiteral("Active"));
        return;
    }
    if (core::IsPageMarkerButton(form, bidx)) {
        const QString page = form.PageMenuItemText[form.ButtTray[bidx].container()->Index()].Caption();
        forms::ListItem& entry =
            AddPictured(form, files, ItemKeyPrefix(bidx, 2) + page, desktop, ItemKeyPrefix(bidx, kind) + page, page);
        if (clif && prefix != infobar::CLIFPrefixPage())
            entry.setSubItems(1, stored);
        return;
    }
    QString item;
    QImage picture;
    const QString text = Nickname(form, bidx);
    if (core::IsPageButton(form, bidx)) {
        item = text;
        picture = desktop;
    } else if (core::IsBoxxCloneButton(form, bidx)) {
        item = BoxxCloneButtonName;
        picture = form.ButtIcon[bidx].Picture();
    } else if (core::IsBoxxButton(form, bidx)) {
        item = BoxxButtonName;
        picture = form.icbar_ext1.Picture();
    } else if (core::IsStoredButton(form, bidx) || IsFancyName(itemText)) {
        item = core::IsURL(itemText) ? form.ButtFullname[bidx].Tag : itemText;
        picture = GetIconAndDrawToPix(form, itemText, bidx);
    } else {
        // A button of no known type, whose text is no fancy name either, adds nothing.
        return;
    }
    // A web link's key takes the mode 2 prefix whatever the box's kind, while the picture's key
    // has it in all cases here.
    const QString key = ItemKeyPrefix(bidx, core::IsURL(itemText) ? 2 : kind) + item;
    forms::ListItem& entry = AddPictured(form, files, ItemKeyPrefix(bidx, 2) + item, picture, key, text);
    if (clif && !(core::IsStoredButton(form, bidx) && core::IsInAllActiveTray(form, bidx)))
        entry.setSubItems(1, stored);
    // A Stored Action box remembers the stored item or Fancy Button it lists.
    const bool storedItem = core::IsStoredButton(form, bidx) || IsFancyName(itemText);
    // Each such entry overwrites the Tag, so the last one added is the one remembered.
    if (storedItem && !clif)
        if (forms::PictureBox* tray = form.SABTray.find(lidx))
            tray->Tag = QString::number(bidx);
}

} // namespace boxes
