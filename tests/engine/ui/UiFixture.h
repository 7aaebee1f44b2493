/*
 * Gives UI tests a running engine, a scene and a canvas, with helpers to place elements and change
 * the screen. The constructor registers and loads the scene, then fetches the canvas object from
 * it; tests hang elements below that object through Element and read them back through RectOf.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::testing {

/// Where a UI element sits in its parent.
struct Placement {
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 SizeDelta{100, 100};
    Vector2 AnchoredPosition;
};

/// An engine with one loaded scene holding an overlay canvas on a 720 × 1280 screen.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine.Scenes().Register("S", [](Scene& s) { s.CreateRoot("Canvas"); });
        // The root is created by the callback registered above, so loading has to come before the
        // first root object is fetched.
        scene = engine.Scenes().LoadScene("S");
        canvasObject = scene->RootObjects()[0].get();
        canvas = &canvasObject->AddComponent<Canvas>();
        RectTransform::Of(*canvasObject);
    }

    /// A new canvas root of its own in the scene.
    Canvas& AddCanvas(const std::string& name) {
        GameObject& root = scene->CreateRoot(name);
        RectTransform::Of(root);
        return root.AddComponent<Canvas>();
    }

    static GameObject& Element(GameObject& parent, const std::string& name, const Placement& p = {}) {
        GameObject& object = parent.AddChild(name);
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchors(p.AnchorMin, p.AnchorMax);
        rect.SetPivot(p.Pivot);
        rect.SetSizeDelta(p.SizeDelta);
        rect.SetAnchoredPosition(p.AnchoredPosition);
        return object;
    }
    // The object must already have a RectTransform, as those made by Element do; the pointer is
    // not checked.
    static RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

    // Replaces the whole screen: calling it without insets clears earlier ones.
    void SetScreen(int width, int height, SafeAreaInsets insets = {}) {
        Screen screen;
        screen.Size = {width, height};
        screen.SafeArea = insets;
        engine.SetScreen(screen);
    }

    // Members of derived fixtures are built after the engine and destroyed before it, so they may
    // hold a reference to it.
    Engine engine;
    Scene* scene = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace engine::testing
