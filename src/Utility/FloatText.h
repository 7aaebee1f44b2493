#pragma once

#include <string>

/// A float as the game shows numbers that have no format of their own (damage, health): the
/// general format with at most 7 significant digits, so 150 is "150", 12.5 "12.5" and one third
/// "0.3333333".
std::string FloatText(float value);
