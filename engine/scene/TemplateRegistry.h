#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class GameObject;

/// Object templates by resource path ("Prefabs/AppInstaller"): each is a builder that fills a fresh
/// root object with children and components. Instantiating lives on Engine.
class TemplateRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    void Register(const std::string& path, Builder builder) { _builders[path] = std::move(builder); }
    /// Null when nothing is registered under `path`.
    const Builder* Find(const std::string& path) const {
        auto it = _builders.find(path);
        return it == _builders.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Builder> _builders;
};

} // namespace engine
