#pragma once

namespace engine {

/// How the mixer is running. Only Device plays anything; the other two keep every value and load
/// every clip (with its length) the same way.
enum class AudioMode {
    Headless, ///< Asked for no device (`--headless`, tests).
    Silent,   ///< Asked for a device but the machine has none usable (CI, a server).
    Device,   ///< Playing through an open audio device.
};

} // namespace engine
