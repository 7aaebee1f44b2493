#pragma once

#include <string>
#include <sys/types.h>

namespace engine::testing {

/// An X display for window tests: the one in $DISPLAY when set, else a private Xvfb server started on
/// a display number it picks itself (so parallel tests never collide) and stopped at the end.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    /// Whether a display is there to open windows on.
    bool Available() const { return _available; }
    /// Why not, when it is not.
    const std::string& Problem() const { return _problem; }

private:
    bool Start(const std::string& executable);

    bool _available = false;
    std::string _problem;
    pid_t _server = -1;
};

} // namespace engine::testing
