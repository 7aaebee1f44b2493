#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

/// What a run of the real program left: its exit code (-1 when it did not end within a minute and
/// was stopped, or died of a signal) and what it wrote to standard error.
struct NightgateRun {
    int ExitCode = -1;
    std::string Errors;
};

/// Runs the real program with `arguments`.
inline NightgateRun RunNightgateFully(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string binary = NIGHTGATE_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    char errorsPath[] = "/tmp/nightgate-stderr-XXXXXX";
    int errors = ::mkstemp(errorsPath);
    pid_t child = fork();
    if (child == 0) {
        // The window's graphics driver and desktop bus keep allocations the program cannot free;
        // in a sanitized build the child's leak check would report them, not the game.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (errors >= 0) ::dup2(errors, STDERR_FILENO);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    NightgateRun run;
    if (child > 0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                status = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        run.ExitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (errors >= 0) {
        std::ifstream file(errorsPath);
        std::ostringstream text;
        text << file.rdbuf();
        run.Errors = text.str();
        ::close(errors);
        std::remove(errorsPath);
    }
    return run;
}

/// Runs the real program with `arguments` and returns its exit code.
inline int RunNightgate(const std::vector<std::string>& arguments) { return RunNightgateFully(arguments).ExitCode; }
