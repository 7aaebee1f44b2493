/*
 * Builds each tween from a getter and a setter over one widget value, driven by the scheduler of
 * the component's engine. A method first asks SchedulerOf for that scheduler and returns an empty
 * handle when there is none. Otherwise it passes the new tween through Bound, which ties it to the
 * component before the caller gets the handle.
 */
#include "engine/ui/UiTweens.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine {

namespace {

// The error is logged here, so callers only test the pointer and return.
TweenScheduler* SchedulerOf(Component& component) {
    Engine* engine = component.GetEngine();
    if (!engine) Log::ErrorF("Cannot tween '{0}': it is not in a scene", component.GetGameObject().Name());
    return engine ? &engine->Tweens() : nullptr;
}

// The getters and setters hold the component by reference, so the link set here is what keeps them
// from being called after it is destroyed. The target is the component itself, so killing by
// target stops a move and a resize of one rectangle together.
Tween Bound(Tween tween, Component& component) {
    tween.SetLink(component).SetTarget(&component);
    return tween;
}

} // namespace

// Both axes are written at every step, so beside AnchorMoveX or AnchorMoveY on the same rectangle
// the shared axis goes to whichever setter runs last.
Tween UiTweens::AnchorMove(RectTransform& rect, Vector2 to, double duration) {
    TweenScheduler* tweens = SchedulerOf(rect);
    if (!tweens) return {};
    return Bound(tweens->VectorTo([&rect] { return rect.AnchoredPosition(); },
                                  [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, to, duration),
                 rect);
}

Tween UiTweens::AnchorMoveX(RectTransform& rect, float to, double duration) {
    TweenScheduler* tweens = SchedulerOf(rect);
    if (!tweens) return {};
    return Bound(tweens->FloatTo([&rect] { return rect.AnchoredPosition().x; },
                                 [&rect](float x) {
                                     // y is read again at each step, not captured at the start, so
                                     // an AnchorMoveY running alongside keeps its effect: a step
                                     // to x = 50 while y is 30 writes {50, 30}.
                                     rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
                                 },
                                 to, duration),
                 rect);
}

Tween UiTweens::AnchorMoveY(RectTransform& rect, float to, double duration) {
    TweenScheduler* tweens = SchedulerOf(rect);
    if (!tweens) return {};
    return Bound(tweens->FloatTo([&rect] { return rect.AnchoredPosition().y; },
                                 [&rect](float y) {
                                     // x is re-read for the same reason, which lets the two axes
                                     // have different durations.
                                     rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
                                 },
                                 to, duration),
                 rect);
}

Tween UiTweens::Size(RectTransform& rect, Vector2 to, double duration) {
    TweenScheduler* tweens = SchedulerOf(rect);
    if (!tweens) return {};
    return Bound(
        tweens->VectorTo([&rect] { return rect.Size(); }, [&rect](Vector2 v) { rect.SetSize(v); }, to, duration), rect);
}

// The target value is passed on as given; nothing here clamps it.
Tween UiTweens::FillAmount(UIImage& image, float to, double duration) {
    TweenScheduler* tweens = SchedulerOf(image);
    if (!tweens) return {};
    return Bound(tweens->FloatTo([&image] { return image.FillAmount(); }, [&image](float v) { image.SetFillAmount(v); },
                                 to, duration),
                 image);
}

Tween UiTweens::Fade(CanvasGroup& group, float to, double duration) {
    TweenScheduler* tweens = SchedulerOf(group);
    if (!tweens) return {};
    return Bound(
        tweens->FloatTo([&group] { return group.Alpha(); }, [&group](float v) { group.SetAlpha(v); }, to, duration),
        group);
}

// Each step takes the current colour and replaces its alpha, so a red, green or blue set elsewhere
// during the fade survives.
Tween UiTweens::Fade(Graphic& graphic, float to, double duration) {
    TweenScheduler* tweens = SchedulerOf(graphic);
    if (!tweens) return {};
    // The alpha straight from the graphic: wrapping a colour getter and setter, as the scheduler's
    // colour fade does, costs two allocations per fade (every damage number plays one).
    return Bound(tweens->FloatTo([&graphic] { return graphic.GetColor().a; },
                                 [&graphic](float a) { graphic.SetColor(graphic.GetColor().WithAlpha(a)); }, to,
                                 duration),
                 graphic);
}

// Alpha is part of the tweened value, so a Fade of the same graphic at the same time would compete
// with this over it.
Tween UiTweens::ColorTo(Graphic& graphic, Color to, double duration) {
    TweenScheduler* tweens = SchedulerOf(graphic);
    if (!tweens) return {};
    return Bound(tweens->ColorTo([&graphic] { return graphic.GetColor(); },
                                 [&graphic](Color c) { graphic.SetColor(c); }, to, duration),
                 graphic);
}

} // namespace engine
