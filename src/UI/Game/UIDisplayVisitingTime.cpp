/*
 * Shows a visit countdown as a coloured number that follows the controller's observable seconds.
 * OnStart records the starting value as the full length and subscribes Show, which recolours the
 * label, rewrites it and starts the closing tweens. Without a controller the label is never
 * updated; without a label each update is dropped.
 */
#include "UI/Game/UIDisplayVisitingTime.h"

#include "Game/VisitingSystem/VisitInteractionController.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

/// The last seconds, each knocked bigger as it shows.
constexpr int PunchFrom = 3;
constexpr double PunchSeconds = 0.3;
constexpr int PunchVibrato = 1;
constexpr float PunchElasticity = 0.1f;
constexpr double TuckAwaySeconds = 1;

} // namespace

void UIDisplayVisitingTime::SetVisitingController(VisitInteractionController* controller) {
    _visitingController =
        controller ? controller->GetWeakAs<VisitInteractionController>() : engine::Weak<VisitInteractionController>();
}

void UIDisplayVisitingTime::SetTimeRemainingText(engine::Text* text) {
    _timeRemainingText = text ? text->GetWeakAs<engine::Text>() : engine::Weak<engine::Text>();
}

engine::Color UIDisplayVisitingTime::ColorFor(int seconds, int maxDuration) {
    // A countdown of no length has nothing left from the start.
    if (maxDuration <= 0) return {1, 0, 0, 1};
    // The casts keep the fraction: 5 of 10 seconds gives spent 0.5 and the colour {1, 0.5, 0.5,
    // 1}, whereas integer division would give 0 and full red.
    const float spent = 1 - static_cast<float>(seconds) / static_cast<float>(maxDuration);
    // Keeps the channels in range when the countdown exceeds its recorded length: 20 of 10 seconds
    // gives spent -1, clamped to 0, which is white.
    const float redness = std::clamp(spent, 0.0f, 1.0f);
    return {1, 1 - redness, 1 - redness, 1};
}

void UIDisplayVisitingTime::OnStart() {
    VisitInteractionController* controller = _visitingController.Get();
    if (!controller) {
        engine::Log::ErrorF("The countdown label on '{0}' has no countdown to follow", GetGameObject().Name());
        return;
    }
    // Read before subscribing, because Show divides by it through ColorFor; while it is still 0,
    // every value would come out red.
    _maxDuration = controller->TimeRemainingUntilStart().Value();
    controller->TimeRemainingUntilStart().Subscribe(*this, [this](const int& seconds) { Show(seconds); });
}

void UIDisplayVisitingTime::Show(int seconds) {
    engine::Text* text = _timeRemainingText.Get();
    if (!text) return;
    text->SetColor(ColorFor(seconds, _maxDuration));
    text->SetText(std::to_string(seconds));
    engine::TweenScheduler& tweens = EngineRef().Tweens();
    engine::GameObject& label = text->GetGameObject();
    // With PunchFrom at 3, the values 3, 2, 1 and 0 all punch. At 0 the slide below starts as
    // well; it moves the parent while the punch scales the label, so the two tweens don't compete.
    if (seconds <= PunchFrom) tweens.PunchScale(label, {1, 1}, PunchSeconds, PunchVibrato, PunchElasticity);
    if (seconds == 0)
        if (engine::GameObject* holder = label.Parent()) tweens.LocalMoveY(*holder, 0, TuckAwaySeconds);
}
