#include "boxes/FileListing.h"

#include "boxes/BoxxModel.h"
#include "boxes/ButtonEntries.h"
#include "core/BaseForm.h"
#include "core/NumberText.h"
#include "infobar/ClifMatch.h"

#include <QDir>

namespace boxes {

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
