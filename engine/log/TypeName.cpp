/*
 * Turns a compiler-encoded type name into the readable one.
 */
#include "engine/log/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string TypeName::Of(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    // On a failed decoding the encoded name is returned, so callers still get some name.
    if (status != 0 || !readable) return type.name();
    return readable.get();
}

} // namespace engine
