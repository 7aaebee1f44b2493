#include "engine/ui/RigImage.h"
#include "engine/animation/AnimationSet.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ScratchFolder.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiFixture.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Color Background = Color::FromHex(0x141833);

/// A canvas with one rig picture: a white square part of one rig unit, half a unit right of and a
/// unit above the rig's origin, on a 200 × 200 rectangle at the screen's centre.
class RigImageTest : public UiFixture {
protected:
    RigImageTest() {
        painter.Clear(Background);
        folder.Write("white.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <rect x="0" y="0" width="64" height="64" fill="#ffffff"/></svg>)");
        set = nlohmann::json::parse(R"({"rig": {"parts": [
            {"name": "square", "sprite": "white", "position": [0.5, 1], "size": [1, 1]}]}, "clips": []})")
                  .get<AnimationSet>();
        GameObject& object =
            Element(*canvasObject, "portrait", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}});
        rig = &object.AddComponent<RigImage>();
        rig->SetUnitsPerRigUnit(100);
    }
    Image Draw() {
        RenderContext context{painter, nullptr, engine.GetScreen(), 0, &sprites};
        canvas->Draw(context);
        return painter.ReadPixels();
    }

    HeadlessPlatform platform{{720, 1280}};
    Renderer2D& painter = platform.Renderer();
    ScratchFolder folder;
    TextureCache sprites{painter, folder.Path()};
    AnimationSet set;
    RigImage* rig = nullptr;
};

TEST_F(RigImageTest, PartsStandFromTheRectanglesCentreWithYUpAndTakeTheGraphicsColour) {
    rig->SetAnimationSet(&set);
    rig->SetColor(Color::FromHex(0x0000ff));
    const Image frame = Draw();
    auto bounds = LitBounds(frame, {0, 0, 720, 1280}, [](Pixel p) { return p.b > 200; });
    ASSERT_TRUE(bounds);
    // The centre is (360, 640); the part sits 50 px right and 100 px up, 100 px square.
    EXPECT_EQ(*bounds, (Rect{360, 490, 100, 100}));
    EXPECT_TRUE(PixelNear(frame, 410, 540, Color::FromHex(0x0000ff)));
}

TEST_F(RigImageTest, WithoutASetNothingIsDrawn) {
    const Image frame = Draw();
    EXPECT_FALSE(LitBounds(frame, {0, 0, 720, 1280}, [](Pixel p) { return p.b > 200 && p.r < 100; }));
}

} // namespace
