#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {
class Text;
}
class VisitInteractionController;

/// The visit's countdown label: the whole seconds left, going from white to red as they run out,
/// knocked bigger on each of the last seconds; at 0 its holder (the label's parent) slides to its
/// parent's centre, tucking the countdown away.
class UIDisplayVisitingTime : public engine::Component {
public:
    /// Scene data.
    void SetVisitingController(VisitInteractionController* controller);
    void SetTimeRemainingText(engine::Text* text);

    /// White when `seconds` is the whole countdown `maxDuration`, red at 0.
    static engine::Color ColorFor(int seconds, int maxDuration);

protected:
    /// Takes the countdown's starting value as the full length and follows the seconds from then on.
    void OnStart() override;

private:
    void Show(int seconds);

    engine::Weak<VisitInteractionController> _visitingController;
    engine::Weak<engine::Text> _timeRemainingText;
    int _maxDuration = 0;
};
