/*
 * Finds a display for window tests or starts one. A non-empty DISPLAY is used as it is; otherwise
 * Xvfb is looked up on PATH and forked, its display number comes back through a pipe, and DISPLAY
 * is set for windows opened later. The object must therefore be made before the first window and
 * outlive the last.
 */
#include "engine/platform/XvfbDisplay.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::testing {
namespace {

std::string FindExecutable(const char* name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

// Reads what Xvfb writes on -displayfd: the display number and a newline, once it accepts clients.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    // Waits up to ten seconds for each byte. If the server exits without writing, read reports end
    // of file and the empty result tells Start that it failed.
    while (poll(&wait, 1, 10000) > 0) {
        char c;
        if (read(fd, &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    return number;
}

} // namespace

XvfbDisplay::XvfbDisplay() {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
        _available = true;
        return;
    }
    std::string xvfb = FindExecutable("Xvfb");
    if (xvfb.empty()) {
        _problem = "no DISPLAY and no Xvfb installed";
        return;
    }
    _available = Start(xvfb);
}

bool XvfbDisplay::Start(const std::string& executable) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        _problem = "could not make a pipe for Xvfb";
        return false;
    }
    _server = fork();
    if (_server == 0) {
        close(pipeFds[0]);
        int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        std::string fd = std::to_string(pipeFds[1]);
        execl(executable.c_str(), executable.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
              "-nolisten", "tcp", static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    // Must come before the read: while the parent holds a write end, a server that dies gives no
    // end of file and the poll runs to its limit.
    close(pipeFds[1]);
    std::string number = _server > 0 ? ReadDisplayNumber(pipeFds[0]) : "";
    close(pipeFds[0]);
    if (number.empty()) {
        _problem = "Xvfb did not start";
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

XvfbDisplay::~XvfbDisplay() {
    // A display that was already there is not ours to stop, and DISPLAY keeps its value.
    if (_server <= 0) return;
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
    unsetenv("DISPLAY");
}

} // namespace engine::testing
