/*
 * Exercises the sound manager in a live engine: which manager is current, how a requested sound
 * becomes a child object with an audio source, how long that object lives, and what is logged when
 * nothing can be played. Managers are added to the fixture's root or arrive with a second scene,
 * and frames are stepped by hand between an action and its check.
 */
#include "Game/Sounds/SoundManager.h"

#include "Game/ProgressTestBed.h"
#include "Game/Sounds/OneShotSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

using engine::LogLevel;

class SoundManagerTest : public progresstest::ProgressTestBed {
protected:
    SoundManagerTest() {
        engine.SetAudio(std::make_unique<engine::AudioSystem>(engine::AudioOptions{assetFolder.Path(), true}));
        engine.Scenes().Register("Other",
                                 [](engine::Scene& s) { s.CreateRoot("sounds").AddComponent<SoundManager>(); });
    }

    std::size_t OneShotCount() const { return scene->FindObjectsOfType<OneShotSound>().size(); }

    // Half a second is 30 of the fixture's 1/60 s frames; the frame counts in the lifetime test
    // rest on this length.
    engine::AudioClip clip{"hit", 0.5f};
};

TEST(SoundManagerVolumeTest, RealVolumeIsFullOrSilent) {
    struct Case {
        float volume;
        float decibels;
    };
    // Volume acts as a switch, not a scale: anything above zero, even 1e-30, gives 0 dB, while
    // zero and negative values give -80.
    const Case cases[] = {{0.0f, -80.0f}, {-1.0f, -80.0f}, {1e-30f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}};
    for (auto& c : cases) EXPECT_EQ(SoundManager::RealVolume(c.volume), c.decibels) << c.volume;
}

TEST_F(SoundManagerTest, ASecondManagerGivesWayWhileTheFirstLives) {
    auto& first = Root().AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), &first);
    auto* other = engine.Scenes().LoadScene("Other");
    Frame();
    EXPECT_EQ(SoundManager::Instance(), &first);
    // The latecomer's whole object goes, not just its component, which leaves its scene without
    // roots.
    EXPECT_TRUE(other->RootObjects().empty());

    engine.Destroy(first);
    Frame();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    auto* third = engine.Scenes().LoadScene("Other");
    Frame();
    ASSERT_EQ(third->RootObjects().size(), 1u);
    EXPECT_EQ(SoundManager::Instance(), third->RootObjects()[0]->GetComponent<SoundManager>());
}

TEST_F(SoundManagerTest, AOneShotLastsItsClipLengthOfGameTime) {
    Root().AddComponent<SoundManager>();
    auto& enemy = Root().AddChild("enemy");
    SoundManager::PlayOneShotSound(&clip, 0.03f, &enemy);
    ASSERT_EQ(enemy.ChildCount(), 1u);
    auto* source = enemy.Child(0).GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Clip(), &clip);
    EXPECT_FLOAT_EQ(source->Volume(), 0.03f);

    // Sixty frames with game time stopped are twice the clip's length in real time, and the sound
    // must outlive them.
    engine.SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(OneShotCount(), 1u);
    engine.SetTimeScale(1);
    // 28 frames make about 0.47 s, just short of the clip's 0.5 s; the four after them make about
    // 0.53 s, just past it.
    for (int i = 0; i < 28; ++i) Frame();
    EXPECT_EQ(OneShotCount(), 1u);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(OneShotCount(), 0u);
}

TEST_F(SoundManagerTest, WithoutAManagerOrAClipTheSoundIsSkippedAndLoggedOnce) {
    auto& manager = Root().AddComponent<SoundManager>();
    engine::LogCapture log;
    SoundManager::PlayOneShotSound(nullptr, 1.0f, &Root());
    SoundManager::PlayOneShotSound(nullptr, 1.0f, &Root());
    EXPECT_EQ(OneShotCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "skipped"), 1u);

    engine.Destroy(manager);
    Frame();
    // Drops the earlier entries, so the count at the end covers only what follows.
    log.Clear();
    Root().AddComponent<SoundManager>();
    engine.Destroy(*Root().GetComponent<SoundManager>());
    Frame();
    SoundManager::PlayOneShotSound(&clip, 1.0f, &Root());
    SoundManager::PlayOneShotSound(&clip, 1.0f, nullptr);
    EXPECT_EQ(OneShotCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no sound manager"), 1u);
}

TEST_F(SoundManagerTest, AOneShotWithoutAudioSourceRemovesItself) {
    engine.Templates().Register("Prefabs/Bare", [](engine::GameObject& root) { root.AddComponent<OneShotSound>(); });
    auto& manager = Root().AddComponent<SoundManager>();
    manager.OneShotSoundPrefab = "Prefabs/Bare";
    engine::LogCapture log;
    SoundManager::PlayOneShotSound(&clip, 1.0f, &Root());
    // The error is expected from the call itself, before any frame runs; the removal is checked
    // one frame later.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no AudioSource"));
    Frame();
    EXPECT_EQ(OneShotCount(), 0u);
}
