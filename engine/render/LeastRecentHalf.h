#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <vector>

namespace engine {

/// Empties the less recently used half of a bounded cache whose entries keep their last use in
/// `LastUse`.
template <class Map> void DropLeastRecentHalf(Map& entries) {
    std::vector<std::uint64_t> uses;
    uses.reserve(entries.size());
    for (const auto& item : entries) uses.push_back(item.second.LastUse);
    auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
    std::nth_element(uses.begin(), middle, uses.end());
    std::uint64_t cutoff = *middle;
    std::erase_if(entries, [cutoff](const auto& item) { return item.second.LastUse < cutoff; });
}

} // namespace engine
