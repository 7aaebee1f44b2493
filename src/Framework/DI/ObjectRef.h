#pragma once

#include "Framework/DI/Type.h"

#include <type_traits>

namespace DI {

/// A non-owning reference to an object together with the type its address points at: what resolvers
/// hand out and what injection works on. Whoever created the object keeps it alive.
struct ObjectRef {
    /// The object, seen as `Class`; null for no object.
    void* Address = nullptr;
    /// The exact type `Address` points at (the static type it was registered or passed as).
    Type Class;

    /// A reference to `obj` as its static type T.
    template <class T> static ObjectRef To(T& obj) {
        return {const_cast<void*>(static_cast<const void*>(&obj)), Type::Of<T>()};
    }

    bool IsNull() const { return Address == nullptr; }
    /// The address of the object's `target` part; null when there is no object or it is not a `target`.
    void* As(const Type& target) const { return Class.CastTo(target, Address); }
    /// The object as a T, or null when it is not one.
    template <class T> T* As() const { return static_cast<T*>(As(Type::Of<T>())); }
};

} // namespace DI
