#include "engine/log/CallbackGuard.h"

#include "engine/log/Log.h"
#include "engine/log/TypeName.h"

#include <cxxabi.h>

namespace engine {
namespace {

// The class of the exception being handled, whatever it is; a std::exception could give its own by
// typeid, but an int or a game's own error class has nothing else to ask.
std::string CurrentExceptionClass() {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? TypeName::Of(*type) : std::string("an unknown type");
}

} // namespace

void CallbackGuard::LogCurrent(std::string_view where) {
    const std::string thrown = CurrentExceptionClass();
    std::string what;
    try {
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
        what = "(not a std::exception)";
    }
    if (where.empty()) Log::Write(LogLevel::Exception, fmt::format("{}: {}", thrown, what));
    else Log::Write(LogLevel::Exception, fmt::format("{}: {} (in {})", thrown, what, where));
}

void CallbackGuard::LogStored(const std::exception_ptr& error, std::string_view where) {
    if (!error) return;
    Run(where, [&] { std::rethrow_exception(error); });
}

} // namespace engine
