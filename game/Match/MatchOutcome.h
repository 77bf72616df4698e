#pragma once
// How the match ended: the first of the defeat and level-complete panels to
// open decides it, and the other then stays shut and pays nothing. Reset
// when a match scene is built.
namespace game {

class MatchOutcome {
public:
    enum class Result { None, Defeat, LevelComplete };
    // True when the match had no result yet; it now has `result`.
    static bool Claim(Result result);
    static Result Current() { return current; }
    static void Reset() { current = Result::None; }

private:
    static inline Result current = Result::None;
};

}  // namespace game
