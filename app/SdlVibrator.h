#pragma once
// Vibration on the desktop: a game controller's rumble, when one with a
// rumble motor is connected. Without one the game asks in vain and this
// says so once in the log.
#include <string>

#include "engine/services/Vibrator.h"

struct _SDL_GameController;

namespace app {

class SdlVibrator : public engine::Vibrator {
public:
    SdlVibrator();
    ~SdlVibrator() override;
    bool HasVibrator() override;
    bool Vibrate(int64_t milliseconds, std::string& error) override;

private:
    _SDL_GameController* controller = nullptr;
    bool subsystem = false;
    bool toldNone = false;
    bool Find();
};

}  // namespace app
