// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler only writes the signal's number; the event loop reads it.
int signalPipe[2] = {-1, -1};

// A main thread that is blocked never reads the pipe: the run then ends this
// long after the first signal without the normal end. The list is saved after
// every command, so nothing is lost but the command that blocks.
constexpr unsigned secondsToEndNormally = 3;
volatile sig_atomic_t firstSignal = 0;

void onAlarm(int) { ::_exit(128 + firstSignal); }

void onSignal(int number)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    if (firstSignal == 0) {
        firstSignal = number;
        ::alarm(secondsToEndNormally);
    }
    errno = savedErrno;
}

} // namespace

void endRunOnTerminationSignals(QCoreApplication& app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        unsigned char byte = 0;
        if (::read(signalPipe[0], &byte, 1) == 1)
            app.exit(128 + byte);
    });
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(number, &action, nullptr);
    action.sa_handler = onAlarm;
    ::sigaction(SIGALRM, &action, nullptr);
}

void failWritesBeyondSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }
