#include "buttons/FavIcons.h"

#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/DataDirectory.h"

#include <QFile>

namespace buttons {

QString FavIconPath(int bidx)
{
    return core::PMDirectory() + QLatin1String(core::CacheFolderName) + QStringLiteral("/_PMfav%1.ico").arg(bidx);
}

void DeleteFavIcon(const core::BaseForm& form, int bidx)
{
    if (!IsURLButtDefaultIcon(form, bidx))
        return;
    const QString path = FavIconPath(bidx);
    if (QFile::exists(path))
        QFile::remove(path);
}

void CloneFavIcon(core::BaseForm& form, int source, int to)
{
    const QString from = FavIconPath(source);
    if (!QFile::exists(from) || !IsURLButtDefaultIcon(form, source)) {
        SetStoredIcon(form, form.ButtIcon[source].Tag, to);
        return;
    }
    const QString copy = FavIconPath(to);
    QFile::remove(copy);
    SetStoredIcon(form, from, to);
    QFile::copy(from, copy);
}

} // namespace buttons
