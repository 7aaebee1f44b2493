/*
 * Exercises AudioSystem in its three modes: headless, silent for want of a device, and with SDL's
 * dummy device. Volume settings, clip loading and play calls are tried in more than one mode,
 * because game code makes the same calls whatever the machine offers. A LogCapture judges the side
 * effects: refusals must log errors, a missing device one warning, and normal use nothing.
 * SoundsFolder supplies a clip of known length, and AudioDriverOverride picks the driver through
 * the environment, so it must be set up before the mixer it is meant for.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioTestFiles.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

using namespace engine;
using audiotest::TempFolder;
using audiotest::WavSamples;
using audiotest::WriteWav;

namespace {

// Serves as bad input for the conversions and as the start value in Read. It equals nothing,
// itself included, so an EXPECT_EQ on a value that was not filled in fails too.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

/// Points SDL at one audio driver for the life of a test, then puts the old setting back.
class AudioDriverOverride {
public:
    explicit AudioDriverOverride(const char* driver) {
        // Copied into a string at once, because the pointer from getenv may stop being valid when
        // setenv changes the variable.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverOverride() {
        if (_old) setenv("SDL_AUDIODRIVER", _old->c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    // A copy would put the old setting back twice, the first time while the other object still
    // counts on its driver.
    AudioDriverOverride(const AudioDriverOverride&) = delete;
    AudioDriverOverride& operator=(const AudioDriverOverride&) = delete;

private:
    // Empty when the variable was not set at all; the destructor then unsets it, which is not the
    // same as setting it to an empty text.
    std::optional<std::string> _old;
};

/// A sounds folder holding "blip", half a second of 22.05 kHz mono.
class SoundsFolder {
public:
    // The folder must be made first, since WriteWav opens its file with a plain stream, which
    // creates no folders. "sounds" sits one level below the root so that a test can put files
    // beside it.
    SoundsFolder() {
        std::filesystem::create_directories(Path());
        WriteWav(Path() / "blip.wav", 22050, 1, WavSamples::Signed16, 11025);
    }
    std::filesystem::path Path() const { return _root.Path() / "sounds"; }
    std::filesystem::path Root() const { return _root.Path(); }

private:
    TempFolder _root;
};

// A refused name fails the test here, and the NaN that comes back fails the caller's comparison as
// well.
float Read(const AudioSystem& mixer, std::string_view name) {
    float value = NaN;
    EXPECT_TRUE(mixer.GetFloat(name, &value)) << name;
    return value;
}

} // namespace

TEST(AudioSystem, HeadlessStartsAtFullVolumeAndKeepsWhatIsSet) {
    AudioSystem mixer({.SoundsFolder = {}, .Headless = true});
    EXPECT_EQ(mixer.Mode(), AudioMode::Headless);
    EXPECT_EQ(Read(mixer, "Sounds"), 0.0f);
    EXPECT_EQ(Read(mixer, "Music"), 0.0f);

    struct Case {
        float Sounds;
        float Music;
    };
    // The two groups get different values in each round, so a mixer that stored one into the other
    // would be caught. Values come back exactly as set: -120 is not raised to -80, and 3 is not
    // cut to 0.
    for (const Case c : {Case{-80, 0}, Case{0, -80}, Case{-6.5f, -120}, Case{3, -0.25f}}) {
        EXPECT_TRUE(mixer.SetFloat("Sounds", c.Sounds));
        EXPECT_TRUE(mixer.SetFloat("Music", c.Music));
        EXPECT_EQ(Read(mixer, "Sounds"), c.Sounds);
        EXPECT_EQ(Read(mixer, "Music"), c.Music);
    }
}

TEST(AudioSystem, RefusesParametersItDoesNotExpose) {
    AudioSystem mixer({.SoundsFolder = {}, .Headless = true});
    LogCapture capture;
    // Near misses of a real name: matching must respect case and trailing spaces.
    for (const char* name : {"Master", "sounds", "Sounds ", ""}) {
        // A marker value: a refused read has to leave the caller's variable as it was.
        float value = 12.0f;
        EXPECT_FALSE(mixer.GetFloat(name, &value)) << name;
        EXPECT_EQ(value, 12.0f) << name;
        EXPECT_FALSE(mixer.SetFloat(name, -80.0f)) << name;
    }
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"Master\""));
    // The refused writes of -80 must not have landed in either real group.
    EXPECT_EQ(Read(mixer, "Sounds"), 0.0f);
    EXPECT_EQ(Read(mixer, "Music"), 0.0f);
}

TEST(AudioSystem, DecibelsMapToLinearGain) {
    struct Case {
        float Decibels;
        float Gain;
    };
    // Gain is 10^(dB / 20): -20 gives 10^-1 = 0.1, and 6 gives about 1.995, so gain is not capped
    // here. At -80 and below it is exactly 0, where the formula alone would still give 0.0001;
    // -79.9 sits just above that cut. NaN counts as silence.
    const Case cases[] = {
        {0, 1},
        {-6, 0.501f},
        {-20, 0.1f},
        {-40, 0.01f},
        {-79.9f, 0.000101f},
        {-80, 0},
        {-100, 0},
        {-std::numeric_limits<float>::infinity(), 0},
        {NaN, 0},
        {6, 1.995f},
    };
    // The tolerance is a thousandth of the expected gain but at least 0.000001. For an expected 0
    // that is tight enough to reject the 0.0001 which the bare formula gives at -80 dB.
    for (const Case& c : cases)
        EXPECT_NEAR(AudioSystem::DecibelsToGain(c.Decibels), c.Gain, 0.001f * std::max(c.Gain, 0.001f))
            << c.Decibels << " dB";
}

TEST(AudioSystem, GainMapsToMixerVolumeSteps) {
    struct Case {
        float Gain;
        int Volume;
    };
    // Volume is gain times 128, rounded to the nearest step: 0.1 * 128 = 12.8 gives 13, and 0.003
    // * 128 = 0.384 gives 0. Gains above 1, infinity included, stop at 128, while negative gains
    // and NaN give 0.
    const Case cases[] = {
        {1, 128},    {AudioSystem::DecibelsToGain(-6), 64},
        {0.5f, 64},  {0.1f, 13},
        {0.003f, 0}, {0, 0},
        {-1, 0},     {NaN, 0},
        {2, 128},    {std::numeric_limits<float>::infinity(), 128},
    };
    for (const Case& c : cases) EXPECT_EQ(AudioSystem::GainToMixerVolume(c.Gain), c.Volume) << c.Gain;
}

TEST(AudioSystem, LoadsAClipWithItsLengthWhileHeadlessAndKeepsIt) {
    SoundsFolder sounds;
    AudioSystem mixer({.SoundsFolder = sounds.Path(), .Headless = true});
    const AudioClip* clip = mixer.LoadClip("blip");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "blip");
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-6);
    EXPECT_EQ(clip->Chunk(), nullptr);

    // With the file gone, the second call can succeed only from what the mixer kept, and it must
    // return the same pointer, not an equal clip.
    std::filesystem::remove(sounds.Path() / "blip.wav");
    EXPECT_EQ(mixer.LoadClip("blip"), clip);
}

TEST(AudioSystem, AMissingOrUnsafeClipNameIsLoggedAndGivesNull) {
    SoundsFolder sounds;
    // A clip beside the sounds folder, which no name may reach.
    WriteWav(sounds.Root() / "outside.wav", 22050, 1, WavSamples::Signed16, 100);
    AudioSystem mixer({.SoundsFolder = sounds.Path(), .Headless = true});
    // "../outside" leads to a file that does exist, so null there shows the name was refused and
    // not merely missing. "blip.wav" is also on disk, but clips are asked for without the
    // extension.
    for (const char* name : {"nope", "../outside", "..\\outside", "sub/blip", "blip.wav", ""}) {
        // A new capture for each name, so the count of one error belongs to that name alone.
        LogCapture capture;
        EXPECT_EQ(mixer.LoadClip(name), nullptr) << name;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << name;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"" + std::string(name) + "\"")) << name;
    }
}

TEST(AudioSystem, PlayingWhileHeadlessDoesNothing) {
    SoundsFolder sounds;
    AudioSystem mixer({.SoundsFolder = sounds.Path(), .Headless = true});
    const AudioClip* clip = mixer.LoadClip("blip");
    // Made from a name and a length, with no file behind it; playing such a clip must be as
    // harmless as playing a loaded one.
    const AudioClip lengthOnly("quiet", 2.0f);
    // Started after the loading, so it covers just the play and stop calls. They include a volume
    // above 1 and null clips, none of which may log a line.
    LogCapture capture;
    mixer.PlayOneShot(clip, 1.0f);
    mixer.PlayOneShot(clip, 5.0f);
    mixer.PlayOneShot(&lengthOnly);
    mixer.PlayOneShot(nullptr, 0.5f);
    mixer.PlayMusic(clip, true);
    mixer.PlayMusic(nullptr);
    mixer.StopMusic();
    EXPECT_TRUE(capture.Lines().empty());
}

TEST(AudioSystem, WithoutAnAudioDeviceWarnsOnceAndRunsSilent) {
    // Declared before the mixer for two reasons: the driver name must be in place when the mixer
    // opens its device, and the old setting comes back only after the mixer is destroyed.
    AudioDriverOverride driver("nightgate-no-such-driver");
    SoundsFolder sounds;
    // Must come before the mixer, or a warning logged while it is being constructed would be
    // missed.
    LogCapture capture;
    AudioSystem mixer({.SoundsFolder = sounds.Path(), .Headless = false});
    EXPECT_EQ(mixer.Mode(), AudioMode::Silent);

    const AudioClip* clip = mixer.LoadClip("blip");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-6);
    mixer.PlayOneShot(clip);
    mixer.PlayMusic(clip);
    // Settings still work in silent mode, so a volume read back later is the one that was set.
    EXPECT_TRUE(mixer.SetFloat("Music", -80.0f));
    EXPECT_EQ(Read(mixer, "Music"), -80.0f);
    mixer.StopMusic();

    // One warning has to cover the whole run: the load, both play calls and the stop may not add
    // another.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST(AudioSystem, WithADevicePlaysEffectsAndMusicUnderTheirGroups) {
    AudioDriverOverride driver("dummy");
    SoundsFolder sounds;
    LogCapture capture;
    AudioSystem mixer({.SoundsFolder = sounds.Path(), .Headless = false});
    // Silent mode here means that this SDL build lacks the driver, which says nothing about the
    // mixer, so the test is skipped and not failed.
    if (mixer.Mode() != AudioMode::Device) GTEST_SKIP() << "SDL has no dummy audio driver here";

    const AudioClip* clip = mixer.LoadClip("blip");
    ASSERT_NE(clip, nullptr);
    // With a device open the clip carries a chunk; the headless tests expect null at this place.
    EXPECT_NE(clip->Chunk(), nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-6);

    mixer.PlayMusic(clip, true);
    // More one-shots than the mixer has channels: the oldest give way instead of failing.
    for (int i = 0; i < 80; ++i) mixer.PlayOneShot(clip, (i % 4) / 3.0f);
    // Volumes change while music and effects have already been started, which must work without a
    // log line.
    EXPECT_TRUE(mixer.SetFloat("Sounds", -80.0f));
    EXPECT_TRUE(mixer.SetFloat("Music", -6.0f));
    EXPECT_EQ(Read(mixer, "Sounds"), -80.0f);
    mixer.PlayMusic(clip, false);
    // The second stop finds no music started since the first and must pass quietly.
    mixer.StopMusic();
    mixer.StopMusic();

    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST(AudioSystem, EveryShippedSoundLoads) {
    struct Case {
        const char* Name;
        float MinSeconds;
        float MaxSeconds;
    };
    // The bounds are loose on purpose of the check: they catch a missing, empty or badly cut file,
    // yet leave room to replace a sound by one of similar length.
    const Case cases[] = {
        {"tap", 0.02f, 0.3f},
        {"build", 0.1f, 1.0f},
        {"ballista_shot", 0.05f, 1.0f},
        {"teddy_throw", 0.05f, 1.0f},
        {"plasma_shot", 0.05f, 1.0f},
        {"hit", 0.05f, 1.0f},
        {"enemy_death", 0.1f, 1.5f},
        {"gate_hurt", 0.1f, 1.5f},
        {"win_sting", 0.5f, 4.0f},
        {"loss_sting", 0.5f, 4.0f},
        {"music_night", 8.0f, 16.0f},
        {"enemy_runner_death", 0.1f, 1.5f},
        {"enemy_brute_death", 0.1f, 1.5f},
        {"enemy_flyer_death", 0.1f, 1.5f},
        {"teddy_blast", 0.1f, 1.0f},
        {"sell", 0.1f, 1.0f},
        {"evolve", 0.1f, 1.5f},
    };
    // Uses the real assets in place of a temporary folder. Lengths come from decoding, so headless
    // mode is enough and no sound device is needed.
    AudioSystem mixer({.SoundsFolder = std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sounds", .Headless = true});
    for (const Case& c : cases) {
        const AudioClip* clip = mixer.LoadClip(c.Name);
        ASSERT_NE(clip, nullptr) << c.Name;
        EXPECT_GE(clip->Length(), c.MinSeconds) << c.Name;
        EXPECT_LE(clip->Length(), c.MaxSeconds) << c.Name;
    }
}
