#include "RigArtFixture.h"
#include "engine/render/PixelAssertions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

/// The animation sets of the four nightmare kinds.
const char* const EnemyKinds[] = {"EnemyWalker", "EnemyRunner", "EnemyBrute", "EnemyFlyer"};

bool IsFlashPart(const RigPart& part) { return part.Name.ends_with("Flash"); }

/// The creatures' shadowy colours and outline. Their blends with the backdrop keep a high red, and so
/// does a flyer's translucent shadow on the rug, so this picks out only uncovered body or outline.
bool Dark(Pixel p) { return p.r < 128; }

/// The share of painted pixels the two masks have in common (1: the same outline).
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either == 0 ? 1 : double(both) / either;
}

/// Every enemy kind, drawn at the board's scale.
class EnemyArtTest : public RigArtFixture {
protected:
    /// The share of the painted pixels of `frame` that are dark.
    static double DarkShare(const Image& frame) {
        int painted = 0, dark = 0;
        for (Pixel p : frame.Pixels()) {
            painted += Painted(p);
            dark += Painted(p) && Dark(p);
        }
        return painted == 0 ? 0 : double(dark) / painted;
    }
};

TEST_F(EnemyArtTest, EveryKindsPartsHaveSpritesThatRasterise) {
    for (const char* kind : EnemyKinds) {
        const AnimationSet& set = Load(kind);
        for (const RigPart& part : set.Rig.Parts) {
            if (part.Sprite.empty()) continue;
            EXPECT_TRUE(sprites.IsLoaded(part.Sprite)) << kind << ": " << part.Sprite;
            EXPECT_NE(&sprites.Get(part.Sprite), &sprites.Placeholder()) << kind << ": " << part.Sprite;
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(EnemyArtTest, EveryKindWalksOnPartsOfItsOwnRig) {
    for (const char* kind : EnemyKinds) {
        const AnimationSet& set = Load(kind);
        const AnimationClipData* walk = set.FindClip("Walk");
        ASSERT_NE(walk, nullptr) << kind;
        EXPECT_TRUE(walk->Loop) << kind << ": the walk repeats until the enemy dies";
        EXPECT_FALSE(walk->Tracks.empty()) << kind;
        for (const PartTrack& track : walk->Tracks) {
            ASSERT_GE(track.PartIndex, 0) << kind << ": " << track.Part;
            EXPECT_FALSE(IsFlashPart(set.Rig.Parts[track.PartIndex])) << kind << ": the plain walk shows no flash";
        }
    }
}

TEST_F(EnemyArtTest, EveryKindHasAWhiteVariantOfItsWalkForTheHitFlash) {
    for (const char* kind : EnemyKinds) {
        const AnimationSet& set = Load(kind);
        const AnimationClipData* walk = set.FindClip("Walk");
        const AnimationClipData* black = set.FindClip("Walk_Black");
        ASSERT_NE(walk, nullptr) << kind;
        ASSERT_NE(black, nullptr) << kind;
        // Switching between the two mid-stride must not change the pace of the walk.
        EXPECT_EQ(black->Duration, walk->Duration) << kind;
        EXPECT_EQ(black->Loop, walk->Loop) << kind;
        int flashParts = 0;
        for (const RigPart& part : set.Rig.Parts) {
            if (!IsFlashPart(part)) continue;
            ++flashParts;
            EXPECT_EQ(part.Tint.a, 0) << kind << ": " << part.Name << " is hidden until a hit";
        }
        EXPECT_GT(flashParts, 0) << kind;
        int shownFlashes = 0;
        for (const PartTrack& track : black->Tracks) {
            ASSERT_GE(track.PartIndex, 0) << kind << ": " << track.Part;
            if (IsFlashPart(set.Rig.Parts[track.PartIndex])) ++shownFlashes;
        }
        EXPECT_EQ(shownFlashes, flashParts) << kind << ": every part turns white, not only some";
    }
}

TEST_F(EnemyArtTest, TheFlashVariantMovesEveryPartAsTheWalkDoes) {
    for (const char* kind : EnemyKinds) {
        const AnimationSet& set = Load(kind);
        const AnimationClipData* walk = set.FindClip("Walk");
        const AnimationClipData* black = set.FindClip("Walk_Black");
        ASSERT_TRUE(walk && black) << kind;
        for (const RigPart& part : set.Rig.Parts) {
            if (IsFlashPart(part)) continue;
            for (float t = 0; t <= walk->Duration; t += walk->Duration / 8) {
                const PartPose walking = Pose(*walk, part, t), flashing = Pose(*black, part, t);
                EXPECT_EQ(flashing.Position, walking.Position) << kind << ": " << part.Name << " at " << t;
                EXPECT_EQ(flashing.Rotation, walking.Rotation) << kind << ": " << part.Name << " at " << t;
                EXPECT_EQ(flashing.Scale, walking.Scale) << kind << ": " << part.Name << " at " << t;
            }
        }
    }
}

TEST_F(EnemyArtTest, EveryKindStandsAboutACellTallOnTheBoard) {
    for (const char* kind : EnemyKinds) {
        Image frame = Draw(kind, "Walk");
        std::optional<Rect> drawn = LitBounds(frame, {0, 0, View, View}, Painted);
        ASSERT_TRUE(drawn.has_value()) << kind << " draws nothing";
        EXPECT_GE(drawn->height, 75) << kind;
        EXPECT_LE(drawn->height, 110) << kind;
        // Standing on its path point: the middle of the view, give or take half a cell.
        EXPECT_LE(drawn->y, View / 2) << kind;
        EXPECT_GE(drawn->Bottom(), View / 2) << kind;
    }
}

TEST_F(EnemyArtTest, TheHitFlashTurnsTheWholeFigureWhite) {
    for (const char* kind : EnemyKinds) {
        // The walk shows the creature's own dark colours; its flash leaves none of them uncovered.
        EXPECT_GT(DarkShare(Draw(kind, "Walk")), 0.5) << kind;
        EXPECT_LT(DarkShare(Draw(kind, "Walk_Black")), 0.02) << kind;
    }
}

TEST_F(EnemyArtTest, TheKindsHaveOutlinesOfTheirOwn) {
    std::vector<std::vector<bool>> outlines;
    for (const char* kind : EnemyKinds) outlines.push_back(PaintedMask(Draw(kind, "Walk")));
    for (size_t a = 0; a < outlines.size(); ++a) {
        for (size_t b = a + 1; b < outlines.size(); ++b) {
            EXPECT_LT(Overlap(outlines[a], outlines[b]), 0.75) << EnemyKinds[a] << " and " << EnemyKinds[b];
        }
    }
}

} // namespace
