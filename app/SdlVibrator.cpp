/*
 * Looks for a controller with rumble on demand and keeps it open until it is found detached. Both
 * public calls go through Find, so one plugged in later is picked up without a restart.
 */
#include "app/SdlVibrator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace app {

SdlVibrator::SdlVibrator() { subsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

// The controller is closed first, while its subsystem is still up.
SdlVibrator::~SdlVibrator() {
    if (controller) SDL_GameControllerClose(controller);
    if (subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlVibrator::Find() {
    if (controller && SDL_GameControllerGetAttached(controller)) return true;
    if (controller) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    if (!subsystem) return false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (!c) continue;
        if (SDL_GameControllerHasRumble(c)) {
            controller = c;
            engine::Log::Info("Vibration: rumble on '{}'", SDL_GameControllerName(c));
            // Lets the notice in HasVibrator be logged again if this controller goes away.
            toldNone = false;
            return true;
        }
        SDL_GameControllerClose(c);
    }
    return false;
}

bool SdlVibrator::HasVibrator() {
    if (Find()) return true;
    if (!toldNone) engine::Log::Info("Vibration: no game controller with rumble; the game does not vibrate");
    toldNone = true;
    return false;
}

bool SdlVibrator::Vibrate(int64_t milliseconds, std::string& error) {
    // No controller counts as success, not as an error; the request is dropped.
    if (!Find()) return true;
    // Held to 0 to 10 seconds before the narrowing cast, where -5 would become a huge unsigned
    // value.
    Uint32 ms = static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, 10000));
    if (SDL_GameControllerRumble(controller, 0xC000, 0xC000, ms) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace app
