#pragma once

namespace engine {

/// Keeps SDL_image and SDL_ttf started while at least one instance lives, so several platforms
/// (and tests that make many) can come and go. Starts no SDL video: that is the window's business.
class SdlLibraries {
public:
    /// Starts the libraries on the first instance; throws std::runtime_error when one cannot start.
    SdlLibraries();
    /// Shuts the libraries down with the last instance, and SDL itself when no subsystem is left open.
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    /// How many instances live now.
    static int Users();
};

} // namespace engine
