#pragma once

#include <string>

namespace engine {

/// Opens web pages in the device's browser through SDL. Only https addresses are opened: anything
/// else (another scheme, a file or a command line) is refused, so a bad setting cannot make the
/// browser run local content. When headless it only logs the address it would open.
class UrlOpener {
public:
    explicit UrlOpener(bool headless) : _headless(headless) {}

    /// True for an address that starts with "https://" and has something after it.
    static bool IsOpenable(const std::string& url);

    /// Opens `url`; true when it was handed to the browser (or logged, when headless). A refused
    /// address, or one the system could not open, is logged as an error and gives false.
    [[nodiscard]] bool Open(const std::string& url);

private:
    bool _headless;
};

} // namespace engine
