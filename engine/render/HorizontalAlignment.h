#pragma once

namespace engine {

/// Where each line of text sits across its box.
enum class HorizontalAlignment { Left, Center, Right };

} // namespace engine
