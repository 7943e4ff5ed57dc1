#pragma once
// Helper processes of the test fixtures (X server, window manager, weston),
// started with posix_spawn and stopped by PID.

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

// The texts as posix_spawn takes arguments and environment: pointers into
// them, ended by a null pointer.
std::vector<char*> zeiger(std::vector<std::string>& texte);

// Starts a program with stdin from /dev/null and its output in a log file;
// `weitergeben` (if not -1) becomes descriptor `als` in the child. Throws
// std::runtime_error when it cannot start.
pid_t starte(std::vector<std::string> argumente, std::vector<std::string> umgebung,
             const std::filesystem::path& log, int weitergeben = -1, int als = -1);

// Asks the process to end, forces it after ten seconds, and reaps it.
void beende(pid_t pid);
