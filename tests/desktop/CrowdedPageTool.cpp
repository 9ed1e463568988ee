// For the desktop test of a page whose buttons need more than the window.
// "where WIDTH HEIGHT" starts the program on the data folder of
// XDG_DATA_HOME (a copy: it may save) in a main window of that client size
// and prints, in client pixels, "longname X Y" (the middle of the nickname
// of the page's button with the longest name, when it is in sight) and
// "boxsection X Y WIDTH HEIGHT" (the room the Box Section shows beside its
// divider strip).
#include "ToolSupport.h"

#include <QTextStream>

#include <algorithm>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 4 || args[1] != u"where")
        return 2;
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    ShowStartedAt(form, args[2].toInt(), args[3].toInt());
    QTextStream out(stdout);
    const forms::PictureBox& page = form.SidePanelTray[core::GetCurrentPage(form)];
    int longest = 0;
    for (const QString& item : core::ChainItems(page.Tag))
        if (const forms::Label* nickname = form.ButtNickname.find(item.toInt());
            nickname && nickname->isShowing() &&
            (longest == 0 || nickname->Tag.size() > form.ButtNickname[longest].Tag.size()))
            longest = item.toInt();
    if (longest > 0)
        out << "longname "
            << Where(form.ButtNickname[longest],
                     QPointF(forms::pixelsToTwips(8), form.ButtNickname[longest].Height() / 2))
            << '\n';
    const double edge = forms::pixelsToTwips(form.MPEdgeWidth);
    const QPointF corner = forms::InputSim::formPixels(form.viewer, QPointF(edge, 0));
    const double width = std::max(0.0, form.viewer.Width() - edge) / forms::TwipsPerPixel;
    out << "boxsection " << qRound(corner.x()) << ' ' << qRound(corner.y()) << ' ' << qRound(width) << ' '
        << qRound(form.viewer.Height() / forms::TwipsPerPixel) << '\n';
    return 0;
}
