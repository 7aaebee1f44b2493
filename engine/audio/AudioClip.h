#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

/// A decoded sound: its name, its length, and (when the mixer has a device) the samples it plays.
/// The length comes from the file's own decoded data, so headless and silent runs see the same length
/// as a run with a device. Not copyable.
class AudioClip {
public:
    /// A clip with a known length and no samples: playing it plays nothing.
    AudioClip(std::string name, float length);
    /// Decodes the WAV file at `file`. With `forMixer` (only while the mixer's device is open) the
    /// samples are also converted for that device and kept; the clip must then be destroyed before
    /// the device closes. Returns null, after logging why, when the file cannot be decoded.
    static std::unique_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name, bool forMixer);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The name it was loaded under ("tap", "music_night").
    const std::string& Name() const { return _name; }
    /// Its length in seconds at its own sample rate.
    float Length() const { return _length; }
    /// The mixer's samples, or null for a clip without them (headless, silent, or made from a length).
    Mix_Chunk* Chunk() const { return _chunk; }

private:
    AudioClip(std::string name, float length, Mix_Chunk* chunk);

    std::string _name;
    float _length = 0;
    Mix_Chunk* _chunk = nullptr;
};

} // namespace engine
