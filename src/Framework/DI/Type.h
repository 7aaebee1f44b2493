#pragma once

#include "Framework/DI/BaseClasses.h"
#include "engine/events/IDisposable.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace DI {

/// A run-time type identity: a cheap value wrapping std::type_index with what the container needs to know
/// about the type: its name as C++ spells it ("DI::Container"), its declared bases (DI::BaseClasses) for
/// the assignability check and for casting an address to a base, its generic definition when it is an
/// instance of a class template, and, when the type is default-constructible, a factory.
/// The default value is the null type.
class Type {
public:
    /// The null type: equal only to another null type, named "", assignable from nothing.
    Type() = default;

    /// T's identity; cv-qualifiers and references are dropped. T must be complete here.
    template <class T> static Type Of();
    /// The generic definition of the class template G (type parameters only): what
    /// GenericTypeDefinition() of every G<...> returns. Named like the template ("Game::Pool").
    template <template <class...> class G> static Type GenericDefinitionOf();

    bool IsNull() const { return _record == nullptr; }
    /// The wrapped identity; typeid(void) for the null type.
    std::type_index Index() const;
    /// The namespace-qualified name as the compiler spells it: "DI::Container", "Game::Pool<Game::Enemy>".
    const std::string& Name() const;

    /// Whether a value of `other` can be used as this type: the same type, or this type is among the
    /// bases `other` declares, directly or through its bases' declarations. False when either is null.
    bool IsAssignableFrom(const Type& other) const;
    /// Whether this is an instance of a class template with type parameters only ("Pool<Enemy>").
    bool IsConstructedGenericType() const;
    /// The template this type is an instance of; the null type when it is not one.
    Type GenericTypeDefinition() const;

    /// Whether CreateInstance can make one: true for default-constructible types.
    bool HasFactory() const;
    /// A new default-constructed instance, owned by the returned pointer, which points at the object
    /// itself (this type). Throws std::runtime_error when the type has no factory.
    std::shared_ptr<void> CreateInstance() const;

    /// The address of the `target` part of the object at `address`, which must be an object of exactly
    /// this type; adjusts the address for each declared base on the way, so it is right under multiple
    /// inheritance. Null when `address` is null or `target` is not assignable from this type.
    void* CastTo(const Type& target, void* address) const;
    /// The object at `address` (exactly this type) as a disposable: through its static bases, or for a
    /// polymorphic type by dynamic_cast; null when it is not one.
    engine::IDisposable* AsDisposable(void* address) const;
    /// The name of the object's most derived class when this type is polymorphic (a component seen
    /// through engine::Component is named by its own class), otherwise Name().
    std::string RuntimeClassName(void* address) const;

    /// The readable form of a compiler type name.
    static std::string NameOf(const std::type_info& info);

    friend bool operator==(const Type& a, const Type& b);

private:
    struct Record;
    struct BaseLink {
        const Record* Base;
        void* (*Upcast)(void*);
    };
    struct Record {
        std::type_index Index;
        std::string Name;
        std::vector<BaseLink> Bases;
        const Record* GenericDefinition;
        std::shared_ptr<void> (*Factory)();
        engine::IDisposable* (*AsDisposable)(void*);
        std::string (*RuntimeClassName)(void*);
    };
    template <template <class...> class G> struct GenericTag {};

    explicit Type(const Record* record) : _record(record) {}

    template <class T> static const Record& RecordOf();
    template <class T, class... Bases> static std::vector<BaseLink> LinksOf(std::tuple<Bases...>*);
    template <template <class...> class G, class... Args> static const Record* GenericRecordOf(G<Args...>*);
    static const Record* GenericRecordOf(const void*) { return nullptr; }
    template <class T> static engine::IDisposable* DisposableOf(void* address);
    template <class T> static std::string RuntimeNameOf(void* address);
    static std::string TemplateNameOf(const std::type_info& tagInfo);
    static bool Derives(const Record& from, const Record& to);
    static void* Cast(const Record& from, const Record& to, void* address);

    const Record* _record = nullptr;
};

template <class T> Type Type::Of() { return Type(&RecordOf<std::remove_cvref_t<T>>()); }

template <template <class...> class G> Type Type::GenericDefinitionOf() {
    static const Record record{
        typeid(GenericTag<G>), TemplateNameOf(typeid(GenericTag<G>)), {}, nullptr, nullptr, nullptr, nullptr};
    return Type(&record);
}

template <class T> const Type::Record& Type::RecordOf() {
    static const Record record = [] {
        std::shared_ptr<void> (*factory)() = nullptr;
        if constexpr (std::is_default_constructible_v<T>)
            factory = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        return Record{typeid(T),
                      NameOf(typeid(T)),
                      LinksOf<T>(static_cast<typename BaseClasses<T>::Types*>(nullptr)),
                      GenericRecordOf(static_cast<T*>(nullptr)),
                      factory,
                      &DisposableOf<T>,
                      &RuntimeNameOf<T>};
    }();
    return record;
}

template <class T, class... Bases> std::vector<Type::BaseLink> Type::LinksOf(std::tuple<Bases...>*) {
    static_assert((std::is_convertible_v<T*, Bases*> && ...),
                  "DI::BaseClasses may list only public, unambiguous bases of the class");
    return {BaseLink{&RecordOf<Bases>(),
                     [](void* address) -> void* { return static_cast<Bases*>(static_cast<T*>(address)); }}...};
}

template <template <class...> class G, class... Args> const Type::Record* Type::GenericRecordOf(G<Args...>*) {
    return GenericDefinitionOf<G>()._record;
}

template <class T> engine::IDisposable* Type::DisposableOf(void* address) {
    T* object = static_cast<T*>(address);
    if constexpr (std::is_convertible_v<T*, engine::IDisposable*>) return object;
    else if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<engine::IDisposable*>(object);
    else return nullptr;
}

template <class T> std::string Type::RuntimeNameOf(void* address) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (address) return NameOf(typeid(*static_cast<T*>(address)));
    }
    return NameOf(typeid(T));
}

} // namespace DI

template <> struct std::hash<DI::Type> {
    std::size_t operator()(const DI::Type& type) const noexcept { return std::hash<std::type_index>{}(type.Index()); }
};
