/*
 * Tests the four settings flags in two layers: the plain object with its text, digest and
 * callbacks, and the handler that carries the flags to the audio mixer. A setter raises its
 * callback on each call, a flag's own change event needs a real change, and a load raises no
 * setter callback. The live flags and their saved copies are separate fields, and their defaults
 * differ for the joystick. In the mixer, -80 dB stands for off and 0 dB for on.
 */
#include "GameSettings.h"

#include "Game/ProgressTestBed.h"
#include "GameSettingHandler.h"
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GameSettingsTest, FirstStartText) {
    GameSettings settings;
    EXPECT_EQ(settings.SaveState(),
              R"({"SavedSounds":false,"SavedMusic":false,"SavedVibration":false,"SavedJoistickVisibility":true})");
}

TEST(GameSettingsTest, SettersRaiseTheirCallbackEvenWithoutAChange) {
    GameSettings settings;
    std::vector<bool> heard;
    auto subscription = settings.OnVibrationSet.Subscribe([&](bool value) { heard.push_back(value); });
    int changes = 0;
    auto changed = settings.Vibration.SubscribeToChanges([&](bool) { ++changes; });
    // The flag is already false, so this call reaches the callback but not the change event; the
    // next call reaches both. That gives two values heard and one change.
    settings.SetVibration(false);
    settings.SetVibration(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(changes, 1);
}

TEST(GameSettingsTest, LoadingSetsTheFlagsWithoutCallbacks) {
    GameSettings settings;
    int callbacks = 0;
    auto subscription = settings.OnMusicSet.Subscribe([&](bool) { ++callbacks; });
    settings.LoadState(R"({"SavedMusic":true})");
    EXPECT_TRUE(settings.Music.Value());
    EXPECT_FALSE(settings.Sounds.Value());
    EXPECT_FALSE(settings.Vibration.Value());
    // The saved copy of the joystick flag starts false, so a file without it turns the flag off.
    EXPECT_FALSE(settings.JoistickVisibility.Value());
    // As a load stays silent here, whoever follows these callbacks has to read the flags once
    // after loading.
    EXPECT_EQ(callbacks, 0);
}

TEST(GameSettingsTest, LoadingKeepsFieldsOfWronglyTypedMembers) {
    GameSettings settings;
    settings.LoadState(
        R"({"SavedSounds":true,"SavedMusic":true,"SavedVibration":true,"SavedJoistickVisibility":true})");
    // A number, a string and null are all wrong types for a flag. The joystick member is absent,
    // but the first load left its saved copy on, so it stays true here, unlike in a new object.
    settings.LoadState(R"({"SavedSounds":1,"SavedMusic":"no","SavedVibration":null,"Volume":3})");
    EXPECT_EQ(settings.SaveState(),
              R"({"SavedSounds":true,"SavedMusic":true,"SavedVibration":true,"SavedJoistickVisibility":true})");
}

TEST(GameSettingsTest, DigestFollowsEveryFlag) {
    GameSettings settings;
    auto previous = settings.GetHash();
    // The flips add up, and each digest is compared with the one just before it, so a flag left
    // out of the digest would be noticed.
    for (auto* flag : {&settings.Sounds, &settings.Music, &settings.Vibration, &settings.JoistickVisibility}) {
        flag->SetValue(!flag->Value());
        EXPECT_NE(settings.GetHash(), previous);
        previous = settings.GetHash();
    }
}

class GameSettingsFileTest : public progresstest::ProgressTestBed {};

TEST_F(GameSettingsFileTest, AMemberMissingFromTheFileKeepsItsSavedFieldsOwnDefault) {
    // The file must be there before the state is registered, because registering loads it: the
    // flags are read below with no frame run.
    PutFile("GameSettings", R"({"SavedSounds":true,"SavedMusic":false,"SavedVibration":true})");
    GameSettings settings;
    Root().AddComponent<SaveSystem>().RegisterState(settings, "GameSettings");
    EXPECT_TRUE(settings.Sounds.Value());
    EXPECT_TRUE(settings.Vibration.Value());
    // The saved joystick field starts off, unlike its live flag.
    EXPECT_FALSE(settings.JoistickVisibility.Value());
    EXPECT_FALSE(settings.SavedJoistickVisibility);
}

class GameSettingHandlerTest : public progresstest::ProgressTestBed {
protected:
    GameSettingHandlerTest() {
        engine.SetAudio(std::make_unique<engine::AudioSystem>(engine::AudioOptions{assetFolder.Path(), true}));
        // The call names no engine: the second engine of the restart test sets no folder of its
        // own and still finds the file written by the first.
        engine::DataFolder::Use(dataFolder.Path());
    }

    /// A save system holding `settings` and a handler following it, both started.
    void Start(GameSettings& settings) {
        auto& saveSystem = Root().AddComponent<SaveSystem>();
        // Registered before the handler exists, so saved values are already in the settings when
        // the handler starts in the frame below.
        saveSystem.RegisterState(settings, "GameSettings");
        Provide(settings);
        Inject(Root().AddComponent<GameSettingHandler>());
        Frame();
    }
    float Level(const char* parameter) const {
        // Starts at a level no test expects, so a value left untouched cannot pass for -80 or 0.
        float decibels = 123;
        EXPECT_TRUE(engine.Audio()->GetFloat(parameter, &decibels));
        return decibels;
    }
};

TEST_F(GameSettingHandlerTest, FirstLaunchSilencesBothGroupsAndWritesTheDefaults) {
    GameSettings settings;
    Start(settings);
    // No setter was called, so the handler has to bring the mixer in line with the flags when it
    // starts.
    EXPECT_EQ(Level("Sounds"), -80.0f);
    EXPECT_EQ(Level("Music"), -80.0f);
    EXPECT_EQ(FileText("GameSettings"),
              R"({"SavedSounds":false,"SavedMusic":false,"SavedVibration":false,"SavedJoistickVisibility":true})");
}

TEST_F(GameSettingHandlerTest, SwitchesFollowTheMixerAndSurviveARestart) {
    {
        GameSettings settings;
        Start(settings);
        // A setter reaches the mixer at once, with no frame in between, and moves only its own
        // group.
        settings.SetMusic(true);
        EXPECT_EQ(Level("Music"), 0.0f);
        EXPECT_EQ(Level("Sounds"), -80.0f);
        settings.SetSound(true);
        settings.SetVibration(true);
        EXPECT_EQ(Level("Sounds"), 0.0f);
        settings.SetMusic(false);
        EXPECT_EQ(Level("Music"), -80.0f);
        Frame();
        EXPECT_EQ(FileText("GameSettings"),
                  R"({"SavedSounds":true,"SavedMusic":false,"SavedVibration":true,"SavedJoistickVisibility":true})");
    }
    // Plays the next launch: a new engine and new settings that share only the folders with the
    // first run.
    engine::Engine next;
    next.SetAudio(std::make_unique<engine::AudioSystem>(engine::AudioOptions{assetFolder.Path(), true}));
    next.Scenes().Register("S", [](engine::Scene& s) { s.CreateRoot("o"); });
    auto& root = *next.Scenes().LoadScene("S")->RootObjects()[0];
    GameSettings settings;
    root.AddComponent<SaveSystem>().RegisterState(settings, "GameSettings");
    auto& handler = root.AddComponent<GameSettingHandler>();
    // The test bed's Provide and Inject are not used for this second engine, so the handler is
    // given its settings directly.
    handler.Initialize(settings);
    next.Frame(1.0 / 60);
    EXPECT_TRUE(settings.Sounds.Value());
    EXPECT_FALSE(settings.Music.Value());
    EXPECT_TRUE(settings.Vibration.Value());
    float sounds = 1, music = 1;
    ASSERT_TRUE(next.Audio()->GetFloat("Sounds", &sounds));
    ASSERT_TRUE(next.Audio()->GetFloat("Music", &music));
    EXPECT_EQ(sounds, 0.0f);
    EXPECT_EQ(music, -80.0f);
}

TEST_F(GameSettingHandlerTest, StopsFollowingOnceDestroyed) {
    GameSettings settings;
    Start(settings);
    engine.Destroy(*Root().GetComponent<GameSettingHandler>());
    Frame();
    settings.SetMusic(true);
    // Music was off from the start, so its group stays at -80; a handler still listening would
    // have raised it to 0.
    EXPECT_EQ(Level("Music"), -80.0f);
}
