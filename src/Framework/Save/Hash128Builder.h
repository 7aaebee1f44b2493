#pragma once

#include "Framework/Save/Hash128.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

/// Digests a sequence of values into a Hash128 (128-bit FNV-1a over their bytes). The same values
/// added in the same order give the same digest; texts carry their length, so ("ab", "c") and
/// ("a", "bc") differ. Cheap enough to run for every saved state on every frame.
class Hash128Builder {
public:
    /// Adds the length of `text`, then its bytes.
    Hash128Builder& Add(std::string_view text);
    /// Same as the text overload (keeps a literal from turning into a bool).
    Hash128Builder& Add(const char* text) { return Add(std::string_view(text)); }
    /// Adds an integer or a bool as the sizeof(T) bytes of its two's complement value (a state's
    /// fields keep their types, so the width never has to be told apart).
    template <std::integral T> Hash128Builder& Add(T value) {
        return AddLowBytes(static_cast<std::uint64_t>(value), sizeof(T));
    }
    /// Adds an enumeration member by its underlying value.
    template <class T>
    requires std::is_enum_v<T> Hash128Builder& Add(T value) {
        return Add(static_cast<std::underlying_type_t<T>>(value));
    }
    /// Adds a number by its bit pattern (so 0.0 and -0.0 differ, as their saved texts do).
    Hash128Builder& Add(double value);
    /// As the double overload, with the float's own four bytes.
    Hash128Builder& Add(float value);

    /// The digest of everything added so far; adding more afterwards goes on from there.
    Hash128 Result() const { return {_high, _low}; }

    /// The digest of the compact JSON text of `values`, as one array in the given order. Any value
    /// that nlohmann's ordered_json can hold works; slower than adding fields one by one.
    template <class... Values> static Hash128 OfValues(const Values&... values) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        (list.push_back(values), ...);
        return Hash128Builder()
            .Add(list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
            .Result();
    }

private:
    /// Adds the lowest `count` bytes of `value`, least significant first.
    Hash128Builder& AddLowBytes(std::uint64_t value, std::size_t count);
    void AddBytes(const unsigned char* bytes, std::size_t count);

    // The FNV-1a 128-bit offset basis.
    std::uint64_t _high = 0x6c62272e07bb0142ULL;
    std::uint64_t _low = 0x62b821756295c58dULL;
};
