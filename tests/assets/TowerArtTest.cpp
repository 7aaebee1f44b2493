/*
 * Checks the towers' art in two ways: clips are sampled for their poses, and drawn frames are
 * reduced to masks of painted pixels whose differences are counted. Rigged figures go through the
 * fixture's loading, posing and drawing, while the evolution add-ons are plain sprites stacked
 * over the tower's picture. Both drawing routes clear to the fixture's backdrop first, because a
 * pixel counts as painted only where it differs from that colour.
 */
#include "RigArtFixture.h"
#include "engine/render/PixelAssertions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

struct TowerKind {
    const char* Set;
    /// The tower's whole picture, which its evolutions' add-ons are drawn over.
    const char* Sprite;
    /// The stem of its four evolution add-ons, numbered from 1.
    const char* Evolution;
};
// Each test below walks this table, so a new row is held to all of them and needs a set with both
// clips, a whole picture and four add-ons.
const TowerKind Towers[] = {
    {"TowerBallista", "tower_ballista", "evolution_ballista_"},
    {"TowerTeddy", "tower_teddy", "evolution_teddy_"},
    {"TowerPlasma", "tower_plasma", "evolution_plasma_"},
};
constexpr int EvolutionsPerTower = 4;

/// How many pixels are painted in `over` and not in `under`.
int Added(const std::vector<bool>& under, const std::vector<bool>& over) {
    int added = 0;
    // Counts one direction only, and both masks must have the same length. With under {1,1,0} and
    // over {0,1,1} the result is 1; callers that want every differing pixel add the count with the
    // arguments swapped, here 1 + 1 = 2.
    for (size_t i = 0; i < under.size(); ++i) added += over[i] && !under[i];
    return added;
}

int Count(const std::vector<bool>& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }

// The tolerance absorbs rounding in sampled tracks. Rotation is compared as a plain number, so a
// full turn does not count as the same pose as no turn.
bool SamePose(const PartPose& a, const PartPose& b) {
    auto near = [](float x, float y) { return std::abs(x - y) < 1e-4f; };
    return near(a.Position.x, b.Position.x) && near(a.Position.y, b.Position.y) && near(a.Rotation, b.Rotation) &&
           near(a.Scale.x, b.Scale.x) && near(a.Scale.y, b.Scale.y) && near(a.Alpha, b.Alpha);
}

/// The three towers, drawn at the board's scale.
class TowerArtTest : public RigArtFixture {
protected:
    /// The named sprites drawn one over another at their own size.
    std::vector<bool> Layered(const std::vector<std::string>& names) {
        renderer.Clear(Backdrop);
        for (const std::string& name : names) {
            const Texture& texture = sprites.Get(name);
            // Every sprite is drawn from the same corner, so an add-on lines up with its tower
            // only when both pictures share a size and layout.
            renderer.DrawTexture(texture, {0, 0, float(texture.Width()), float(texture.Height())});
        }
        return PaintedMask(renderer.ReadPixels());
    }
};

TEST_F(TowerArtTest, EveryTowerIdlesAndShootsOnSpritesThatExist) {
    for (const TowerKind& tower : Towers) {
        const AnimationSet& set = Load(tower.Set);
        const AnimationClipData* idle = set.FindClip("Idle");
        const AnimationClipData* shoot = set.FindClip("Shoot");
        ASSERT_NE(idle, nullptr) << tower.Set;
        ASSERT_NE(shoot, nullptr) << tower.Set;
        EXPECT_TRUE(idle->Loop) << tower.Set << ": the tower idles until it shoots";
        EXPECT_FALSE(shoot->Loop) << tower.Set << ": the shot ends, so the tower goes back to idling";
        EXPECT_GE(shoot->Duration, 0.4f) << tower.Set;
        EXPECT_LE(shoot->Duration, 0.6f) << tower.Set;
        for (const RigPart& part : set.Rig.Parts) {
            if (part.Sprite.empty()) continue;
            EXPECT_TRUE(sprites.IsLoaded(part.Sprite)) << tower.Set << ": " << part.Sprite;
            EXPECT_NE(&sprites.Get(part.Sprite), &sprites.Placeholder()) << tower.Set << ": " << part.Sprite;
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(TowerArtTest, ClipsEndInThePoseTheNextOneStartsFrom) {
    // The shot hands over to the idle and the idle repeats: a pose that differs at the seam pops.
    for (const TowerKind& tower : Towers) {
        const AnimationSet& set = Load(tower.Set);
        for (const char* name : {"Idle", "Shoot"}) {
            const AnimationClipData* clip = set.FindClip(name);
            ASSERT_NE(clip, nullptr) << tower.Set << " " << name;
            for (const RigPart& part : set.Rig.Parts) {
                EXPECT_TRUE(SamePose(Pose(*clip, part, 0), Pose(*clip, part, clip->Duration)))
                    << tower.Set << " " << name << ": " << part.Name;
            }
        }
        // No null check is needed: the loop above has already ended the test if either clip is
        // missing.
        const AnimationClipData* shoot = set.FindClip("Shoot");
        for (const RigPart& part : set.Rig.Parts) {
            // The shot's first and last poses were just found equal, so this ties its start to the
            // rest pose as well.
            EXPECT_TRUE(SamePose(Pose(*shoot, part, shoot->Duration), part.RestPose()))
                << tower.Set << ": the shot leaves " << part.Name << " out of its rest pose";
        }
    }
}

TEST_F(TowerArtTest, EveryTowerStandsOnItsFoundationAboutNineTenthsOfACellTall) {
    for (const TowerKind& tower : Towers) {
        Image frame = Draw(tower.Set, "Idle", 0.1);
        std::optional<Rect> drawn = LitBounds(frame, {0, 0, View, View}, Painted);
        ASSERT_TRUE(drawn.has_value()) << tower.Set << " draws nothing";
        // A cell is 100 pixels here, so these bounds mean 0.75 to 0.95 of a cell.
        EXPECT_GE(drawn->height, 75) << tower.Set;
        EXPECT_LE(drawn->height, 95) << tower.Set;
        EXPECT_LE(drawn->width, 95) << tower.Set << ": wider than its foundation";
        // Centred on its foundation, which is centred on the view.
        EXPECT_NEAR(drawn->x + drawn->width / 2, View / 2, 10) << tower.Set;
        EXPECT_NEAR(drawn->y + drawn->height / 2, View / 2, 10) << tower.Set;
    }
}

TEST_F(TowerArtTest, TheShotVisiblyMovesTheTowerWhenItsProjectileLeaves) {
    // The attacker lets its projectile go half-way through "Shoot": that is when the eye must see it.
    for (const TowerKind& tower : Towers) {
        const float half = Load(tower.Set).FindClip("Shoot")->Duration / 2;
        // Zero seconds runs no frames, so this is the idle's very first pose.
        std::vector<bool> resting = PaintedMask(Draw(tower.Set, "Idle", 0));
        // The extra 0.02 seconds looks just past the half-way point: a shot of 0.5 seconds is
        // drawn at 0.27, after 27 frames.
        std::vector<bool> shooting = PaintedMask(Draw(tower.Set, "Shoot", half + 0.02));
        // A moving part uncovers pixels on one side and covers new ones on the other, so both
        // directions count.
        const int changed = Added(resting, shooting) + Added(shooting, resting);
        EXPECT_GT(changed, Count(resting) / 10) << tower.Set;
    }
}

TEST_F(TowerArtTest, EveryEvolutionChangesItsTowersOutlineInItsOwnWay) {
    for (const TowerKind& tower : Towers) {
        const std::vector<bool> plain = Layered({tower.Sprite});
        std::vector<std::vector<bool>> evolved;
        // Starts at 1 because the sprite names do: evolution_ballista_1 to evolution_ballista_4.
        for (int level = 1; level <= EvolutionsPerTower; ++level) {
            const std::string addOn = tower.Evolution + std::to_string(level);
            ASSERT_TRUE(sprites.IsLoaded(addOn)) << addOn;
            evolved.push_back(Layered({tower.Sprite, addOn}));
            // A recolouring inside the outline would not count: the add-on must grow the silhouette.
            EXPECT_GT(Added(plain, evolved.back()), Count(plain) / 12) << addOn;
        }
        // Compares each pair once, six pairs for four evolutions. The limit is taken from the
        // plain tower: with 6000 painted pixels, an add-on must add more than 500 and two
        // evolutions must differ in more than 600.
        for (size_t a = 0; a < evolved.size(); ++a) {
            for (size_t b = a + 1; b < evolved.size(); ++b) {
                const int apart = Added(evolved[a], evolved[b]) + Added(evolved[b], evolved[a]);
                EXPECT_GT(apart, Count(plain) / 10) << tower.Evolution << a + 1 << " and " << b + 1 << " look alike";
            }
        }
    }
}

} // namespace
