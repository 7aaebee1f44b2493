#pragma once

namespace engine {
class Scene;
}

/// Adds the route preview of a match: a root carrying the PathDisplay and its line, with the line's
/// particles on a child, drawn over the rug and the cells and under the enemies.
void AddPathDisplay(engine::Scene& scene);
