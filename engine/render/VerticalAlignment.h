#pragma once

namespace engine {

/// Where a block of text sits between the top and bottom of its box.
enum class VerticalAlignment { Top, Middle, Bottom };

} // namespace engine
