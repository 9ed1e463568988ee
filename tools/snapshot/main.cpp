// Renders the program's main window to a PNG file, headless, so a change can
// be looked at: QT_QPA_PLATFORM=offscreen pm-snapshot out.png [width height]
#include "app/Program.h"

#include "core/PlatformServices.h"
#include "forms/RealServices.h"

#include <QApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2 && args.size() != 4) {
        std::fprintf(stderr, "usage: pm-snapshot OUT.png [WIDTH HEIGHT]\n");
        return 2;
    }
    forms::RealServices services;
    core::PlatformServices os;
    app::Program program(services.environment(), os.platform());
    services.app = &program.app();
    forms::Form& form = program.mainForm();
    if (args.size() == 4)
        form.Move(form.Left(), form.Top(), forms::pixelsToTwips(args[2].toInt()),
                  forms::pixelsToTwips(args[3].toInt()));
    form.Show();
    QApplication::processEvents();
    if (!form.snapshot().save(args[1])) {
        std::fprintf(stderr, "pm-snapshot: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
