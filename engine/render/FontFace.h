#pragma once

namespace engine {

/// The game's two typefaces: DejaVu Sans for body text, DejaVu Sans Bold for titles and numbers.
enum class FontFace { Regular, Bold };

} // namespace engine
