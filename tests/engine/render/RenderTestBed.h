#pragma once

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ScratchFolder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine::testing {

/// A headless 720 × 1280 screen drawn by a RenderSystem inside an engine, with sprites read from
/// the test's own scratch folder. A camera of orthographic size 5 at the origin shows 128 pixels
/// per world unit, with world (0, 0) at screen (360, 640).
class RenderTestBed : public ::testing::Test {
public:
    static constexpr Color Night = Color::FromHex(0x141833);
    static constexpr Color Red = Color::FromHex(0xff0000);
    static constexpr Color Blue = Color::FromHex(0x0000ff);

protected:
    RenderTestBed() { engine.AddSystem(rendering); }
    ~RenderTestBed() override { engine.RemoveSystem(rendering); }

    /// Builds and loads a scene named `name` at once.
    Scene& LoadScene(const std::string& name, const std::function<void(Scene&)>& build) {
        engine.Scenes().Register(name, build);
        return *engine.Scenes().LoadScene(name);
    }
    /// A scene with the standard camera (background `background`) and whatever `build` adds.
    Scene& LoadSceneWithCamera(const std::function<void(Scene&)>& build, Color background = Night) {
        return LoadScene("World", [=](Scene& scene) {
            auto& camera = scene.CreateRoot("Camera").AddComponent<Camera>();
            camera.SetBackgroundColor(background);
            build(scene);
        });
    }
    /// Writes an SVG sprite of `size` × `size` pixels whose body is `shapes`.
    void WriteSprite(const std::string& name, const std::string& shapes, int size = 64) {
        sprites.Write(name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(size) +
                                         "' height='" + std::to_string(size) + "'>" + shapes + "</svg>");
    }
    /// A square sprite, red on its left half and blue on its right.
    void WriteHalvesSprite(const std::string& name = "halves") {
        WriteSprite(name, "<rect x='0' y='0' width='32' height='64' fill='#ff0000'/>"
                          "<rect x='32' y='0' width='32' height='64' fill='#0000ff'/>");
    }

    Image DrawFrame() {
        engine.Frame(1.0 / 60);
        return platform.Renderer().ReadPixels();
    }

    ScratchFolder sprites;
    HeadlessPlatform platform;
    RenderSystem rendering{platform.Renderer(), sprites.Path()};
    Engine engine; // last, so it is gone before what it draws with
};

} // namespace engine::testing
