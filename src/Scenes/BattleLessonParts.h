#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

class GridController;

/// The preference key of the Game room's battle lesson; once it exists the lesson never shows again.
inline constexpr const char* BattleLessonKey = "battleTutorial";

/// Adds the Game room's battle lesson: a step-list runner (key BattleLessonKey, auto-destroy) with
/// its spotlight, speech bubble and steps below it, so that on every night after the first one the
/// runner takes all of it away. On the first night it greets the player, keeps the play button out
/// of reach, walks them through a foundation and a tower on one lit cell, starts the wave on a
/// timer and ends on the gate's first hit. Call it after the board, the build menu and the match
/// pages exist.
engine::GameObject& AddBattleLesson(engine::Scene& scene, GridController& grid);
