#include "engine/animation/ClipPlayer.h"

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ScratchFolder.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Color Red = Color::FromHex(0xff0000);
constexpr Color Blue = Color::FromHex(0x0000ff);
constexpr Color Green = Color::FromHex(0x00ff00);

// Squares of one world unit, each pinned by its bottom-left corner. "Slide" moves "red" one unit to
// the right in half a second; "blue" hangs from it and draws under it; "mirrored" is flipped.
constexpr const char* RigJson = R"({
  "rig": {"parts": [
    {"name": "red", "sprite": "white", "tint": "#ff0000", "pivot": [0, 1], "position": [2, 0]},
    {"name": "blue", "sprite": "white", "tint": "#0000ff", "parent": "red", "pivot": [0, 1],
     "position": [0.5, 0], "order": -1},
    {"name": "mirrored", "sprite": "white", "tint": "#00ff00", "pivot": [0, 1], "position": [-2, 0],
     "scale": [-1, 1]},
    {"name": "hidden", "sprite": "white", "tint": "#ffffff00", "position": [0, -3]}
  ]},
  "clips": [{"name": "Slide", "duration": 1, "tracks": [{"part": "red", "positionX": {"keys": [
    {"time": 0, "value": 0, "outTangent": 2}, {"time": 0.5, "value": 1, "inTangent": 2}]}}]}]
})";

class ClipPlayerDrawingTest : public ::testing::Test {
protected:
    ClipPlayerDrawingTest() {
        folder.Write("white.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <rect width="64" height="64" fill="#ffffff"/></svg>)");
        engine.Scenes().Register("S", [this](Scene& scene) {
            camera = &scene.CreateRoot("camera").AddComponent<Camera>(); // 5 units up: 20 pixels a unit
            player = &scene.CreateRoot("rig").AddComponent<ClipPlayer>();
            player->SetAnimationSet(&set);
        });
        engine.Scenes().LoadScene("S");
    }
    Image Draw() {
        renderer.Clear(Color::Black());
        RenderContext context{renderer, camera, Screen{{200, 200}, {}}, 0, &sprites};
        player->Draw(context);
        return renderer.ReadPixels();
    }

    AnimationSet set = nlohmann::json::parse(RigJson).get<AnimationSet>();
    ScratchFolder folder;
    HeadlessPlatform platform{{200, 200}};
    Renderer2D& renderer = platform.Renderer();
    TextureCache sprites{renderer, folder.Path()};
    Engine engine;
    Camera* camera = nullptr;
    ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerDrawingTest, DrawsEachPartAtItsPoseInDrawOrder) {
    player->Play("Slide");
    for (int i = 0; i < 35; ++i) engine.Frame(1.0 / 60); // past the key: "red" stands at x = 3
    Image frame = Draw();
    // "red" covers x 160..180 and y 80..100 on screen; "blue", half a unit right, is partly under it.
    EXPECT_TRUE(PixelNear(frame, 165, 90, Red));
    EXPECT_TRUE(PixelNear(frame, 175, 90, Red)) << "the higher order draws on top";
    EXPECT_TRUE(PixelNear(frame, 185, 90, Blue));
    EXPECT_TRUE(PixelNear(frame, 155, 90, Color::Black()));
    EXPECT_TRUE(PixelNear(frame, 165, 105, Color::Black())) << "the pivot is the bottom edge";
    // "mirrored" is pinned at x = -2 (screen 60) and extends to the left.
    EXPECT_TRUE(PixelNear(frame, 50, 90, Green));
    EXPECT_TRUE(PixelNear(frame, 65, 90, Color::Black()));
    EXPECT_TRUE(PixelNear(frame, 100, 160, Color::Black())) << "a part of alpha 0 is not drawn";
}

TEST_F(ClipPlayerDrawingTest, FollowsTheObjectAndDrawsNothingWithoutSprites) {
    player->GetGameObject().GetTransform().SetPosition({-1, 1});
    Image frame = Draw();
    // "red" at rest stands at (2, 0) of the rig: (1, 1) in the world, pixels 120..140 by 60..80.
    EXPECT_TRUE(PixelNear(frame, 130, 70, Red));
    EXPECT_TRUE(PixelNear(frame, 170, 90, Color::Black()));

    renderer.Clear(Color::Black());
    RenderContext noSprites{renderer, camera, Screen{{200, 200}, {}}, 0, nullptr};
    player->Draw(noSprites);
    EXPECT_TRUE(PixelNear(renderer.ReadPixels(), 130, 70, Color::Black()));
}

} // namespace
