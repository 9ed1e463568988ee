#include "buttons/Buttons.h"

#include "buttons/FavIcons.h"
#include "core/BaseForm.h"
#include "core/ButtonModel.h"
#include "core/DataDirectory.h"

#include "forms/Pictures.h"

#include <QImageReader>

namespace buttons {

namespace {

// The classic shell's number of a plain document's icon.
constexpr int DocumentIcon = 1;

// The picture of a cached site icon at size pixels; null when the file is
// not a picture, or declares one too large to be a site's icon.
QImage SiteIconImage(const QString& path, int size)
{
    constexpr int MaxSide = 1024;
    constexpr int MaxDecodeMegabytes = 8;
    QImageReader reader(path);
    // Asked first: reading the size moves an icon file's reader past the
    // header by which it knows the format.
    if (!reader.canRead())
        return {};
    const QSize declared = reader.size();
    if (declared.width() > MaxSide || declared.height() > MaxSide)
        return {};
    reader.setAllocationLimit(MaxDecodeMegabytes);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    const double ratio = forms::devicePixelRatio();
    // A copy, without the paint engine the smooth scaling left on its result:
    // kept by every web button, the engine would weigh more than the pixels.
    QImage scaled = image.scaled(QSize(size, size) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation).copy();
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

bool IsCachedSiteIcon(const QString& path)
{
    const QString folder = core::PMDirectory() + QLatin1String(core::CacheFolderName) + u'/';
    return path.startsWith(folder) && path.mid(folder.size()).startsWith(QLatin1String("_PMfav"));
}

} // namespace

void SetStoredIcon(core::BaseForm& form, const QString& target, int bidx, bool yesRefresh)
{
    const QString placeholder = core::PMDirectory() + QLatin1String(core::HtmIconFileName);
    const QString shownFile =
        target == placeholder ? GetWebPageIcon(form, form.ButtFullname[bidx].Tag, yesRefresh, bidx) : target;
    forms::PictureBox& icon = form.ButtIcon[bidx];
    icon.Cls();
    const int size = GetButtonContainerName(form, bidx) == u"SidePanelTray" ? 32 : 16;
    // Which file is shown is settled now, as the web icon's cache is; its
    // picture is made when the icon is first seen, so the icons of pages
    // nobody looks at cost neither the time nor the pixels.
    icon.PaintPictureWhenNeeded(
        [icons = form.os().icons, shownFile, placeholder, size, siteIcon = IsCachedSiteIcon(shownFile)] {
            QImage picture;
            if (siteIcon)
                picture = SiteIconImage(shownFile, size);
            // A cached icon that is no picture shows as a web link.
            const QString iconOf = siteIcon && picture.isNull() ? placeholder : shownFile;
            if (picture.isNull() && icons) {
                QIcon shown = icons->fileIcon(iconOf);
                // A stored item that is not there (renamed, or on a drive
                // that is away) still shows as a document.
                if (shown.isNull() && iconOf.startsWith(u'/'))
                    shown = icons->shellIcon(DocumentIcon);
                if (!shown.isNull())
                    picture = shown.pixmap(size).toImage();
            }
            return picture;
        },
        0, 0);
}

} // namespace buttons
