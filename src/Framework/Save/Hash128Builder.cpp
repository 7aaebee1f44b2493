#include "Framework/Save/Hash128Builder.h"

#include <bit>

namespace {

__extension__ using Uint128 = unsigned __int128;

// The FNV-1a 128-bit prime, 2^88 + 0x13B.
constexpr Uint128 Prime = (static_cast<Uint128>(1) << 88) + 0x13B;

} // namespace

Hash128Builder& Hash128Builder::Add(std::string_view text) {
    AddWord(text.size());
    AddBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return *this;
}

Hash128Builder& Hash128Builder::Add(double value) { return AddWord(std::bit_cast<std::uint64_t>(value)); }

Hash128Builder& Hash128Builder::AddWord(std::uint64_t word) {
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(word >> (8 * i));
    AddBytes(bytes, sizeof bytes);
    return *this;
}

void Hash128Builder::AddBytes(const unsigned char* bytes, std::size_t count) {
    Uint128 state = (static_cast<Uint128>(_high) << 64) | _low;
    for (std::size_t i = 0; i < count; ++i) {
        state ^= bytes[i];
        state *= Prime;
    }
    _high = static_cast<std::uint64_t>(state >> 64);
    _low = static_cast<std::uint64_t>(state);
}
