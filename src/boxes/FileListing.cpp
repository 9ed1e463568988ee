#include "boxes/FileListing.h"

#include "boxes/BoxxLists.h"
#include "boxes/BoxxModel.h"
#include "boxes/ButtonEntries.h"
#include "core/BaseForm.h"
#include "core/NumberText.h"
#include "infobar/ClifMatch.h"

#include <QDir>

namespace boxes {

void PopulateFileList(core::BaseForm& form, int lidx, bool)
{
    const QDir root(form.BoxxTitleText[lidx].Tag);
    if (!root.exists())
        return;
    QStringList patterns = form.Filter[lidx].Text().split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns)
        pattern = pattern.trimmed();
    const QStringList names =
        root.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    forms::ListView& list = form.FileList[lidx];
    forms::ListItemCollection& items = list.ListItems();
    items.Clear();
    const QString prefix = ItemKeyPrefix(lidx, BoxxKindOf(form, lidx));
    for (const QString& name : names)
        items.Add({}, prefix + root.filePath(name), name);
    list.Refresh();
}

void ShowFiles_MouseDown(core::BaseForm& form, int Index, int Button, int, double, double)
{
    if (Button == 2)
        return;
    forms::TextBox& filter = form.Filter[Index];
    if (filter.Text() == u"Show No Files(quicker navigation)")
        filter.setText(QStringLiteral("*.*"));
    ParsePath(form, form.BoxxTitleText[Index].Tag, Index, false);
    form.ShowFiles[Index].setVisible(false);
}

void PopulateItemLister(core::BaseForm& form, int lidx, bool)
{
    const QDir root(form.BoxxTitleText[lidx].Tag);
    form.NewBoxxIdx = core::ValInt16(form.InfoTray.Tag);
    forms::ListItemCollection& results = form.FileList[form.NewBoxxIdx].ListItems();
    const QStringList patterns = infobar::StripCLIFPrefix(form).split(u';', Qt::SkipEmptyParts);
    const QStringList names =
        root.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        const QString path = root.filePath(name);
        const int m = results.Count() + 1;
        results.Add({}, ItemKeyPrefix(m, 7) + path, name);
        if (results.Count() > 20)
            return;
    }
}

} // namespace boxes
