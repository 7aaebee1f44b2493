/*
 * Folds values into a 128-bit state kept as two 64-bit halves. The Add overloads turn their input
 * into bytes, and AddBytes mixes these in one at a time, so order matters.
 */
#include "Framework/Save/Hash128Builder.h"

#include <bit>

namespace {

__extension__ using Uint128 = unsigned __int128;

// The FNV-1a 128-bit prime, 2^88 + 0x13B.
constexpr Uint128 Prime = (static_cast<Uint128>(1) << 88) + 0x13B;

} // namespace

Hash128Builder& Hash128Builder::Add(std::string_view text) {
    AddLowBytes(text.size(), sizeof(std::uint64_t));
    AddBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return *this;
}

Hash128Builder& Hash128Builder::Add(double value) {
    return AddLowBytes(std::bit_cast<std::uint64_t>(value), sizeof value);
}

Hash128Builder& Hash128Builder::Add(float value) {
    return AddLowBytes(std::bit_cast<std::uint32_t>(value), sizeof value);
}

// `count` must not exceed 8. Shifting fixes the byte order on any host: 0x0102 with a count of 2
// gives 02, then 01.
Hash128Builder& Hash128Builder::AddLowBytes(std::uint64_t value, std::size_t count) {
    unsigned char bytes[8];
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    AddBytes(bytes, count);
    return *this;
}

void Hash128Builder::AddBytes(const unsigned char* bytes, std::size_t count) {
    Uint128 state = (static_cast<Uint128>(_high) << 64) | _low;
    for (std::size_t i = 0; i < count; ++i) {
        // FNV-1a needs the XOR before the multiplication, which wraps modulo 2^128.
        state ^= bytes[i];
        state *= Prime;
    }
    _high = static_cast<std::uint64_t>(state >> 64);
    _low = static_cast<std::uint64_t>(state);
}
