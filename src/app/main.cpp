#include "Program.h"
#include "SingleCopy.h"

#include "core/DataDirectory.h"
#include "core/PlatformServices.h"
#include "core/ProductPictures.h"
#include "core/ProgramVersion.h"
#include "forms/RealServices.h"
#include "forms/SessionEnd.h"
#include "platform/HeapPages.h"
#include "platform/StartThreads.h"
#include "platform/WholeFiles.h"
#include "window/Window.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

void PrintUsage(std::FILE* to)
{
    std::fprintf(to, "Usage: pendrowmack [--help] [--version]\n\n"
                     "Pendrowmack, a desktop organiser: TaskPages of one-click buttons, boxes that\n"
                     "list folders and running programs, and ZipLines on the screen edges that\n"
                     "bring it back. Started while it runs, it brings the running copy forward.\n"
                     "Its data is kept in $XDG_DATA_HOME/Pendrowmack (~/.local/share/Pendrowmack).\n\n"
                     "  -h, --help     show this help and exit\n"
                     "      --version  show the version and exit\n");
}

// --help and --version are answered on the terminal, without a display;
// every other argument is left to Qt (-display, -platform and the like).
std::optional<int> AnswerCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            PrintUsage(stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Pendrowmack %s\n", qPrintable(core::ProgramVersion()));
            return 0;
        }
    }
    return std::nullopt;
}

// An option still there once Qt has taken its own is one that nobody knows.
std::optional<int> RefuseUnknownOption(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-') {
            std::fprintf(stderr, "pendrowmack: unknown option %s\n", argv[i]);
            PrintUsage(stderr);
            return 2;
        }
    return std::nullopt;
}

// Whether the memory limits leave room for a start and its close beyond the
// program as loaded: the window and its controls, and a few times the data
// files for their records, the pages made from them and the close's writes.
bool RoomToStartAndClose()
{
    constexpr std::uint64_t Window = std::uint64_t(48) << 20;
    constexpr std::uint64_t PerDataByte = 6;
    const QString dir = core::PMDirectory();
    const qint64 data = QFileInfo(dir + QLatin1String(core::ButtonsFileName)).size() +
                        QFileInfo(dir + QLatin1String(core::BoxesFileName)).size();
    return platform::LimitsLeaveRoom(Window + PerDataByte * std::uint64_t(data)).value_or(true);
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv))
        return *answered;
    platform::ReserveHeapOnHugePages();
    if (!platform::PrepareThreads() || !RoomToStartAndClose()) {
        std::fprintf(stderr, "pendrowmack: the memory limit leaves too little room to start and close with the "
                             "data kept. Nothing was changed.\n");
        return 1;
    }
    QApplication qapp(argc, argv);
    if (const std::optional<int> refused = RefuseUnknownOption(argc, argv))
        return *refused;
    QApplication::setApplicationName(QStringLiteral("Pendrowmack"));
    QApplication::setApplicationVersion(core::ProgramVersion());
    QApplication::setDesktopFileName(QStringLiteral("pendrowmack"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::reportFileSizeLimitAsWriteError();

    forms::RealServices services;
    // Signals are caught from the start: one that comes before the program
    // can close is kept, and the start ends where it finds it.
    forms::App* ending = nullptr;
    forms::SessionEnd session(ending);
    app::SingleCopy copy(core::PMDirectory());
    if (!copy.isFirst()) {
        QString error;
        if (copy.askFirstForward(&error))
            return 0;
        services.environment().prompt->MsgBox(error, forms::vbExclamation);
        return 1;
    }
    // Nothing loaded yet, nothing to keep.
    if (session.askedToEnd())
        return 0;
    core::PlatformServices os;
    app::Program program(services.environment(), os.platform());
    ending = &program.app();
    const bool started = program.start();
    services.app = &program.app();
    if (!started)
        return 1;
    // A signal the start did not hear closes the program now, before its
    // window shows.
    session.askedToEnd();
    if (program.app().finished())
        return program.app().exitStatus();
    core::BaseForm& form = program.mainForm();
    copy.listen([&form] { window::BringFormForward(form, form); });
    form.Show();
    // The program's icon becomes the application's once the splash and the
    // main window are made: Qt would draw and send it for each as it makes
    // it. The main window takes it after its first frame; dialogs from here
    // on take it as they come.
    QApplication::setWindowIcon(core::ProductIcon());
    return program.app().finished() ? program.app().exitStatus() : QApplication::exec();
}
