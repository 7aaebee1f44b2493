#pragma once

namespace engine {
class AssetCache;
class GameObject;
class Scene;
} // namespace engine

/// The pointer the first-level lesson places over a portal, an enemy, the gate, a cell or the play
/// button: an arrow just above the spot, pointing down at it.
inline constexpr const char* TutorialPointerTemplatePath = "Tutorial/Indicators/Pointer";
/// The play button's pointer. The button lies on the match's overlay canvas, which covers the
/// board's world, so its pointer is an overlay of its own, placed where the gameplay page rests the
/// button, whatever point it is instantiated at.
inline constexpr const char* TutorialPlayPointerTemplatePath = "Tutorial/Indicators/PlayPointer";
/// One arrow of the path the lesson lays along an enemy's way, drawn pointing up.
inline constexpr const char* TutorialPathArrowTemplatePath = "Tutorial/Indicators/PathArrow";

/// The key the lesson's last step waits on; nothing writes it, so only the end page's Exit ends it.
inline constexpr const char* TutorialRoomExitKey = "gameTutorialExit";
/// The cell the lesson builds its foundation and tower on, (column, row).
inline constexpr int TutorialLessonColumn = 3;
inline constexpr int TutorialLessonRow = 3;

/// Builds the Tutorial room: the first level taught tap by tap. A match on the lesson's own night
/// (one portal, nothing prebuilt), whose board is set up by the tour's portals first and the
/// tutorial wave controller second; the lesson's machine with its eight states and a full-screen
/// tap receiver over everything; a budget for one foundation and one tower; a gate that outlasts
/// the showcase. A step list keyed "gameTutorial" halts on its one step until the end page's Exit
/// ends it, so leaving the finished lesson (won or lost) lets every later start open the main menu.
void BuildTutorialScene(engine::Scene& scene, engine::AssetCache& assets);

/// The pointer and path-arrow templates.
void BuildTutorialPointerTemplate(engine::GameObject& root);
void BuildTutorialPathArrowTemplate(engine::GameObject& root);
void BuildTutorialPlayPointerTemplate(engine::GameObject& root);
