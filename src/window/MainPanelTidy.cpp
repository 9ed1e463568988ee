#include "window/Layout.h"
#include "window/MainPanel.h"

#include "core/BaseForm.h"
#include "engine/Engine.h"

#include <algorithm>

namespace window {

QString TidyMainPanel(core::BaseForm& form, bool textOnly, const QString& clickString)
{
    if (textOnly)
        return clickString + QStringLiteral(" to tidy the MainPanel, then the Box Section of the page.");
    form.MainMaxW = std::max(form.MainMaxW, GetTrayRowMinWidth(form));
    double width = GetMainPanelTargetWidth(form);
    SetMainPanelWidth(form, width);
    RefreshMPButtonBorders(form);
    return QString();
}

void RefreshMPButtonBorders(core::BaseForm& form)
{
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
}

} // namespace window
