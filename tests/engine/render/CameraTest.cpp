/*
 * Pins down how a camera maps between world units and screen pixels, and which camera counts as
 * the main one. The conversion cases follow one rule: pixels per unit is the screen height divided
 * by twice the orthographic size, the camera's position lands in the middle of the screen, and y
 * is flipped. Scenes are loaded empty, so the cameras a test adds are the candidates for the main
 * one.
 */
#include "engine/render/Camera.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The default size of 5 is half the visible height, so ten world units fit from top to bottom.
    Camera& AddCamera(Scene& scene, Vector2 position = {}, float size = 5) {
        auto& object = scene.CreateRoot("Camera");
        object.GetTransform().SetPosition(position);
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }
    Scene& Load(const std::string& name) {
        engine.Scenes().Register(name, [](Scene&) {});
        return *engine.Scenes().LoadScene(name);
    }

    Engine engine;
};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct ScreenCase {
    Screen OnScreen;
    float PixelsPerUnit;
    Vector2 Centre;
    Vector2 WorldOneTwo; ///< where world (1, 2) lands
    float VisibleWidth;
};

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenOnPhoneShapes) {
    Camera& camera = AddCamera(Load("S"));
    // On 720x1280 a unit is 1280 / 10 = 128 pixels, so world (1, 2) lands at 360 + 128 = 488 and
    // 640 - 2 * 128 = 384, and 720 / 128 = 5.625 units are visible across. The second screen's
    // extra values do not shift the centre, which stays at half its size.
    const ScreenCase cases[] = {
        {{{720, 1280}, {}}, 128, {360, 640}, {488, 384}, 5.625f},
        {{{1080, 2340}, {0, 90, 0, 60}}, 234, {540, 1170}, {774, 702}, 1080.0f / 234},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.OnScreen.Size.height);
        EXPECT_FLOAT_EQ(camera.PixelsPerUnit(c.OnScreen), c.PixelsPerUnit);
        ExpectNear(camera.WorldToScreenPoint({0, 0}, c.OnScreen), c.Centre);
        ExpectNear(camera.WorldToScreenPoint({1, 2}, c.OnScreen), c.WorldOneTwo);
        ExpectNear(camera.ScreenToWorldPoint({0, 0}, c.OnScreen), {-c.VisibleWidth / 2, 5});
        Rect visible = camera.VisibleWorldRect(c.OnScreen);
        EXPECT_NEAR(visible.width, c.VisibleWidth, 1e-4f);
        EXPECT_FLOAT_EQ(visible.height, 10);
        EXPECT_NEAR(visible.x, -c.VisibleWidth / 2, 1e-4f);
        EXPECT_FLOAT_EQ(visible.y, -5);
    }
}

TEST_F(CameraTest, WorldAndScreenPointsRoundTripForAMovedCamera) {
    Camera& camera = AddCamera(Load("S"), {3, -1.5f}, 7.5f);
    const Screen screens[] = {{{720, 1280}, {}}, {{1080, 2340}, {}}};
    // With size 7.5 the camera sees y from -9 to 6, so (-4.25, 9) and (12, -30) lie outside the
    // view: conversion must not clamp to the screen.
    const Vector2 points[] = {{3, -1.5f}, {0, 0}, {-4.25f, 9}, {12, -30}};
    for (const Screen& screen : screens) {
        ExpectNear(camera.WorldToScreenPoint({3, -1.5f}, screen),
                   {screen.Size.width / 2.0f, screen.Size.height / 2.0f});
        for (Vector2 world : points)
            ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world, screen), screen), world);
        // The tolerance is wider here because the result is in pixels: a rounding error in world
        // units is multiplied by about 85 or 156 pixels per unit.
        ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint({17, 1001}, screen), screen), {17, 1001}, 1e-2f);
    }
}

TEST_F(CameraTest, ScreenYPointsDownAndWorldYUp) {
    Camera& camera = AddCamera(Load("S"));
    Screen screen{{720, 1280}, {}};
    EXPECT_LT(camera.WorldToScreenPoint({0, 1}, screen).y, camera.WorldToScreenPoint({0, 0}, screen).y);
    EXPECT_GT(camera.WorldToScreenPoint({1, 0}, screen).x, camera.WorldToScreenPoint({0, 0}, screen).x);
}

TEST_F(CameraTest, TheEngineScreenIsUsedWhenNoneIsGiven) {
    Camera& camera = AddCamera(Load("S"));
    // Same shape and size as the 234 pixels per unit case above, so the same point is expected
    // without passing a screen.
    engine.SetScreen({{1080, 2340}, {}});
    ExpectNear(camera.WorldToScreenPoint({1, 2}), {774, 702});
    ExpectNear(camera.ScreenToWorldPoint({774, 702}), {1, 2});
}

TEST_F(CameraTest, MainIsTheActiveScenesFirstEnabledCameraThenOtherScenesThenKeptOnes) {
    EXPECT_EQ(Camera::Main(engine), nullptr);
    Scene& first = Load("First");
    Scene& second = Load("Second");
    Camera& kept = AddCamera(first);
    // Takes the camera out of the first scene, which leaves both scenes without one, so the kept
    // camera is the last resort that gets chosen.
    engine.DontDestroyOnLoad(kept.GetGameObject());
    EXPECT_EQ(Camera::Main(engine), &kept);
    Camera& inSecond = AddCamera(second);
    EXPECT_EQ(Camera::Main(engine), &inSecond);
    // Added to the active scene before `inFirst`, so it would win on order if disabled cameras
    // were counted.
    Camera& disabled = AddCamera(first);
    disabled.SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), &inSecond);
    Camera& inFirst = AddCamera(first);
    EXPECT_EQ(Camera::Main(engine), &inFirst) << "the active scene comes first";
    // An inactive object rules its camera out just as disabling the component does, and the search
    // moves on to the second scene.
    inFirst.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine), &inSecond);
    // Suspending the second scene removes the last candidate there, which leaves the kept camera
    // again.
    second.SetSuspended(true);
    EXPECT_EQ(Camera::Main(engine), &kept);
}

} // namespace
