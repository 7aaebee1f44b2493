#pragma once

#include "RegisterGame.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

/// Draws the game's rigged figures (towers, nightmares) through its own asset registration, sprite
/// cache and rig player, at the board's scale, so their art can be measured in pixels.
class RigArtFixture : public ::testing::Test {
protected:
    // A board cell is a world unit and the 7-column board spans the 720-pixel screen: about 100 pixels a unit.
    static constexpr int View = 200;
    static constexpr float BoardPixelsPerUnit = 100;
    // Nothing in the art uses pure magenta, so every pixel that differs from it was painted.
    static constexpr engine::Color Backdrop = engine::Color::FromHex(0xff00ff);

    static bool Painted(engine::Pixel p) { return !(p.r == 255 && p.g == 0 && p.b == 255); }

    static std::vector<bool> PaintedMask(const engine::Image& frame) {
        std::vector<bool> mask;
        for (engine::Pixel p : frame.Pixels()) mask.push_back(Painted(p));
        return mask;
    }

    /// Where `clip` holds `part` at `time`, relative to its parent.
    static engine::PartPose Pose(const engine::AnimationClipData& clip, const engine::RigPart& part, float time) {
        for (const engine::PartTrack& track : clip.Tracks)
            if (track.Part == part.Name) return track.Apply(part.RestPose(), time);
        return part.RestPose();
    }

    RigArtFixture() {
        engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
        RegisterGame(engine);
        engine.Scenes().Register("S", [this](engine::Scene& scene) {
            camera = &scene.CreateRoot("camera").AddComponent<engine::Camera>();
            camera->SetOrthographicSize(View / BoardPixelsPerUnit / 2);
            player = &scene.CreateRoot("figure").AddComponent<engine::ClipPlayer>();
        });
        engine.Scenes().LoadScene("S");
    }

    const engine::AnimationSet& Load(const char* kind) {
        const engine::AnimationSet* set = engine.Assets().Get<engine::AnimationSet>(kind);
        if (!set) throw std::runtime_error(std::string("no animation set ") + kind);
        return *set;
    }

    /// The figure `seconds` into `clip`, drawn at the middle of the view.
    engine::Image Draw(const char* kind, const std::string& clip, double seconds = 0.1) {
        player->SetAnimationSet(&Load(kind));
        player->Play(clip);
        // Frames of a hundredth of a second, each counted at its middle, land on `seconds` to the frame.
        const double step = 1.0 / 100;
        for (double t = step / 2; t < seconds; t += step) engine.Frame(step);
        renderer.Clear(Backdrop);
        engine::RenderContext context{renderer, camera, engine::Screen{{View, View}, {}}, 0, &sprites};
        player->Draw(context);
        return renderer.ReadPixels();
    }

    engine::LogCapture log;
    engine::HeadlessPlatform platform{{View, View}};
    engine::Renderer2D& renderer = platform.Renderer();
    engine::TextureCache sprites{renderer, std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites"};
    engine::Engine engine;
    engine::Camera* camera = nullptr;
    engine::ClipPlayer* player = nullptr;
};
