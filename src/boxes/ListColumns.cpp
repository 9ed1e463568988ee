/*
 * Sizes the column of the box lists by their texts and fills the list of Fancy Buttons. While a
 * list is being filled, WidenScratchK collects the widest text in form.ScratchK, and
 * SizeListColumn then turns it into a column width. Neither form of WidenScratchK ever lowers the
 * value, so it has to be reset before another list is measured.
 */
#include "boxes/Boxes.h"
#include "boxes/ButtonEntries.h"

#include "buttons/Buttons.h"

#include "boxes/BoxxContents.h"

#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "infobar/InfoBar.h"

#include "forms/App.h"
#include "forms/ListView.h"

#include <algorithm>
#include <cmath>

namespace boxes {

namespace {

struct FancyRow {
    const char* text;
    // Goes into the entry's key and selects its icon; it differs from the text where that carries
    // the "(Grouper)" remark.
    const char* kind;
    // Button Strip and Command Runner keep their own numbers; the others
    // take their row's position.
    int fixedNumber;
};

const FancyRow kFancyRows[] = {
    {"Button Strip", "Button Strip", 1},     {"Command Runner", "Command Runner", 2},
    {"Date & Time", "Date & Time", 0},       {"Editable Group Title(Grouper)", "Editable Group Title", 0},
    {"Separator Dots", "Separator Dots", 0}, {"Separator Line(Grouper)", "Separator Line", 0},
    {"Spacer(Grouper)", "Spacer", 0},        {"Text Block", "Text Block", 0},
};

// When filtering, a row needs both the Fancy prefix in the filter and a match of its visible text
// with the rest of it.
bool IsFancyRowShown(const core::BaseForm& form, bool ifFilterOut, const QString& text)
{
    if (!ifFilterOut)
        return true;
    return infobar::GetCLIFPrefix(form) == infobar::CLIFPrefixFancy() &&
           infobar::MatchItemFind(form, text, infobar::StripCLIFPrefix(form), false);
}

// An entry of more than ten gets the room of one "W" beside its text, fewer
// entries that of two, and at least the room its icon and margins take
// where it is drawn; never narrower than 96 pixels.
constexpr int FewEntries = 10;
constexpr int MinColumnPixels = 96;
constexpr int ColumnMarginPixels = 13;

// Entry texts measured in the font of the box lists.
double EntryTextWidth(const core::BaseForm& form, const QString& text)
{
    // The measurer answers in pixels, which Px turns into the units of the controls.
    return form.app().env().measurer->textSize(form.FileList[0].font().qfont(), text).width() * forms::Px();
}

} // namespace

void WidenScratchK(core::BaseForm& form, const QString& text)
{
    form.ScratchK = std::max(form.ScratchK, EntryTextWidth(form, text));
}

// Measures all the texts in one call; an outcome below the present ScratchK changes nothing.
void WidenScratchK(core::BaseForm& form, const QStringList& texts)
{
    const double widest = form.app().env().measurer->widestWidth(form.FileList[0].font().qfont(), texts);
    form.ScratchK = std::max(form.ScratchK, widest * forms::Px());
}

double FullColumnWidth(const forms::ListView& list)
{
    // A list narrower than the margin gives 0 instead of a negative width.
    return std::max(0.0, list.Width() - ColumnMarginPixels * forms::Px());
}

// Five entries with a widest text of 120.4 pixels, a "WW" of 24 and an entry margin of 20 give 121
// + 24 = 145 pixels. A text of 40 would give 64 and is raised to 96.
void SizeListColumn(core::BaseForm& form, forms::ListView& list)
{
    forms::ColumnHeaderCollection& columns = list.ColumnHeaders();
    if (columns.Count() < 1)
        return;
    const int count = list.ListItems().Count();
    // With no entries ScratchK says nothing about this list, so the column fills it.
    if (count == 0) {
        columns.item(1).setWidth(FullColumnWidth(list));
        return;
    }
    const double margin = std::max(
        EntryTextWidth(form, count > FewEntries ? QStringLiteral("W") : QStringLiteral("WW")), list.EntryMargin());
    // The widest text in whole pixels, as it is drawn.
    const double text = std::ceil(form.ScratchK / forms::Px()) * forms::Px();
    columns.item(1).setWidth(std::max(text + margin, MinColumnPixels * forms::Px()));
}

void RemoveColumns(forms::ListView& list)
{
    forms::ColumnHeaderCollection& columns = list.ColumnHeaders();
    // Columns count from 1, and each removal moves the next one to place 2.
    while (columns.Count() > 1)
        columns.Remove(2);
}

void PopulateFancyList(core::BaseForm& form, forms::ListView& itemList, bool ifFilterOut)
{
    itemList.setLabelEdit(forms::lvwManual);
    const int lidx = itemList.Index();
    // The item find box keeps its own title and list position; only a real Fancy Buttons box gets
    // them set here.
    if (!core::IsItemFindBoxx(form, lidx)) {
        const forms::PictureBox& bar = form.BoxxMenuBar_base[lidx];
        itemList.setTop(bar.Top() + bar.Height() + forms::Px(3));
        form.BoxxTitleText[lidx].setCaption(QStringLiteral("Fancy Buttons"));
        form.BoxxTitleText[lidx].Tag = form.BoxxTitleText[lidx].Caption();
    }
    forms::ListItemCollection& items = itemList.ListItems();
    itemList.setSmallIcons(nullptr);
    items.Clear();
    // Sorting is off so that the entries keep the order of kFancyRows.
    itemList.setSorted(false);
    RemoveColumns(itemList);
    forms::ColumnHeaderCollection& columns = itemList.ColumnHeaders();
    if (columns.Count() < 1)
        columns.Add();
    columns.item(1).setWidth(std::max(0.0, itemList.Width() - forms::Px(24)));
    columns.item(1).setText(QStringLiteral("Fancy Buttons"));
    // Attached before the entries are added, as each of them names its image by key.
    itemList.setSmallIcons(&form.FancyImages);
    for (const FancyRow& row : kFancyRows) {
        const QString text = QString::fromUtf8(row.text);
        if (!IsFancyRowShown(form, ifFilterOut, text))
            continue;
        // A fixed number of 0 means none, and the prefix is then made from the list position.
        const QString prefix =
            row.fixedNumber ? ItemKeyPrefix(row.fixedNumber, 0) : ItemKeyPrefix(form, lidx, ListPositionMode);
        const QString kind = QString::fromUtf8(row.kind);
        items.Add({}, prefix + kind, text, {}, buttons::FancyKindIconKey(kind));
    }
}

} // namespace boxes
