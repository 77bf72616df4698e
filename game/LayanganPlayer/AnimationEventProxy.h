#pragma once
// Sits on the flyer object whose hand animations raise events; the events
// switch the active hand of the target string.
#include "engine/core/Component.h"

namespace game {

class Benang;

class AnimationEventProxy : public engine::Component {
public:
    engine::Ref<Benang> benangTarget;  // the string whose hand the animations switch
    void GunakanTanganKanan();
    void GunakanTanganKiri();
};

}  // namespace game
