// For the desktop test of "Copy to this Location:". "add FILE" puts a button
// for FILE on the page shown of the data folder of XDG_DATA_HOME and saves
// the buttons. "where WIDTH HEIGHT FILE" starts the program on that data
// folder (a copy: it may save) in a main window of that client size and
// prints, in client pixels, where the icon of FILE's button lies and, once
// a secondary click on it opened its Stored Action box, where the
// destination field and the caption of "Copy to this Location:" lie, and
// the colour of that caption's text when the row is enabled:
// "X Y\tX Y\tX Y\tRRGGBB".
#include "desktop/ToolSupport.h"

#include "buttons/Buttons.h"
#include "core/PageLookup.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "forms/Units.h"
#include "lifecycle/Lifecycle.h"

#include <QTextStream>

namespace {

int ButtonOf(core::BaseForm& form, const QString& file)
{
    for (const QString& item : core::ChainItems(form.SidePanelTray[core::GetCurrentPage(form)].Tag))
        if (form.ButtIcon.exists(item.toInt()) && form.ButtIcon[item.toInt()].Tag == file)
            return item.toInt();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    const bool add = args.size() == 3 && args[1] == u"add";
    if (!add && (args.size() != 5 || args[1] != u"where"))
        return 2;
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    if (add) {
        ShowStartedAt(form, 1000, 700);
        forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
        // At the top of the page, the sample buttons pushed down below it.
        buttons::CreateStoredButtonAt(form, page, args[2], 0, 0);
        buttons::ReorgTrayAfterOLEDrop(form, page);
        return lifecycle::ButtonsSave(form) ? 0 : 1;
    }
    ShowStartedAt(form, args[2].toInt(), args[3].toInt());
    const int bidx = ButtonOf(form, args[4]);
    if (bidx == 0)
        return 1;
    forms::InputSim input(form.app());
    QTextStream out(stdout);
    out << Where(form.ButtIcon[bidx]) << '\t';
    input.click(form.ButtIcon[bidx], {}, forms::vbRightButton);
    lifecycle::TimerAA_Timer(form);
    const int lidx = form.NewBoxxIdx;
    if (!form.SAB_CopTo.exists(lidx))
        return 1;
    forms::Label& row = form.SAB_CopTo[lidx];
    out << Where(form.SAB_CopToDD[lidx]) << '\t' << Where(row, QPointF(row.Width() / 2, 60)) << '\t'
        << forms::toQColor(row.ForeColor()).name().mid(1) << '\n';
    return 0;
}
