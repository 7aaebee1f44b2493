#pragma once

#include <string>

/// Upgrade levels written as Roman numerals.
class Roman {
public:
    /// The subtractive numeral of `level` ("IV", "MCMXCIV"); 0 gives the empty text, since a level
    /// not yet bought shows no numeral. Throws std::out_of_range ("Input must be in the range
    /// 1-3999.") below 0 or above 3999, which Roman numerals cannot write.
    static std::string IntToRoman(int level);
};
