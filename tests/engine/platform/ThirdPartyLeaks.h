#pragma once

namespace engine::testing {

/// Keeps every shared library loaded now in memory until the process ends. SDL unloads the graphics
/// driver when the window closes, and what the driver still holds would then look leaked at exit.
void KeepLoadedLibraries();

} // namespace engine::testing
