#include "boxes/BoxxTitle.h"

#include "boxes/Boxes.h"
#include "buttons/Buttons.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
#include "core/ControlSetters.h"
#include "core/FileExistence.h"
#include "window/Window.h"

#include <QDir>

namespace boxes {

void FitBoxxTitle(core::BaseForm& form, int lidx)
{
    forms::Label& title = form.BoxxTitleText[lidx];
    QString text;
    // Said whole after the fitted text.
    QString note;
    switch (core::BoxxKindOf(form, lidx)) {
    case core::KindFolder: {
        const forms::TextBox* filter = form.Filter.find(lidx);
        if (!filter)
            return;
        text = title.Tag + filter->Text();
        if (QDir::isAbsolutePath(title.Tag) ? !core::DoesFolderExist(*form.os().files, title.Tag)
                                            : !title.Tag.isEmpty())
            note = QLatin1String(core::NotAvailableText);
        break;
    }
    case core::KindRunning: {
        const forms::ListView* list = form.FolderList.find(lidx);
        if (!list)
            return;
        const QString count = QString::number(list->ListItems().Count());
        const QString filter = form.Filter.exists(lidx) ? form.Filter[lidx].Text() : QString();
        text = filter.isEmpty() ? count + QStringLiteral(" Active Items Listed")
                                : count + QStringLiteral(" (") + filter + QStringLiteral(") Active Items Listed");
        break;
    }
    default:
        return;
    }
    // Measured in the look the title shows, bold while its box is the
    // current one: PlaceActiveColors fits it again when that changes. The
    // text may take the label's width but a pixel at each end.
    window::CopyFontToWidthBuddy(form, title);
    double width = title.Width() - forms::Px(2) - window::GetTextWidth(form, note);
    core::SetCaptionIfChanged(title, buttons::FitNickToWidth(form, width, title.font().Size, text, 0) + note);
}

void BoxxTitleTray_Resize(core::BaseForm& form, int i)
{
    forms::Label* title = form.BoxxTitleText.find(i);
    if (!title)
        return;
    core::SetObjectWidth(*title, form.BoxxTitleTray[i].Width() - 2 * title->Left() - forms::Px(2));
    FitBoxxTitle(form, i);
}

void ConnectBoxxTitleEvents(core::BaseForm& form)
{
    form.BoxxTitleTray.on().Resize = [&form](forms::Control& c) { BoxxTitleTray_Resize(form, c.Index()); };
}

} // namespace boxes
