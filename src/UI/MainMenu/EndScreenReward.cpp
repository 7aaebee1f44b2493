/*
 * Shows a reward amount and plays a delayed entrance for its row. One tween runs from 0 to 1, and
 * each of its steps goes through ApplyEntrance, which raises the first child and fades the row in.
 */
#include "UI/MainMenu/EndScreenReward.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

void EndScreenReward::SetAmountText(engine::Text* amount) {
    _amount = amount ? amount->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>();
}

void EndScreenReward::OnCreate() {
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>())
        _canvasGroup = group->GetWeakAs<engine::CanvasGroup>();
    else engine::Log::ErrorF("The reward row '{}' has no canvas group to fade", GetGameObject().Name());
}

void EndScreenReward::Setup(int amount) {
    if (engine::Text* text = _amount.Get()) text->SetText("+" + std::to_string(amount));
}

void EndScreenReward::Show(double delay) {
    // Sets the start pose now, because the tween is delayed and the row would otherwise be visible
    // while it waits.
    ApplyEntrance(0);
    _entrance.Kill(false);
    _entrance = EngineRef()
                    .Tweens()
                    .Number(0, 1, EntranceSeconds, [this](float progress) { ApplyEntrance(progress); })
                    .SetDelay(delay)
                    .SetUnscaled()
                    .SetLink(*this);
}

void EndScreenReward::ApplyEntrance(float progress) {
    const float along = std::clamp(progress, 0.0f, 1.0f);
    const auto& children = GetGameObject().Children();
    // Moves the child and leaves the row's own position alone. At progress 0.25 the child is 0.75
    // × RiseDistance below its resting place, and at 1 it reaches it.
    if (!children.empty()) children.front()->GetTransform().SetLocalPosition({0, -RiseDistance * (1 - along)});
    // A row made under a hidden parent has not run its creation step yet; its entrance still fades it.
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) group = GetGameObject().GetComponent<engine::CanvasGroup>();
    if (group) group->SetAlpha(progress);
}
