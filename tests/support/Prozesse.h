#pragma once
// Helper processes of the test fixtures (X server, window manager, weston),
// started with posix_spawn and stopped by PID.

#include <string>
#include <sys/types.h>
#include <vector>

// The texts as posix_spawn takes arguments and environment: pointers into
// them, ended by a null pointer.
std::vector<char*> zeiger(std::vector<std::string>& texte);

// Asks the process to end, forces it after ten seconds, and reaps it.
void beende(pid_t pid);
