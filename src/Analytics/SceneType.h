#pragma once

/// Which kind of match a scene's analytics handlers report.
enum class SceneType { Game = 0, Visiting = 1, Tutorial = 2 };
