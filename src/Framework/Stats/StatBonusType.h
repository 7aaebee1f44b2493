#pragma once

/// How a bonus acts on a stat: Multiply values add up into one factor applied after every Add.
enum class StatBonusType { Multiply = 0, Add = 1 };
