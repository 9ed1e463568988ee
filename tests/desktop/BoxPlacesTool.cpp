// For the desktop test of handling boxes. "list DIR" prints each box of the
// boxes file in the data folder DIR: its index, root and geometry in twips.
// "places WIDTH HEIGHT" starts the program on the data folder of
// XDG_DATA_HOME, headless, with a main window of that client size in pixels,
// and prints for each box of the page shown where a user points at it, in
// the window's client pixels: the middle of its title bar, the right end of
// its title bar and its bottom-left corner on its left edge. It ends without saving.

#include "ToolSupport.h"
#include "core/BaseForm.h"
#include "core/DataRecords.h"
#include "core/PageLookup.h"
#include "core/RecordFile.h"
#include "core/TagChain.h"
#include "forms/InputSim.h"
#include "lifecycle/Timers.h"

#include <QApplication>
#include <QTextStream>
#include <cstdlib>

namespace {

int List(const QString& dir)
{
    const auto reader = core::RecordReader::open(dir + QStringLiteral("/_PMboxes.dat"), core::BoxxRecordLength);
    if (!reader)
        return 1;
    QTextStream out(stdout);
    for (qsizetype n = 1; n <= reader->recordCount(); ++n) {
        const core::BoxxRecord box = core::DecodeBoxxRecord(reader->record(n));
        out << box.index << " \"" << box.root << "\" " << box.left << ' ' << box.top << ' ' << box.width << ' '
            << box.height << '\n';
    }
    return 0;
}

QString Pixels(forms::Control& control, QPointF at)
{
    const QPointF p = forms::InputSim::formPixels(control, at);
    return QStringLiteral("%1 %2").arg(qRound(p.x())).arg(qRound(p.y()));
}

int Places(int width, int height)
{
    ToolProgram program;
    if (!program.started())
        return 1;
    core::BaseForm& form = program.form();
    form.Move(form.Left(), form.Top(), forms::pixelsToTwips(width), forms::pixelsToTwips(height));
    form.Show();
    lifecycle::TimerAA_Timer(form);
    QTextStream out(stdout);
    for (const QString& item : core::ChainItems(form.BoxxArea[core::GetCurrentPage(form)].Tag)) {
        const int i = QString(item).remove(u'a').toInt();
        forms::PictureBox& title = form.BoxxTitleTray[i];
        forms::PictureBox& box = form.Boxx[i];
        const double px = forms::TwipsPerPixel;
        out << i << ' ' << Pixels(title, {title.Width() / 2, title.Height() / 2}) << ' '
            << Pixels(title, {title.Width() - 6 * px, title.Height() / 2}) << ' '
            << Pixels(box, {3 * px, box.ScaleHeight() - 15 * px}) << '\n';
    }
    out.flush();
    std::_Exit(0);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == u"list")
        return List(args[2]);
    if (args.size() == 4 && args[1] == u"places")
        return Places(args[2].toInt(), args[3].toInt());
    return 2;
}
