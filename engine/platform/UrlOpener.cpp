/*
 * Hands https addresses to the system's browser through SDL, or only logs them in a headless run,
 * where Open still reports success.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/log/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace engine {

namespace {
constexpr std::string_view SecureScheme = "https://";
}

bool UrlOpener::IsOpenable(const std::string& url) {
    return url.size() > SecureScheme.size() && url.starts_with(SecureScheme);
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::ErrorF("Refused to open '{0}': only https addresses are opened", url);
        return false;
    }
    if (_headless) {
        Log::InfoF("Would open {0} in the browser (headless)", url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::ErrorF("Could not open {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine
