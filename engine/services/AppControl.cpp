/*
 * Keeps one process-wide quit flag: repeated requests log once, and the flag stays set until Reset
 * clears it.
 */
#include "engine/services/AppControl.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
bool quitRequested = false;
}

void AppControl::RequestQuit() {
    if (!quitRequested) Log::Info("Quit requested");
    quitRequested = true;
}

bool AppControl::QuitRequested() { return quitRequested; }

void AppControl::Reset() { quitRequested = false; }

}  // namespace engine
