/*
 * Keeps the first result claimed: repeating it succeeds, a different one is refused.
 */
#include "game/Match/MatchOutcome.h"

namespace game {

bool MatchOutcome::Claim(Result result) {
    if (current != Result::None && current != result) return false;
    current = result;
    return true;
}

}  // namespace game
