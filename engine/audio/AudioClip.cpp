/*
 * Measures a WAV file with SDL and, on request, loads it again through SDL_mixer as a playable
 * chunk. The measuring comes first, so a file SDL cannot decode never reaches the mixer. The
 * resulting clip owns its chunk and frees it when destroyed.
 */
#include "engine/audio/AudioClip.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>

namespace engine {
namespace {

/// Decodes the whole file with SDL's own WAV reader, which needs no audio device, and measures it.
std::optional<float> DecodedLength(const std::filesystem::path& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes) == nullptr) {
        Log::ErrorF("Sound file {0} could not be read: {1}", file.string(), SDL_GetError());
        return std::nullopt;
    }
    // The length needs only the byte count and the format, so the samples are released at once.
    SDL_FreeWAV(buffer);
    // A frame holds one sample per channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so 176400
    // bytes at 44100 Hz last one second.
    const auto bytesPerFrame = static_cast<double>(SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels);
    if (bytesPerFrame <= 0 || spec.freq <= 0) {
        Log::ErrorF("Sound file {0} has no usable sample format.", file.string());
        return std::nullopt;
    }
    return static_cast<float>(bytes / bytesPerFrame / spec.freq);
}

} // namespace

AudioClip::AudioClip(std::string name, float length) : AudioClip(std::move(name), length, nullptr) {}

AudioClip::AudioClip(std::string name, float length, Mix_Chunk* chunk)
    : _name(std::move(name)), _length(length), _chunk(chunk) {}

std::unique_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name, bool forMixer) {
    const std::optional<float> length = DecodedLength(file);
    if (!length) return nullptr;
    Mix_Chunk* chunk = nullptr;
    if (forMixer) {
        chunk = Mix_LoadWAV(file.string().c_str());
        if (chunk == nullptr) {
            Log::ErrorF("Sound file {0} could not be prepared for playing: {1}", file.string(), Mix_GetError());
            return nullptr;
        }
    }
    // The constructor taking a chunk is private, so std::make_unique could not call it.
    return std::unique_ptr<AudioClip>(new AudioClip(std::move(name), *length, chunk));
}

AudioClip::~AudioClip() {
    if (_chunk != nullptr) Mix_FreeChunk(_chunk);
}

} // namespace engine
