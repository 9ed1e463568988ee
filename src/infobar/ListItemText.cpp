#include "infobar/TextTargets.h"

#include "core/BaseForm.h"

#include "forms/ListView.h"

#include <QDir>

namespace infobar {

namespace {

// The folder's file names in the listing's order.
QStringList FolderFileNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace

QString FindListItemText(core::BaseForm& form, const forms::ListView& list, const QString& text)
{
    const int lidx = list.Index();
    const forms::PictureBox* cover = form.ShowFiles.find(lidx);
    if (list.Name() == u"FileList" && cover && cover->Visible()) {
        for (const QString& name : FolderFileNames(form.BoxxTitleText[lidx].Tag))
            if (name.contains(text, Qt::CaseInsensitive))
                return name;
    }
    const forms::ListItemCollection& items = list.ListItems();
    for (int i = 1; i <= items.Count(); ++i)
        if (items.item(i).Text().contains(text, Qt::CaseInsensitive))
            return items.item(i).Text();
    return {};
}

} // namespace infobar
