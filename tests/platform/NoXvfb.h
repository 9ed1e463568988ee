#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

// Where Xvfb cannot start, a desktop test is skipped on a developer's machine
// but fails where the desktop tests must run (CI or PM_REQUIRE_XVFB set, as the
// test command sets it): there a skip would hide a broken set-up. Call it as
// `return NoXvfbHere();` from the test or its SetUp.
inline void NoXvfbHere()
{
    const auto set = [](const char* name) {
        const QByteArray value = qgetenv(name);
        return !value.isEmpty() && value != "0" && value != "false";
    };
    if (set("CI") || set("PM_REQUIRE_XVFB"))
        GTEST_FAIL() << "Xvfb cannot start here, and the desktop tests must run";
    GTEST_SKIP() << "Xvfb cannot start here";
}
