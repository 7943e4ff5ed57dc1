// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the process takes the signals of an ordinary end: logging out, shutting
// down, Ctrl+C, and a write beyond the file-size limit.

class QCoreApplication;

// SIGTERM, SIGHUP and SIGINT end the event loop of `app`, so the run ends as
// if the main window were closed; exec() returns 128 plus the signal's number.
// When the event loop does not end within 3 seconds (a blocked main thread),
// the process ends at once with that status. Uses SIGALRM.
void endRunOnTerminationSignals(QCoreApplication& app);

// A write beyond RLIMIT_FSIZE fails with EFBIG instead of killing the process.
void failWritesBeyondSizeLimit();
