/*
 * Keeps one entry per registered class in a static deque and answers instance tests and
 * constructor calls from it. Registration goes through Renew, which hands back a reference that
 * the caller goes on filling with methods and a constructor.
 */
#include "Framework/DI/InjectableClass.h"

namespace DI {
namespace {

// A constructor is named like its class: "Game::Pool<Game::Enemy>" gives "Pool".
std::string ConstructorName(const std::string& className) {
    // Template arguments are cut first: searching "Game::Pool<Game::Enemy>" for the last "::"
    // directly would give "Enemy>". Without a '<', find returns npos and substr keeps the whole
    // name.
    std::string name = className.substr(0, className.find('<'));
    std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace

InjectableClass::InjectableClass(Type cls, Type base, const Identity& identity)
    : _class(cls), _base(base), _fromBase(identity.FromBase), _throwPointer(identity.ThrowPointer),
      _catchesPointer(identity.CatchesPointer) {}

const std::deque<InjectableClass>& InjectableClass::All() { return Entries(); }

const InjectableClass* InjectableClass::Find(const Type& type) {
    for (const InjectableClass& entry : Entries())
        if (entry._class == type) return &entry;
    return nullptr;
}

void* InjectableClass::InstanceOf(const ObjectRef& obj) const {
    void* base = obj.As(_base);
    // `_fromBase` reinterprets its void pointer as the base type, so it must get the address As
    // adjusted to `_base`.
    return base ? _fromBase(base) : nullptr;
}

std::shared_ptr<void> InjectableClass::Construct(Container& container) const {
    return _constructor(container, _class.Name(), ConstructorName(_class.Name()));
}

std::deque<InjectableClass>& InjectableClass::Entries() {
    static std::deque<InjectableClass> entries;
    return entries;
}

InjectableClass& InjectableClass::Renew(Type cls, Type base, const Identity& identity) {
    for (InjectableClass& entry : Entries()) {
        if (entry._class == cls) {
            // Assigning in place drops the old methods and constructor but keeps the entry's
            // address and position.
            entry = InjectableClass(cls, base, identity);
            return entry;
        }
    }
    Entries().push_back(InjectableClass(cls, base, identity));
    return Entries().back();
}

} // namespace DI
