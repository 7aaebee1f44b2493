#include "engine/platform/ThirdPartyLeaks.h"

#include <cstddef>
#include <dlfcn.h>
#include <link.h>

namespace engine::testing {

void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace engine::testing

// Read by LeakSanitizer in sanitized builds; an unused function otherwise. SDL never shuts down its
// desktop-bus connection (on purpose: other users in the process may share it), so what the bus
// library keeps for it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
