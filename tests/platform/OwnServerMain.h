#pragma once

#include "X11Session.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// The main of a test program whose Qt runs on the xcb platform of a private
// X server with a window manager (openbox unless named): the server comes
// first, as the application object connects to it. `server` names the session while the tests run; it stays
// null where Xvfb cannot start, and when ctest only lists the tests, which
// then run headless.
inline int RunTestsOnOwnServer(int argc, char* argv[], X11Session*& server,
                               const QString& windowManager = QStringLiteral("openbox"))
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing |= std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<X11Session> session;
    if (!listing) {
        session = std::make_unique<X11Session>();
        if (session->startServer() && session->startWindowManager(windowManager)) {
            qputenv("DISPLAY", session->display());
            qputenv("QT_QPA_PLATFORM", "xcb");
            qunsetenv("WAYLAND_DISPLAY");
            server = session.get();
        }
    }
    QApplication qapp(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    server = nullptr;
    return status;
}
