/*
 * Keeps a blink loop going: each play raises the count and fires a trigger, and the clip's end
 * event schedules the next play by name, so both methods must be registered under the exact names
 * used there.
 */
#include "UI/BlinkAnimationController.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace {

const std::array<std::string, 4> Animations{"blink1", "blink2", "blink3", "blink4"};
// Past how many plays each clip takes over from the one before.
constexpr std::array<int, 4> AnimationReplays{3, 6, 10, 15};

} // namespace

const std::string& BlinkAnimationController::AnimationForPlay(int playCount) {
    // Scans from the highest threshold down and takes the first one passed: play 11 is past 10 but
    // not 15, giving "blink3". Plays 1 to 3 pass none and fall through to the first clip.
    for (int i = static_cast<int>(AnimationReplays.size()) - 1; i >= 0; --i) {
        if (AnimationReplays[i] < playCount) return Animations[i];
    }
    return Animations[0];
}

void BlinkAnimationController::OnCreate() {
    engine::Animator* animator = GetGameObject().GetComponent<engine::Animator>();
    if (animator) _animator = animator->GetWeakAs<engine::Animator>();
    RegisterMethod("PlayAnimation", [this] { PlayAnimation(); });
    RegisterMethod("AnimationEnd", [this] { AnimationEnd(); });
}

void BlinkAnimationController::OnStart() { PlayAnimation(); }

void BlinkAnimationController::OnDestroy() { CancelInvoke("PlayAnimation"); }

void BlinkAnimationController::PlayAnimation() {
    ++_playCount;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(AnimationForPlay(_playCount));
}

void BlinkAnimationController::AnimationEnd() { Invoke("PlayAnimation", EngineRef().GetRandom().Range(2, 6)); }
