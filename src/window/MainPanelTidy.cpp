/*
 * Fits the MainPanel to its buttons and decides what a tidy click does next. With textOnly set,
 * the two tidy functions return the hint for a click in place of resizing. Otherwise the measured
 * widths in the form give the target, SetMainPanelWidth applies it and the button borders are
 * redrawn last.
 */
#include "window/BackgroundClicks.h"
#include "window/Layout.h"
#include "window/MainPanel.h"
#include "window/SectionWidths.h"

#include "core/BaseForm.h"
#include "engine/Engine.h"

#include <algorithm>

namespace window {

QString TidyMainPanel(core::BaseForm& form, bool textOnly, const QString& clickString)
{
    if (textOnly) {
        ShowMPsizer(form, 6);
        return clickString + QStringLiteral(" to tidy the MainPanel, then the Box Section of the page.");
    }
    // Raised before the target is read, so that the bottom row fits: buttons needing 2000 beside a
    // row of 2500 count as 2500.
    form.MainMaxW = std::max(form.MainMaxW, GetTrayRowMinWidth(form));
    double width = GetMainPanelTargetWidth(form);
    SetMainPanelWidth(form, width);
    RefreshMPButtonBorders(form);
    return QString();
}

QString TidyMainPanelThenBoxxArea(core::BaseForm& form, bool textOnly, const QString& clickString)
{
    // A lambda, so that it runs only when called, after the measuring below has renewed the widths
    // it depends on.
    const auto allTidy = [&form] {
        return IsMainPanelTidy(form) && IsSPAtFullWidth(form) && IsBoxxAreaEmpty(form) &&
               (IsSPWiderThanMaxW(form) || IsSPAtMaxW(form));
    };
    const QString mainPanel = QStringLiteral("MainPanel");
    // The hint measures as the click does, so that it says what the click does.
    SetMaxWStacks(form);
    SetMaxWBoxxArea(form);
    form.MainMaxW = std::max(form.MainMaxW, GetTrayRowMinWidth(form));
    if (textOnly)
        return allTidy() ? CompressMainPanel(form, true, clickString)
                         : ClickActionForArea(form, mainPanel, true, clickString);
    QString result;
    // With nothing left to tidy, the click compresses the MainPanel instead.
    if (allTidy()) {
        result = CompressMainPanel(form, false, clickString);
    } else if (IsMainPanelTidy(form)) {
        if (IsBoxxAreaTooNarrow(form) && IsSPAtMinWidth(form)) {
            // The boxes get their room from the MainPanel: the buttons keep
            // their borders.
            FitBoxxAreaFromMainPanel(form);
            return QString();
        }
        ClickActionForArea(form, mainPanel, false, QString());
    } else {
        double width = GetMainPanelTargetWidth(form);
        SetMainPanelWidth(form, width);
        // Once the MainPanel has its width, a Box Section already at its own widest needs no
        // second step.
        if (!IsBoxxAreaAtMaxW(form)) {
            if (IsBoxxAreaEmpty(form))
                ExpandSPToMainPanel(form);
            else
                ClickActionForArea(form, mainPanel, false, QString());
        }
    }
    RefreshPageButtonBorders(form);
    RefreshMPButtonBorders(form);
    return result;
}

void RefreshMPButtonBorders(core::BaseForm& form)
{
    engine::ActionLoop(form, form.AllActiveTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
    engine::ActionLoop(form, form.AllStoredTray.Tag, QStringLiteral("REFRESHBUTTONBORDERS"));
}

} // namespace window
