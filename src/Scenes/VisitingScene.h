#pragma once

namespace engine {
class AssetCache;
class GameObject;
class Scene;
} // namespace engine

/// The visiting boards, one of which a visit is played on.
inline constexpr const char* VisitingBoardNames[] = {"VisitBoardBlockTower", "VisitBoardCorridor", "VisitBoardScatter"};

/// Resource path of a visiting board's foundation: the match's foundation, worth what building
/// one costs, so selling the host's foundation refunds as much as selling one's own.
inline constexpr const char* VisitingFoundationTemplatePath = "Prefabs/VisitingFoundation";

/// Builds the "Prefabs/VisitingFoundation" template into `root`.
void BuildVisitingFoundationTemplate(engine::GameObject& root, engine::AssetCache& assets);

/// Builds the Visiting room's scene: a match on another player's board. The board furnishes one
/// of the visiting boards, then the visiting controller lays out a night of the first chapter
/// drawn at random and is the only one whose portals count; a countdown under the top bar starts
/// the single wave unless the player starts it first; the end page pays the visit and offers only
/// the way out (a second go would be a free visit).
void BuildVisitingScene(engine::Scene& scene, engine::AssetCache& assets);
