#include "engine/platform/SdlLibraries.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

int users = 0;

void Start() {
    SDL_SetMainReady();
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("Could not start the text renderer: ") + TTF_GetError());
    }
    int wanted = IMG_INIT_PNG;
    if ((IMG_Init(wanted) & wanted) != wanted) {
        Log::WarningF("PNG images are unavailable: {}", IMG_GetError());
    }
}

void Stop() {
    IMG_Quit();
    TTF_Quit();
    // SDL keeps per-thread state (its error texts) and its desktop-bus connection until SDL_Quit;
    // only call it when no other part of the engine (audio, the window) still has a subsystem open.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

} // namespace

SdlLibraries::SdlLibraries() {
    if (users == 0) Start();
    ++users;
}

SdlLibraries::~SdlLibraries() {
    if (--users == 0) Stop();
}

int SdlLibraries::Users() { return users; }

} // namespace engine
