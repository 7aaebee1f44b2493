/*
 * Gives the audio tests a folder of their own and a way to fill it with WAV files of known rate,
 * layout and length. WriteWav builds the whole file in memory, a 44-byte header and then the
 * samples, and writes it in one go. Both throw when the file system refuses, so a test stops there
 * and does not go on with a missing file.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace audiotest {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X's in place, so it needs a writable buffer; the path is taken
        // from the string after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "nightgate-audio-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // Two copies would share one folder, and the first to go would delete it under the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// The sample layouts WriteWav can write.
enum class WavSamples { Unsigned8, Signed16, Float32 };

/// Writes a WAV file of `frames` frames of a quiet 440 Hz tone in the given layout.
inline void WriteWav(const std::filesystem::path& file, int rate, int channels, WavSamples samples,
                     std::uint32_t frames) {
    const int bytesPerSample = samples == WavSamples::Unsigned8 ? 1 : samples == WavSamples::Signed16 ? 2 : 4;
    // The WAV format tags: 3 is IEEE float, 1 is integer PCM.
    const std::uint16_t formatTag = samples == WavSamples::Float32 ? 3 : 1;
    std::vector<char> data;
    // Appends the lowest `bytes` bytes, least significant first, as WAV demands on whatever
    // machine this runs: 22050 is 0x5622 and becomes 22 56.
    auto put = [&data](std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) data.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels * bytesPerSample);
    data.insert(data.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    put(36 + dataBytes, 4);
    data.insert(data.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(16, 4);
    put(formatTag, 2);
    put(static_cast<std::uint64_t>(channels), 2);
    put(static_cast<std::uint64_t>(rate), 4);
    // Bytes per second: 44100 Hz, stereo, 16 bits gives 44100 * 2 * 2 = 176400. The next field is
    // the size of one frame, here 4.
    put(static_cast<std::uint64_t>(rate * channels * bytesPerSample), 4);
    put(static_cast<std::uint64_t>(channels * bytesPerSample), 2);
    put(static_cast<std::uint64_t>(bytesPerSample * 8), 2);
    data.insert(data.end(), {'d', 'a', 't', 'a'});
    put(dataBytes, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double value = 0.25 * std::sin(2.0 * 3.14159265358979 * 440.0 * frame / rate);
        // Samples are interleaved, and the channels of a frame all carry the same value.
        for (int channel = 0; channel < channels; ++channel) {
            // 8-bit WAV samples are unsigned around 128, so this tone runs from 96 to 160.
            if (samples == WavSamples::Unsigned8) put(static_cast<std::uint64_t>(128 + std::lround(value * 127)), 1);
            if (samples == WavSamples::Signed16)
                put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767))), 2);
            if (samples == WavSamples::Float32) {
                // The float's bit pattern is stored, not its rounded value; memcpy is the defined
                // way to get at it.
                const float asFloat = static_cast<float>(value);
                std::uint32_t bits = 0;
                static_assert(sizeof bits == sizeof asFloat);
                std::memcpy(&bits, &asFloat, sizeof bits);
                put(bits, 4);
            }
        }
    }
    std::ofstream out(file, std::ios::binary);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out) throw std::runtime_error("could not write " + file.string());
}

} // namespace audiotest
