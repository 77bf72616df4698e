// The tutorial's steps as authored, and what loading does with damaged ones.
#include "game/Dialog/TutorialSequence.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

using game::TutorialTriggerType;

// Built from the source directory set at compile time, so the test reads the authored file
// whatever directory it is run from.
const std::filesystem::path kTutorial =
    std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content" / "tutorial" / "tutorial.json";

TEST(TutorialSequenceTest, TheShippedTutorialTeachesEveryTaskInBothLanguages) {
    // The capture has to exist before Load runs, because the loader reports its complaints while
    // it reads.
    LogCapture log;
    auto sequence = game::TutorialSequence::Load(kTutorial);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
    std::set<std::string> tasks;
    for (const game::TutorialStep& step : sequence->steps) {
        SCOPED_TRACE(step.localizedText.english);
        EXPECT_FALSE(step.speakerName.empty());
        EXPECT_FALSE(step.localizedText.english.empty());
        EXPECT_FALSE(step.localizedText.indonesia.empty());
        if (step.triggerType == TutorialTriggerType::OnConditionMet) {
            // A set, so a task taught in two steps counts once and the order of the steps plays no
            // part.
            tasks.insert(step.conditionID);
            EXPECT_TRUE(step.image.valid());
        }
    }
    // Compared as a whole: a task nobody teaches fails the test, and so does a condition id that
    // is not one of these five.
    EXPECT_EQ(tasks, (std::set<std::string>{"HoldLeft", "HoldRight", "HoldF", "ReachedTarget", "EnemyCut"}));
    EXPECT_EQ(sequence->steps.back().triggerType, TutorialTriggerType::OnButtonClick);
}

TEST(TutorialSequenceTest, ABadStepIsNamedInTheLogAndLeftOut) {
    struct Case {
        const char* step;
        const char* logged;
    };
    // Each entry spoils one thing. The last differs from the valid "HoldLeft" in letter case
    // alone, which shows that condition ids are matched exactly.
    const Case cases[] = {
        {R"({"localizedText": {"english": "a", "indonesia": "b"}})", "'speakerName' must be a text"},
        {R"({"speakerName": "P", "localizedText": {"english": "a"}})", "'indonesia' must be a text"},
        {R"({"speakerName": "P", "localizedText": {"english": "a", "indonesia": "b"}, "triggerType": "Later"})",
         "'triggerType' must be"},
        {R"({"speakerName": "P", "localizedText": {"english": "a", "indonesia": "b"}, "triggerType": "OnConditionMet",
             "conditionID": "holdleft"})",
         "the condition 'holdleft' can never end a step"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TempDir dir;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Load opens it. The bad step goes in at index 0 with a good one behind
        // it, so the log must name "step 0" and the survivor must move up to the front.
        std::ofstream(dir.path() / "t.json")
            << std::string(R"({"steps": [)") + c.step +
                   R"(, {"speakerName": "P", "localizedText": {"english": "ok", "indonesia": "oke"},
                        "image": "spin", "triggerType": "OnConditionMet", "conditionID": "HoldF"}]})";
        LogCapture log;
        auto sequence = game::TutorialSequence::Load(dir.path() / "t.json");
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_TRUE(log.Contains("step 0"));
        // Asserted, not expected, because the lines below index the first step.
        ASSERT_EQ(sequence->steps.size(), 1u);
        EXPECT_EQ(sequence->steps[0].conditionID, "HoldF");
        EXPECT_TRUE(sequence->steps[0].image.valid());
    }
}

TEST(TutorialSequenceTest, AMissingOrDamagedFileGivesOneStepThePlayerCanLeaveWithNext) {
    TempDir dir;
    // The array is never closed, so this is a parse failure and not a bad step. absent.json is
    // deliberately not written at all.
    std::ofstream(dir.path() / "broken.json") << R"({"steps": [)";
    std::ofstream(dir.path() / "unknownpicture.json")
        << R"({"steps": [{"speakerName": "P", "localizedText": {"english": "a", "indonesia": "b"}, "image": "moon"}]})";
    for (const char* name : {"absent.json", "broken.json"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        auto sequence = game::TutorialSequence::Load(dir.path() / name);
        EXPECT_TRUE(log.Contains(LogLevel::Error, name));
        ASSERT_EQ(sequence->steps.size(), 1u);
        EXPECT_EQ(sequence->steps[0].triggerType, TutorialTriggerType::OnButtonClick);
    }
    LogCapture log;
    auto sequence = game::TutorialSequence::Load(dir.path() / "unknownpicture.json");
    // An unknown picture is milder than a bad step: it gives a warning, and the step is kept
    // without its image.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no tutorial picture 'moon'"));
    ASSERT_EQ(sequence->steps.size(), 1u);
    EXPECT_FALSE(sequence->steps[0].image.valid());
}

}  // namespace
}  // namespace engine::test
