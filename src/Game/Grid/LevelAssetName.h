#pragma once

#include "engine/storage/AssetCache.h"

#include <string>

/// The name a level asset is being read under, for error texts; empty when it is read outside the
/// asset cache.
template <class T> std::string LevelAssetName(const T& asset) {
    engine::AssetCache* cache = engine::AssetCache::Current();
    return cache ? cache->NameOf(&asset) : std::string();
}
