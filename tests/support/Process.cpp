/*
 * Ties a child program's life to an object, with a kill signal as the fallback if this process
 * dies first. OutputOf builds on it for programs that run to an end.
 */
#include "tests/support/Process.h"

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace support {

TProcess::TProcess(const QString& program, const QStringList& arguments)
{
    // Runs in the child between fork and exec; the setting survives the exec.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start(program, arguments);
    if (!waitForStarted())
        throw std::runtime_error("Cannot start " + program.toStdString());
}

TProcess::~TProcess()
{
    // Asked first, so that a server removes its sockets and lock files.
    terminate();
    // A program that a test has stopped acts on SIGTERM only once it continues.
    Signal(SIGCONT);
    if (!waitForFinished(5'000)) {
        kill();
        waitForFinished();
    }
}

void TProcess::Signal(int signal) const
{
    // Without a running program the process id is 0, and kill would signal this whole process
    // group.
    if (state() == Running)
        ::kill(static_cast<pid_t>(processId()), signal);
}

int TProcess::ExitStatus()
{
    // The result is ignored because it is also false for a program that had already ended; the
    // state decides.
    waitForFinished(60'000);
    return state() == NotRunning && exitStatus() == NormalExit ? exitCode() : -1;
}

QString OutputOf(const QString& program, const QStringList& arguments)
{
    TProcess process(program, arguments);
    return process.ExitStatus() == 0 ? process.readAllStandardOutput().trimmed() : QString();
}

} // namespace support
