#include "Program.h"

#include "core/PlatformServices.h"
#include "forms/RealServices.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pendrowmack"));
    QApplication::setQuitOnLastWindowClosed(false);

    forms::RealServices services;
    core::PlatformServices os;
    app::Program program(services.environment(), os.platform());
    services.app = &program.app();
    if (!program.started())
        return 1;
    program.mainForm().Show();
    return program.app().finished() ? 0 : QApplication::exec();
}
