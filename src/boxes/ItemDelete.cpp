#include "boxes/Boxes.h"

#include "core/BaseForm.h"
#include "engine/Engine.h"
#include "window/Window.h"

namespace boxes {

namespace {

// Moves the listed paths to the trash after one question; true when every
// one of them went.
bool TrashList(core::BaseForm& form, const QString& list)
{
    const QStringList paths = list.split(QChar(0), Qt::SkipEmptyParts);
    return engine::TrashItems(form, paths).size() == paths.size();
}

} // namespace

void shfileDELETE(core::BaseForm& form, int lidx)
{
    form.UserAborted = !TrashList(form, SelectedFiles(form, lidx));
    window::BringFormForward(form, form);
}

void shfolderDELETE(core::BaseForm& form, int lidx) { TrashList(form, SelectedFolders(form, lidx)); }

} // namespace boxes
