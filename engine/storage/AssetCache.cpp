/*
 * Finds, reads and lists the JSON files behind the typed asset templates, which hand over a type
 * and a name and parse the text that comes back. The type picks the folder, so it must be
 * registered before its first read. While fields are being filled, the thread's current cache is
 * set so that nested references load through the same cache.
 */
#include "engine/storage/AssetCache.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// One per thread, and null outside a Fill.
thread_local AssetCache* currentCache = nullptr;

/// Asset names come from data files and saves; they must not reach outside their folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

} // namespace

AssetCache::AssetCache(std::filesystem::path assetsRoot) : _root(std::move(assetsRoot)) {}
AssetCache::~AssetCache() = default;

AssetCache* AssetCache::Current() { return currentCache; }

// Returns the previous cache so that nested fills can unwind: when asset A refers to B, B's Fill
// puts back the value A's Fill had set.
AssetCache* AssetCache::Swap(AssetCache* cache) { return std::exchange(currentCache, cache); }

std::optional<std::string> AssetCache::ReadAsset(std::type_index type, const std::string& name) const {
    auto folder = _folders.find(type);
    if (folder == _folders.end()) {
        Log::ErrorF("Asset type {} is not registered (asset '{}')", type.name(), name);
        return std::nullopt;
    }
    if (!IsPlainName(name)) {
        Log::ErrorF("Asset name '{}' is not a plain name", name);
        return std::nullopt;
    }
    auto path = _root / "data" / folder->second / (name + ".json");
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::ErrorF("Asset not found: {}", path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty text here, which then fails to parse and is reported by Fill.
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> AssetCache::ListNames(std::type_index type) const {
    std::vector<std::string> names;
    auto folder = _folders.find(type);
    // An unregistered type gives an empty list without an error, unlike ReadAsset.
    if (folder == _folders.end()) return names;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(_root / "data" / folder->second, ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void AssetCache::ReportBadAsset(std::type_index type, const std::string& name, const char* why) const {
    auto folder = _folders.find(type);
    Log::ErrorF("Asset {}/{} could not be read: {}", folder == _folders.end() ? "?" : folder->second, name, why);
}

} // namespace engine
