/*
 * Writes small WAV files into a temporary folder and loads them straight through AudioClip::Load,
 * with no AudioSystem or device involved. A good file must give the name it was loaded under, a
 * length and no chunk; a broken one must give null and an error line.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioTestFiles.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using audiotest::TempFolder;
using audiotest::WavSamples;
using audiotest::WriteWav;

TEST(AudioClip, LengthComesFromTheDecodedSamplesWithoutADevice) {
    struct Case {
        int Rate;
        int Channels;
        WavSamples Samples;
        std::uint32_t Frames;
        float Seconds;
    };
    // Length is frames divided by rate: 11025 / 22050 gives 0.5 s. Channels don't count, so 44100
    // stereo frames at 44100 Hz last 1 s, not 2. The last row is a single frame.
    const Case cases[] = {
        {22050, 1, WavSamples::Signed16, 11025, 0.5f},     {44100, 2, WavSamples::Signed16, 44100, 1.0f},
        {8000, 1, WavSamples::Unsigned8, 2000, 0.25f},     {48000, 2, WavSamples::Float32, 12000, 0.25f},
        {22050, 1, WavSamples::Signed16, 1, 1.0f / 22050},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Rate << " Hz, " << c.Channels << " channels, " << c.Frames);
        const auto file = folder.Path() / "clip.wav";
        WriteWav(file, c.Rate, c.Channels, c.Samples, c.Frames);
        const auto clip = AudioClip::Load(file, "clip", false);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), "clip");
        EXPECT_NEAR(clip->Length(), c.Seconds, 1e-6);
        EXPECT_EQ(clip->Chunk(), nullptr);
    }
}

TEST(AudioClip, AFileThatIsNotAWavIsLoggedAndGivesNull) {
    TempFolder folder;
    const auto file = folder.Path() / "broken.wav";
    std::ofstream(file) << "this is not a sound";
    // Has to exist before the load, since it records just the lines written during its life.
    LogCapture capture;
    EXPECT_EQ(AudioClip::Load(file, "broken", false), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
}
