#pragma once
// The sky the step benchmarks measure: the player's kite and string at the
// origin with AI kites flying their own random modes on flyers that stand
// to its left and right, facing across it, so that every AI string crosses
// the player's string in view. Nobody loses health, so the sky stays full
// however long the run; each step the player's string lets go of its duel
// (as when a tangled kite is cut) and searches every AI string again, and
// starts a new duel at the first touch. Shared by bench_match (wall clock)
// and bench_step_count (instructions under callgrind).
#include <memory>

#include "tests/support/MatchRig.h"
#include "tests/support/SceneHarness.h"

namespace bench {

class TangleSky {
public:
    // Builds the sky with `aiCount` AI kites and flies it until every kite
    // is up and the strings have settled.
    explicit TangleSky(int aiCount);
    ~TangleSky();
    TangleSky(const TangleSky&) = delete;
    TangleSky& operator=(const TangleSky&) = delete;

    // One frame holding one 1/120 s fixed step.
    void Step();

    int kites() const;                        // kites in the sky, the player's included
    long duels() const { return duelCount; }  // duels started by Step so far

private:
    std::unique_ptr<engine::test::SceneHarness> harness;
    std::unique_ptr<engine::test::MatchRig> rig;
    long duelCount = 0;
};

}  // namespace bench
