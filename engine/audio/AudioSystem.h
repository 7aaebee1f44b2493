#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMode.h"
#include "engine/audio/AudioOptions.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's mixer: two volume groups, effects ("Sounds") and music ("Music"), each set through an
/// exposed parameter in decibels, plus the clips it loads and plays. Headless and silent mixers keep
/// every parameter value and load clips with their lengths, but play nothing. Owns every clip it
/// loads. At most one mixer has a device open at a time.
class AudioSystem {
public:
    /// The exposed parameter of the effects group.
    static constexpr std::string_view SoundsParameter = "Sounds";
    /// The exposed parameter of the music group.
    static constexpr std::string_view MusicParameter = "Music";
    /// The level at and below which a group is silent; 0 dB is full volume.
    static constexpr float SilentDecibels = -80.0f;
    /// The mixer's loudest volume step (SDL_mixer's MIX_MAX_VOLUME).
    static constexpr int MaxMixerVolume = 128;

    /// Opens the audio device unless `options.Headless`; when no device can be opened, logs one
    /// warning and runs silent. Both parameters start at 0 dB.
    explicit AudioSystem(AudioOptions options);
    /// Stops everything, frees the clips, then closes the device.
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// How it runs: Headless (asked for no device), Silent (no device found) or Device.
    AudioMode Mode() const { return _mode; }

    /// Sets an exposed parameter to `decibels` and applies it at once to what is playing. Returns
    /// false, and logs an error, for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float decibels);
    /// Writes the parameter's last set value into `decibels`. Returns false, leaving `decibels` as it
    /// was, for a name the mixer does not expose.
    [[nodiscard]] bool GetFloat(std::string_view name, float* decibels) const;

    /// The clip `name` from the sounds folder (`name` plus ".wav"), loaded on first use and the same
    /// instance afterwards; it lives as long as this mixer. Null, after logging an error, when the
    /// file is missing or unreadable or the name is not a plain file name; callers skip the sound.
    const AudioClip* LoadClip(std::string_view name);

    /// Plays `clip` once on the effects group at `volumeScale` (0 to 1, clamped) of the group's volume.
    /// Sounds overlap (when every effects channel is busy, the oldest sound gives way); a null clip, a
    /// clip without samples, or a mixer that is not Device does nothing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
    /// Replaces whatever music plays with `clip` on the music group, from its start, repeating it
    /// seamlessly when `loop`. A null clip or one without samples stops the music.
    void PlayMusic(const AudioClip* clip, bool loop = true);
    /// Stops the music; nothing happens when none plays.
    void StopMusic();

    /// The linear gain of a level in decibels: 10^(dB/20); 0 at or below SilentDecibels (and for NaN).
    static float DecibelsToGain(float decibels);
    /// The mixer volume step (0 to MaxMixerVolume) of a linear gain, rounded to nearest and clamped.
    static int GainToMixerVolume(float gain);

private:
    void OpenDevice();
    void ApplyEffectsVolume();
    void ApplyMusicVolume();
    int EffectsVolume(float volumeScale) const;
    float ParameterGain(std::string_view name) const;

    AudioOptions _options;
    AudioMode _mode = AudioMode::Headless;
    std::map<std::string, float, std::less<>> _parameters;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> _clips;
    /// The volume scale each effects channel was last started with, so a group change keeps it.
    std::vector<float> _channelScales;
};

} // namespace engine
