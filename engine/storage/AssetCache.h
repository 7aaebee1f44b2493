#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>

namespace engine {

/// Data assets: plain structs read from `<assets>/data/<TypeFolder>/<Name>.json` with nlohmann's
/// from_json. One instance per (type, name) for the whole run, so assets can be compared by identity;
/// references between assets resolve through Resolve() to the same instances, also in cycles
/// (an asset is in the cache before its fields are read). A cached asset never moves and lives as long
/// as the cache; the engine's cache outlives every scene and object, so any of them may keep a pointer
/// to an asset.
class AssetCache {
public:
    explicit AssetCache(std::filesystem::path assetsRoot = {});
    ~AssetCache();

    const std::filesystem::path& Root() const { return _root; }
    void SetRoot(std::filesystem::path root) { _root = std::move(root); }

    /// Names the data folder of an asset type ("UpgradeTag").
    template <class T> void RegisterType(std::string folder) { _folders[typeid(T)] = std::move(folder); }
    template <class T> bool IsRegistered() const { return _folders.count(typeid(T)) > 0; }

    /// The asset, loaded on first use; null (with an error naming the file) when the type is not
    /// registered, the name is not a plain file name, or the file is missing or unreadable.
    template <class T> T* Get(const std::string& name) {
        auto key = std::make_pair(std::type_index(typeid(T)), name);
        if (auto it = _assets.find(key); it != _assets.end()) return static_cast<T*>(it->second.get());
        auto text = ReadAsset(typeid(T), name);
        if (!text) return nullptr;
        auto asset = std::make_shared<T>();
        _assets[key] = asset;
        if (!Fill(*asset, *text, typeid(T), name)) {
            _assets.erase(key);
            return nullptr;
        }
        return asset.get();
    }
    /// Adds an asset made in code (tests, generated content); replaces nothing already cached.
    template <class T> T& Add(const std::string& name, T value = {}) {
        auto key = std::make_pair(std::type_index(typeid(T)), name);
        auto [it, inserted] = _assets.try_emplace(key, std::make_shared<T>(std::move(value)));
        return *static_cast<T*>(it->second.get());
    }
    /// The name an asset was cached under; empty for an unknown pointer.
    template <class T> std::string NameOf(const T* asset) const {
        for (auto& [key, value] : _assets)
            if (key.first == std::type_index(typeid(T)) && value.get() == asset) return key.second;
        return {};
    }
    /// Names of every asset file of a type found on disk, sorted.
    template <class T> std::vector<std::string> ListNames() const { return ListNames(typeid(T)); }

    /// The cache that is reading assets right now; from_json functions use it to resolve references.
    static AssetCache* Current();
    /// Resolves a reference by name through Current(); an empty name is a null reference.
    template <class T> static T* Resolve(const std::string& name) {
        if (name.empty() || !Current()) return nullptr;
        return Current()->Get<T>(name);
    }

private:
    std::optional<std::string> ReadAsset(std::type_index type, const std::string& name) const;
    std::vector<std::string> ListNames(std::type_index type) const;
    template <class T> bool Fill(T& asset, const std::string& text, std::type_index type, const std::string& name) {
        AssetCache* previous = Swap(this);
        bool ok = true;
        try {
            auto json = nlohmann::json::parse(text);
            from_json(json, asset);
        } catch (const std::exception& error) {
            ReportBadAsset(type, name, error.what());
            ok = false;
        }
        Swap(previous);
        return ok;
    }
    static AssetCache* Swap(AssetCache* cache);
    void ReportBadAsset(std::type_index type, const std::string& name, const char* why) const;

    std::filesystem::path _root;
    std::map<std::type_index, std::string> _folders;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _assets;
};

} // namespace engine
