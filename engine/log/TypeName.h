#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// Class names as they are written in code ("engine::Button", "std::runtime_error"), where the
/// compiler's own type names are encoded.
class TypeName {
public:
    static std::string Of(const std::type_info& type);
    /// The most derived class of a polymorphic object.
    template <class T> static std::string OfObject(const T& object) { return Of(typeid(object)); }
};

} // namespace engine
