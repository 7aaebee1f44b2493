/*
 * Fades an overlay in and out with tweens and wraps each fade in a coroutine that waits for its
 * tween to stop. Both directions share one tween slot, so starting either ends the other. Load
 * progress reaches the bar by a separate call that doesn't touch the fade.
 */
#include "UI/LoadingScreenController.h"

#include "UI/LoadingBarFill.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/schedule/Wait.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace {

/// A load reports 0.9 when its scene's data is ready: that counts as the whole bar.
constexpr float LoadProgressWhenReady = 0.9f;

} // namespace

void LoadingScreenController::SetReferences(LoadingBarFill& loadingBar, engine::CanvasGroup& canvasGroup) {
    _loadingBar = loadingBar.GetWeakAs<LoadingBarFill>();
    _canvasGroup = canvasGroup.GetWeakAs<engine::CanvasGroup>();
}

void LoadingScreenController::OnCreate() { GetGameObject().SetActive(false); }

engine::Routine LoadingScreenController::Show() {
    GetGameObject().SetActive(true);
    UpdateLoadingBar(0);
    // Clears the alpha an earlier fade left behind before the new tween takes over.
    SetAlpha(0);
    engine::Tween fade = ShowLoadingScreen();
    // Named, not a temporary of the co_await: GCC 12 destroys such a lambda twice.
    auto fadeEnded = [fade] { return !fade.IsActive(); };
    co_await engine::Wait::Until(fadeEnded);
}

engine::Routine LoadingScreenController::Hide() {
    engine::Tween fade = HideLoadingScreen();
    // The overlay may be deleted during the wait, so the condition works on its own copies of the
    // tween and a weak handle, and never goes through `this`.
    engine::Weak<engine::GameObject> object = GetGameObject().GetWeak();
    auto hidden = [fade, object] { return !object || !object->ActiveSelf() || !fade.IsActive(); };
    co_await engine::Wait::Until(hidden);
}

void LoadingScreenController::UpdateLoadingBar(float value) {
    // A progress of 0.45 is half of 0.9 and shows 50 percent; 0.9 and above show 100.
    if (auto* bar = _loadingBar.Get())
        bar->SetLoadingBarFill(std::clamp(value / LoadProgressWhenReady, 0.0f, 1.0f) * 100.0f);
}

engine::Tween LoadingScreenController::ShowLoadingScreen() { return Fade(0, 1); }

engine::Tween LoadingScreenController::HideLoadingScreen() {
    return Fade(1, 0).OnComplete([this] { DeactivateScreen(); });
}

engine::Tween LoadingScreenController::Fade(float from, float to) {
    // The old tween has to stop first, or two tweens would write the alpha at the same time.
    _fade.Kill();
    _fadeValue = from;
    _fade = EngineRef()
                .Tweens()
                .Number(from, to, FadeSeconds,
                        [this](float value) {
                            _fadeValue = value;
                            SetAlpha(value);
                        })
                .SetUnscaled(true)
                .SetLink(*this);
    return _fade;
}

void LoadingScreenController::DeactivateScreen() { GetGameObject().SetActive(false); }

void LoadingScreenController::SetAlpha(float alpha) {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}
