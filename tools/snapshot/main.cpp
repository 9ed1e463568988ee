// Renders the program's main window to a PNG file, headless, so a change can
// be looked at: QT_QPA_PLATFORM=offscreen pm-snapshot OUT.png [width height]
// The program starts on a fresh data folder (a first start) and never
// touches the user's data. With --restart it is closed, which saves, and
// started again on the same folder before the picture is taken.
#include "app/Program.h"

#include "core/PlatformServices.h"
#include "forms/RealServices.h"
#include "lifecycle/Lifecycle.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<app::Program> Start(forms::RealServices& services, core::PlatformServices& os)
{
    auto program = std::make_unique<app::Program>(services.environment(), os.platform());
    program->start();
    services.app = &program->app();
    return program;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    QStringList args = QApplication::arguments();
    const bool restart = args.removeAll(QStringLiteral("--restart")) > 0;
    if (args.size() != 2 && args.size() != 4) {
        std::fprintf(stderr, "usage: pm-snapshot [--restart] OUT.png [WIDTH HEIGHT]\n");
        return 2;
    }
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());

    forms::RealServices services;
    core::PlatformServices os;
    auto program = Start(services, os);
    if (!program->started())
        return 1;
    if (restart) {
        program->mainForm().Show();
        lifecycle::TimerAA_Timer(program->mainForm());
        program->mainForm().Unload();
        program.reset();
        program = Start(services, os);
    }
    forms::Form& form = program->mainForm();
    if (args.size() == 4)
        form.Move(form.Left(), form.Top(), forms::pixelsToTwips(args[2].toInt()),
                  forms::pixelsToTwips(args[3].toInt()));
    form.Show();
    lifecycle::TimerAA_Timer(program->mainForm());
    QApplication::processEvents();
    if (!form.snapshot().save(args[1])) {
        std::fprintf(stderr, "pm-snapshot: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
