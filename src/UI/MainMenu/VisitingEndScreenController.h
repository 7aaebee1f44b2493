#pragma once

#include "UI/MainMenu/EndScreenController.h"

class VisitInteractionController;

/// The visit's end page: pays the visit's prize, the countdown's essence reward for a win or a
/// smaller consolation for a loss, in one row, and uses up one of the player's visits. It is the
/// only place a visit pays. Each showing pays and counts again; the page is shown once per visit.
class VisitingEndScreenController : public EndScreenController {
public:
    /// What a lost visit pays.
    static constexpr int LostVisitEssence = 100;

    /// Scene data: the visit's countdown, which holds the prize of a win.
    void SetVisitingController(VisitInteractionController* controller);

    void SetupPrizes() override;

private:
    engine::Weak<VisitInteractionController> _visitingController;
};
