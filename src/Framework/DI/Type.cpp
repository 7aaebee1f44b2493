/*
 * Answers questions about types by walking static records linked through their declared bases. A
 * Type holds just a pointer to such a record, so methods that need one test for null first. The
 * assignability check and the address cast then recurse over the same base links, and the other
 * calls read a field or call a function pointer stored in the record.
 */
#include "Framework/DI/Type.h"

#include "engine/log/TypeName.h"

#include <fmt/format.h>

#include <stdexcept>

namespace DI {

std::type_index Type::Index() const { return _record ? _record->Index : std::type_index(typeid(void)); }

const std::string& Type::Name() const {
    // Returned by reference, so the null type needs a string that outlives the call.
    static const std::string none;
    return _record ? _record->Name : none;
}

bool Type::IsAssignableFrom(const Type& other) const {
    return _record && other._record && Derives(*other._record, *_record);
}

bool Type::IsConstructedGenericType() const { return _record && _record->GenericDefinition; }

Type Type::GenericTypeDefinition() const { return Type(_record ? _record->GenericDefinition : nullptr); }

bool Type::HasFactory() const { return _record && _record->Factory; }

std::shared_ptr<void> Type::CreateInstance() const {
    if (!HasFactory())
        throw std::runtime_error(fmt::format("No parameterless constructor defined for type {0}", Name()));
    return _record->Factory();
}

void* Type::CastTo(const Type& target, void* address) const {
    if (!_record || !target._record || !address) return nullptr;
    return Cast(*_record, *target._record, address);
}

engine::IDisposable* Type::AsDisposable(void* address) const {
    if (!_record || !_record->AsDisposable || !address) return nullptr;
    return _record->AsDisposable(address);
}

std::string Type::RuntimeClassName(void* address) const {
    if (!_record || !_record->RuntimeClassName) return Name();
    return _record->RuntimeClassName(address);
}

std::string Type::NameOf(const std::type_info& info) { return engine::TypeName::Of(info); }

bool operator==(const Type& a, const Type& b) {
    // Covers two null types as well as a shared record; distinct records still match when their
    // type_index is equal.
    if (a._record == b._record) return true;
    return a._record && b._record && a._record->Index == b._record->Index;
}

std::string Type::TemplateNameOf(const std::type_info& tagInfo) {
    // The tag reads "DI::Type::GenericTag<Game::Pool>": the template's name is its argument.
    std::string tag = NameOf(tagInfo);
    std::size_t open = tag.find('<');
    std::size_t close = tag.rfind('>');
    if (open == std::string::npos || close == std::string::npos || close <= open) return tag;
    // For "DI::Type::GenericTag<Game::Pool>", `open` is 20 and `close` is 31, so 10 characters
    // from position 21 remain: "Game::Pool".
    return tag.substr(open + 1, close - open - 1);
}

bool Type::Derives(const Record& from, const Record& to) {
    if (from.Index == to.Index) return true;
    for (const BaseLink& link : from.Bases)
        if (Derives(*link.Base, to)) return true;
    return false;
}

// Depth-first in declaration order, with each link's Upcast shifting the address before the next
// level. CastTo has already ruled out a null address, so a null result here means only that this
// branch does not lead to `to`.
void* Type::Cast(const Record& from, const Record& to, void* address) {
    if (from.Index == to.Index) return address;
    for (const BaseLink& link : from.Bases)
        if (void* cast = Cast(*link.Base, to, link.Upcast(address))) return cast;
    return nullptr;
}

} // namespace DI
