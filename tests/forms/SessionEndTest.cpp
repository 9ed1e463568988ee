#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

// The probe, started and waiting for signals; its close waits until its
// input is closed.
class Probe {
public:
    Probe()
    {
        process_.start(QStringLiteral(PM_SESSION_END_PROBE), QStringList{});
        started_ = process_.waitForStarted(30000) && waitForLine("ready");
    }
    ~Probe()
    {
        process_.closeWriteChannel();
        process_.waitForFinished(30000);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    bool started() const { return started_; }
    void send(int signal) { ::kill(pid_t(process_.processId()), signal); }
    bool waitForLine(const QByteArray& line)
    {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(30000))
                return false;
        return process_.readLine().trimmed() == line;
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
    bool started_ = false;
};

} // namespace

// Signals of the same moment (a logout, a closed terminal) ask for the one
// close and do not cut it, however long it takes: it ends as it runs.
TEST(SessionEnd, SignalsOfTheSameMomentLeaveTheCloseToEnd)
{
    Probe probe;
    ASSERT_TRUE(probe.started());
    probe.send(SIGHUP);
    probe.send(SIGHUP);
    probe.send(SIGTERM);
    ASSERT_TRUE(probe.waitForLine("closing"));
    probe.process().closeWriteChannel();
    ASSERT_TRUE(probe.process().waitForFinished(30000));
    EXPECT_EQ(probe.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.process().exitCode(), 0);
}

// A close that is stuck is ended by a signal that comes seconds after the
// first.
TEST(SessionEnd, ASignalSecondsAfterTheFirstEndsACloseThatIsStuck)
{
    Probe probe;
    ASSERT_TRUE(probe.started());
    probe.send(SIGTERM);
    ASSERT_TRUE(probe.waitForLine("closing"));
    std::this_thread::sleep_for(std::chrono::milliseconds(3200)); // past the same moment
    probe.send(SIGTERM);
    ASSERT_TRUE(probe.process().waitForFinished(30000));
    EXPECT_EQ(probe.process().exitStatus(), QProcess::CrashExit);
}
