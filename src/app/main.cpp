#include "Program.h"
#include "SingleCopy.h"

#include "core/DataDirectory.h"
#include "core/PlatformServices.h"
#include "forms/RealServices.h"
#include "platform/WholeFiles.h"
#include "window/Window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pendrowmack"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::reportFileSizeLimitAsWriteError();

    forms::RealServices services;
    app::SingleCopy copy(core::PMDirectory());
    if (!copy.isFirst()) {
        QString error;
        if (copy.askFirstForward(&error))
            return 0;
        services.environment().prompt->MsgBox(error, forms::vbExclamation);
        return 1;
    }
    core::PlatformServices os;
    app::Program program(services.environment(), os.platform());
    services.app = &program.app();
    if (!program.started())
        return 1;
    core::BaseForm& form = program.mainForm();
    copy.listen([&form] { window::BringFormForward(form, form); });
    form.Show();
    return program.app().finished() ? 0 : QApplication::exec();
}
