/*
 * Formats through fmt, whose plain specifiers do not depend on the global locale.
 */
#include "Utility/FloatText.h"

#include <fmt/format.h>

std::string FloatText(float value) { return fmt::format("{:.7g}", value); }
