/*
 * Each handler sets the string's active hand to one of its two hands, or does nothing without a
 * string.
 */
#include "game/LayanganPlayer/AnimationEventProxy.h"

#include "game/LayanganPlayer/Benang.h"

namespace game {

void AnimationEventProxy::GunakanTanganKanan() {
    if (Benang* b = benangTarget.Get()) b->tanganAktif = b->tanganKanan;
}

void AnimationEventProxy::GunakanTanganKiri() {
    if (Benang* b = benangTarget.Get()) b->tanganAktif = b->tanganKiri;
}

}  // namespace game
