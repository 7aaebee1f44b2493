/*
 * Steps a particle emitter frame by frame and checks how many particles live, where they fly and
 * how they look. PlaceEmitter loads a scene with one emitter, the test sets it up, RunFrames
 * advances the engine, and Particles() or DrawFrame shows the outcome. DrawFrame runs a frame of
 * its own, so it ages particles and can emit new ones too.
 */
#include "engine/math/Random.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/RenderTestBed.h"

#include "engine/render/ParticleEmitter.h"

#include <cmath>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr double Frame = 1.0 / 60;

class ParticleEmitterTest : public RenderTestBed {
protected:
    // A fixed seed makes the random choices the same in each run, so the counts per leg and side
    // in the edge test can't vary from run to run.
    ParticleEmitterTest() { engine.GetRandom().Seed(7); }

    ParticleEmitter& PlaceEmitter(Vector2 position = {}) {
        ParticleEmitter* emitter = nullptr;
        LoadSceneWithCamera([&](Scene& scene) {
            auto& object = scene.CreateRoot("emitter");
            object.GetTransform().SetLocalPosition(position);
            emitter = &object.AddComponent<ParticleEmitter>();
        });
        return *emitter;
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(Frame);
    }
};

// Distance from p to the nearest point of the segment: p is projected onto the line through a and
// b, and t is clamped so that it stays between the ends. The ends must differ, or the division is
// by zero.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / ab.SqrLength(), 0.0f, 1.0f);
    return Vector2::Distance(p, a + ab * t);
}

TEST_F(ParticleEmitterTest, EmitsAtItsRateAndRetiresParticlesAtTheEndOfTheirLife) {
    ParticleEmitter& emitter = PlaceEmitter();
    emitter.SetRate(10);
    // 27 frames, midway between the ages of 24 and 30 frames that particles have when counted, so
    // rounding in the summed time can't change the count.
    emitter.SetLifetime(0.45f);
    RunFrames(30);
    EXPECT_EQ(emitter.Particles().size(), 5u) << "born at frames 6, 12, 18, 24 and 30, the first now 0.4 s old";
    RunFrames(90);
    // Births every 6 frames; only those younger than 0.45 s (27 frames) remain.
    EXPECT_EQ(emitter.Particles().size(), 5u);
    for (const Particle& p : emitter.Particles()) EXPECT_LT(p.Age, 0.45f);
}

TEST_F(ParticleEmitterTest, StoppingLetsTheLiveParticlesFinish) {
    ParticleEmitter& emitter = PlaceEmitter();
    emitter.SetRate(60);
    emitter.SetLifetime(0.5f);
    RunFrames(12);
    std::size_t live = emitter.Particles().size();
    ASSERT_GT(live, 0u);
    emitter.SetEmitting(false);
    RunFrames(1);
    EXPECT_EQ(emitter.Particles().size(), live);
    // The last birth was in frame 12 at the latest, so the youngest particle is now 31 frames or
    // 0.52 s old, one frame past its life.
    RunFrames(30);
    EXPECT_TRUE(emitter.Particles().empty());
}

TEST_F(ParticleEmitterTest, NeverHoldsMoreThanItsMaximum) {
    ParticleEmitter& emitter = PlaceEmitter();
    // 100 births a frame, so the first frame already goes past the limit; the long life keeps
    // particles from retiring meanwhile.
    emitter.SetRate(6000);
    emitter.SetLifetime(10);
    emitter.SetMaxParticles(25);
    RunFrames(5);
    EXPECT_EQ(emitter.Particles().size(), 25u);
}

TEST_F(ParticleEmitterTest, GameTimeStandsStillAtTimeScaleZeroButUnscaledTimeRuns) {
    ParticleEmitter& emitter = PlaceEmitter();
    emitter.SetRate(30);
    emitter.SetLifetime(10);
    engine.SetTimeScale(0);
    RunFrames(60);
    EXPECT_TRUE(emitter.Particles().empty());
    emitter.SetUseUnscaledTime(true);
    // One second at 30 a second gives exactly 30, so the second spent at time scale zero must
    // leave no births owed.
    RunFrames(60);
    EXPECT_EQ(emitter.Particles().size(), 30u);
}

TEST_F(ParticleEmitterTest, ParticlesFlyAtTheirSpeedInWorldSpace) {
    ParticleEmitter& emitter = PlaceEmitter({2, 1});
    emitter.SetRate(60);
    emitter.SetLifetime(10);
    emitter.SetSpeed(3);
    RunFrames(1);
    ASSERT_EQ(emitter.Particles().size(), 1u);
    emitter.SetEmitting(false);
    emitter.GetGameObject().GetTransform().SetPosition({-4, -4}); // the emitter moves, its particles do not
    // 30 frames at 3 units a second make 1.5 units. Only the distance from the birthplace is
    // checked, since the test sets no direction.
    RunFrames(30);
    const Particle& p = emitter.Particles().front();
    EXPECT_NEAR(Vector2::Distance(p.Position, {2, 1}), 1.5f, 1e-3f);
    EXPECT_NEAR(p.Velocity.Length(), 3, 1e-4f);
}

TEST_F(ParticleEmitterTest, CircleParticlesStartOnTheCircleAndFlyOutwards) {
    ParticleEmitter& emitter = PlaceEmitter({2, 1});
    emitter.GetGameObject().GetTransform().SetLocalScale({2, 2});
    emitter.SetShape(ParticleShape::Circle);
    emitter.SetRadius(0.75f);
    emitter.SetRate(600);
    emitter.SetLifetime(10);
    // So slow that particles are still where they were born when checked, yet not zero, so that
    // the velocity has a direction to compare.
    emitter.SetSpeed(0.001f);
    RunFrames(2);
    ASSERT_EQ(emitter.Particles().size(), 20u);
    for (const Particle& p : emitter.Particles()) {
        Vector2 out = p.Position - Vector2{2, 1};
        EXPECT_NEAR(out.Length(), 1.5f, 1e-3f) << "the radius grows with the object's scale";
        Vector2 direction = p.Velocity.Normalized(), radial = out.Normalized();
        // The dot product of two unit vectors: 1 means straight outwards, -1 would mean inwards.
        EXPECT_NEAR(direction.x * radial.x + direction.y * radial.y, 1, 1e-3f);
    }
}

TEST_F(ParticleEmitterTest, EdgeParticlesStartOnThePolylineAndLeaveItSideways) {
    ParticleEmitter& emitter = PlaceEmitter({1, 1});
    emitter.SetShape(ParticleShape::Edge);
    // Relative to the object at (1, 1), so in the world the legs run from (1, 1) to (3, 1) and on
    // to (3, 3).
    emitter.SetEdgePoints({{0, 0}, {2, 0}, {2, 2}});
    emitter.SetRate(1200);
    emitter.SetLifetime(10);
    emitter.SetSpeed(0.001f);
    RunFrames(3);
    ASSERT_EQ(emitter.Particles().size(), 60u);
    int onFirstLeg = 0, onEachSide[2] = {0, 0};
    for (const Particle& p : emitter.Particles()) {
        float first = DistanceToSegment(p.Position, {1, 1}, {3, 1});
        float second = DistanceToSegment(p.Position, {3, 1}, {3, 3});
        ASSERT_LT(std::min(first, second), 1e-3f);
        Vector2 direction = p.Velocity.Normalized();
        if (first < second) {
            ++onFirstLeg;
            EXPECT_NEAR(std::abs(direction.y), 1, 1e-3f) << "straight off the horizontal leg";
            // The comparison serves as the index: 0 counts particles going down, 1 those going up.
            ++onEachSide[direction.y > 0];
        } else {
            EXPECT_NEAR(std::abs(direction.x), 1, 1e-3f) << "straight off the vertical leg";
        }
    }
    EXPECT_GT(onFirstLeg, 15) << "both legs are two units long, so each gets about half";
    EXPECT_LT(onFirstLeg, 45);
    EXPECT_GT(onEachSide[0], 3);
    EXPECT_GT(onEachSide[1], 3);
}

TEST_F(ParticleEmitterTest, DrawsCirclesOfTheSizeAndColourOfTheirAge) {
    ParticleEmitter& emitter = PlaceEmitter({1, 2}); // screen (488, 384)
    emitter.SetRate(60);
    emitter.SetLifetime(1);
    emitter.SetSpeed(0);
    emitter.SetSizes(1, 0);
    emitter.SetColors(Red, Red);
    RunFrames(1);
    emitter.SetEmitting(false);
    // With the birth in frame 1, these 29 frames and the one in DrawFrame make an age of 0.5 s.
    // The circle is then 64 pixels across, so 28 from its middle is inside and 36 is outside.
    RunFrames(29);
    Image frame = DrawFrame(); // half way through its life: half a unit across
    EXPECT_TRUE(PixelNear(frame, 488, 384, Red, 6));
    EXPECT_TRUE(PixelNear(frame, 488 + 28, 384, Red, 6));
    EXPECT_TRUE(PixelNear(frame, 488 + 36, 384, Night, 6));
    EXPECT_TRUE(PixelNear(frame, 488, 384 - 36, Night, 6));
}

TEST_F(ParticleEmitterTest, CanDrawASpriteForEachParticle) {
    WriteHalvesSprite();
    ParticleEmitter& emitter = PlaceEmitter({1, 2});
    emitter.SetRate(60);
    emitter.SetSpeed(0);
    emitter.SetSizes(1, 1);
    emitter.SetColors(Color::White(), Color::White());
    emitter.SetSprite("halves");
    Image frame = DrawFrame();
    // The sprite covers (424, 320) to (552, 448). Both pixels are more than 64 from its middle, so
    // a plain circle of this size would miss them.
    EXPECT_TRUE(PixelNear(frame, 440, 340, Red, 6));
    EXPECT_TRUE(PixelNear(frame, 536, 430, Blue, 6));
}

} // namespace
