#include "boxes/Boxes.h"
#include "boxes/ItemOperations.h"

#include "actions/Actions.h"
#include "boxes/BoxxLists.h"
#include "boxes/BoxxSpace.h"
#include "core/BaseForm.h"
#include "core/BoxxModel.h"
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

bool ThrowListEntriesAway(core::BaseForm& form, const forms::Control& Source)
{
    const int i = Source.Index();
    const bool folders = Source.Name() == u"FolderList";
    if (!folders && Source.Name() != u"FileList")
        return false;
    if (folders && core::IsActiveItemBoxx(form, i)) {
        SubForSelectedItems(form, form.FolderList[i], QStringLiteral("Close"), false);
        return true;
    }
    const bool links = !folders && actions::IsSABForURL(form, i);
    if (folders && core::IsFolderBoxx(form, i))
        shfolderDELETE(form, i);
    else if (!folders && !links)
        shfileDELETE(form, i);
    // A Stored Action box drops the entries whose files went, with their
    // buttons; one listing web links takes the selected entries' buttons.
    if (!folders && core::BoxxKindOf(form, i) == core::KindStoredAction) {
        actions::PurgeSABList(form, form.FileList[i], true);
        if (links)
            SubForSelectedItems(form, form.FileList[i], QStringLiteral("Remove"), false);
    }
    if (core::IsFolderBoxx(form, i)) {
        const QString root = form.BoxxTitleText[i].Tag;
        ParsePath(form, root, i, !folders);
        ShowBoxxSpace(form, i, root);
    }
    return true;
}

} // namespace boxes
