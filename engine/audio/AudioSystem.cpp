/*
 * Splits SDL_mixer's channels into one for music and a group for effects, and turns decibel levels
 * into channel volumes. The constructor tries to open the device, and the mode that results
 * decides whether later calls reach SDL_mixer. Clips are loaded by name, cached, and handed back
 * as pointers for PlayOneShot or PlayMusic. SetFloat stores a level and reapplies it to the
 * channels it governs.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

constexpr int OutputRate = 44100;
constexpr int OutputChannels = 2;
constexpr int OutputBufferFrames = 1024;
/// Channel 0 carries the music; the rest form the effects group, so one-shots never cut the music.
constexpr int MixerChannels = 32;
constexpr int MusicChannel = 0;
constexpr int EffectsGroup = 1;

bool IsPlainFileName(std::string_view name) {
    // The explicit length 3 keeps the zero character in the forbidden set; without it the literal
    // would end after the backslash.
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace

AudioSystem::AudioSystem(AudioOptions options)
    : _options(std::move(options)), _parameters{{std::string(SoundsParameter), 0.0f},
                                                {std::string(MusicParameter), 0.0f}},
      _channelScales(MixerChannels, 1.0f) {
    if (!_options.Headless) OpenDevice();
}

AudioSystem::~AudioSystem() {
    if (_mode != AudioMode::Device) return;
    Mix_HaltChannel(-1);
    // Cleared here because the map would otherwise free its chunks after this body, when the mixer
    // is already closed. The halt comes first so that no channel is still playing a chunk being
    // freed.
    _clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::OpenDevice() {
    _mode = AudioMode::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::WarningF("No audio device could be opened ({0}); the game runs without sound.", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(OutputRate, MIX_DEFAULT_FORMAT, OutputChannels, OutputBufferFrames) != 0) {
        Log::WarningF("No audio device could be opened ({0}); the game runs without sound.", Mix_GetError());
        // Balances the successful SDL_InitSubSystem above, since the destructor does nothing in
        // Silent mode.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(MixerChannels);
    Mix_ReserveChannels(MusicChannel + 1);
    // The last channel is inclusive, so the group holds channels 1 to 31.
    Mix_GroupChannels(MusicChannel + 1, MixerChannels - 1, EffectsGroup);
    // Set before the two calls below, which return at once in any other mode.
    _mode = AudioMode::Device;
    ApplyEffectsVolume();
    ApplyMusicVolume();
}

bool AudioSystem::SetFloat(std::string_view name, float decibels) {
    const auto parameter = _parameters.find(name);
    if (parameter == _parameters.end()) {
        Log::ErrorF("The audio mixer has no parameter \"{0}\".", name);
        return false;
    }
    parameter->second = decibels;
    if (name == SoundsParameter) ApplyEffectsVolume();
    if (name == MusicParameter) ApplyMusicVolume();
    return true;
}

bool AudioSystem::GetFloat(std::string_view name, float* decibels) const {
    const auto parameter = _parameters.find(name);
    if (parameter == _parameters.end()) return false;
    *decibels = parameter->second;
    return true;
}

const AudioClip* AudioSystem::LoadClip(std::string_view name) {
    if (const auto cached = _clips.find(name); cached != _clips.end()) return cached->second.get();
    if (!IsPlainFileName(name)) {
        Log::ErrorF("Sound name \"{0}\" is not a plain file name.", name);
        return nullptr;
    }
    const std::filesystem::path file = _options.SoundsFolder / (std::string(name) + ".wav");
    // With an error_code, a failed lookup yields false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::ErrorF("Sound \"{0}\" not found at {1}.", name, file.string());
        return nullptr;
    }
    std::unique_ptr<AudioClip> clip = AudioClip::Load(file, std::string(name), _mode == AudioMode::Device);
    // Failures are not cached, so the same name is tried, and logged, again on the next call.
    if (clip == nullptr) return nullptr;
    return _clips.emplace(std::string(name), std::move(clip)).first->second.get();
}

void AudioSystem::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (_mode != AudioMode::Device || clip == nullptr || clip->Chunk() == nullptr) return;
    int channel = Mix_GroupAvailable(EffectsGroup);
    if (channel == -1) channel = Mix_GroupOldest(EffectsGroup);
    if (channel < 0) {
        Log::ErrorF("Sound \"{0}\" could not be played: the mixer has no effects channel.", clip->Name());
        return;
    }
    // NaN fails the comparison and ends up as 0, like a negative scale.
    const float scale = volumeScale > 0.0f ? std::min(volumeScale, 1.0f) : 0.0f;
    _channelScales[static_cast<std::size_t>(channel)] = scale;
    // Set before playing, so the sound does not start at the volume left by the channel's previous
    // one.
    Mix_Volume(channel, EffectsVolume(scale));
    if (Mix_PlayChannel(channel, clip->Chunk(), 0) == -1)
        Log::ErrorF("Sound \"{0}\" could not be played: {1}", clip->Name(), Mix_GetError());
}

void AudioSystem::PlayMusic(const AudioClip* clip, bool loop) {
    if (clip == nullptr || clip->Chunk() == nullptr) {
        StopMusic();
        return;
    }
    if (_mode != AudioMode::Device) return;
    ApplyMusicVolume();
    if (Mix_PlayChannel(MusicChannel, clip->Chunk(), loop ? -1 : 0) == -1)
        Log::ErrorF("Music \"{0}\" could not be played: {1}", clip->Name(), Mix_GetError());
}

void AudioSystem::StopMusic() {
    if (_mode == AudioMode::Device) Mix_HaltChannel(MusicChannel);
}

float AudioSystem::DecibelsToGain(float decibels) {
    if (!(decibels > SilentDecibels)) return 0.0f;
    // For example, -20 dB gives 10^-1 = 0.1.
    return std::pow(10.0f, decibels / 20.0f);
}

int AudioSystem::GainToMixerVolume(float gain) {
    if (!(gain > 0.0f)) return 0;
    if (gain >= 1.0f) return MaxMixerVolume;
    // A gain of 0.5 gives step 64. Gains below 1/256, about -48 dB, round to 0, so a group can
    // fall silent well above SilentDecibels.
    return static_cast<int>(std::lround(gain * MaxMixerVolume));
}

void AudioSystem::ApplyEffectsVolume() {
    if (_mode != AudioMode::Device) return;
    for (int channel = MusicChannel + 1; channel < MixerChannels; ++channel)
        Mix_Volume(channel, EffectsVolume(_channelScales[static_cast<std::size_t>(channel)]));
}

void AudioSystem::ApplyMusicVolume() {
    if (_mode != AudioMode::Device) return;
    Mix_Volume(MusicChannel, GainToMixerVolume(ParameterGain(MusicParameter)));
}

int AudioSystem::EffectsVolume(float volumeScale) const {
    // The gains multiply before rounding: -20 dB with a scale of 0.5 gives 0.05, and 0.05 * 128 =
    // 6.4 becomes step 6.
    return GainToMixerVolume(ParameterGain(SoundsParameter) * volumeScale);
}

// The lookup is unchecked, so the name must be one of the two keys the constructor inserts; no
// method adds or removes keys.
float AudioSystem::ParameterGain(std::string_view name) const { return DecibelsToGain(_parameters.find(name)->second); }

} // namespace engine
