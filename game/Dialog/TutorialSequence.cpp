/*
 * Reads the tutorial file into a list of steps and makes sure the caller gets at least one. Load
 * checks the file as a whole and hands each record to ParseStep, which fetches its strings through
 * Text and returns nothing for a record that cannot be used. When the file is unreadable, is
 * malformed or yields no step, Fallback supplies a built-in one.
 */
#include "game/Dialog/TutorialSequence.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/ui/Utf8.h"
#include "game/Dialog/TutorialPictures.h"

namespace game {

namespace {

using nlohmann::json;

// The ids whose condition can end a step.
bool EndsByCondition(std::string_view id) {
    // Must match the ids TutorialUIManager::OnFrame acts on. An id added here but not there would
    // let a step through that nothing ends; "ShowDistance" is absent because it only places the
    // hand pointer.
    return id == "HoldLeft" || id == "HoldRight" || id == "HoldF" || id == "ReachedTarget" || id == "EnemyCut";
}

std::optional<std::string> Text(const json& record, const char* key, const std::string& where) {
    if (!record.contains(key) || !record[key].is_string()) {
        engine::Log::Error("{}: '{}' must be a text; skipped", where, key);
        return std::nullopt;
    }
    std::string text = record[key].get<std::string>();
    if (!engine::Utf8::IsValid(text)) {
        engine::Log::Error("{}: '{}' is not valid UTF-8; skipped", where, key);
        return std::nullopt;
    }
    return text;
}

std::optional<TutorialStep> ParseStep(const json& record, const std::string& where) {
    if (!record.is_object()) {
        engine::Log::Error("{}: not an object; skipped", where);
        return std::nullopt;
    }
    TutorialStep step;
    auto speaker = Text(record, "speakerName", where);
    if (!speaker) return std::nullopt;
    step.speakerName = *speaker;
    if (!record.contains("localizedText") || !record["localizedText"].is_object()) {
        engine::Log::Error("{}: 'localizedText' must hold 'english' and 'indonesia'; skipped", where);
        return std::nullopt;
    }
    // Both languages are read before the test, so a record lacking both logs both.
    auto english = Text(record["localizedText"], "english", where);
    auto indonesia = Text(record["localizedText"], "indonesia", where);
    if (!english || !indonesia) return std::nullopt;
    step.localizedText = {*english, *indonesia};
    // An absent trigger means the Next button. One that is not a text becomes an empty string,
    // matches neither name below and is rejected like a misspelt one.
    std::string trigger = !record.contains("triggerType") ? "OnButtonClick" : record["triggerType"].is_string() ? record["triggerType"].get<std::string>() : "";
    if (trigger == "OnButtonClick") {
        step.triggerType = TutorialTriggerType::OnButtonClick;
    } else if (trigger == "OnConditionMet") {
        step.triggerType = TutorialTriggerType::OnConditionMet;
    } else {
        engine::Log::Error("{}: 'triggerType' must be \"OnButtonClick\" or \"OnConditionMet\"; skipped", where);
        return std::nullopt;
    }
    // Any text is accepted here, because a step that ends with the Next button may carry an id
    // that matters only for display, or none at all.
    if (record.contains("conditionID")) {
        auto id = Text(record, "conditionID", where);
        if (!id) return std::nullopt;
        step.conditionID = *id;
    }
    if (step.triggerType == TutorialTriggerType::OnConditionMet && !EndsByCondition(step.conditionID)) {
        // Its Next button is hidden and no condition could end it: the
        // player would be stuck on it.
        engine::Log::Error("{}: the condition '{}' can never end a step; skipped", where, step.conditionID);
        return std::nullopt;
    }
    if (record.contains("image")) {
        auto name = Text(record, "image", where);
        if (!name) return std::nullopt;
        // An unknown picture name costs only the picture, whereas an image that is not a text has
        // already dropped the whole step above.
        if (auto picture = TutorialPicture(*name)) {
            step.image = *picture;
        } else {
            engine::Log::Warning("{}: there is no tutorial picture '{}'; the step shows none", where, *name);
        }
    }
    return step;
}

// Leaves triggerType at its default, OnButtonClick, so this step can be ended without any
// condition being met.
std::shared_ptr<const TutorialSequence> Fallback() {
    auto sequence = std::make_shared<TutorialSequence>();
    TutorialStep step;
    step.speakerName = "Coach";
    step.localizedText = {
        "Hold Pull to climb, Reel out to give string and Spin to circle. Cross an opponent's string to cut it!",
        "Tahan Tarik untuk naik, Ulur untuk memberi benang, dan Putar untuk berputar. Silangkan benangmu dengan "
        "benang lawan untuk memutusnya!"};
    sequence->steps.push_back(step);
    return sequence;
}

}  // namespace

std::shared_ptr<const TutorialSequence> TutorialSequence::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Error("Tutorial '{}' could not be read; a single short step stands in", file.string());
        return Fallback();
    }
    json root = json::parse(*text, nullptr, false);
    // The tests run left to right and each relies on the one before: keys may be looked up only
    // once the root is known to be an object.
    if (root.is_discarded() || !root.is_object() || !root.contains("steps") || !root["steps"].is_array()) {
        engine::Log::Error("Tutorial '{}': 'steps' must be a list; a single short step stands in", file.string());
        return Fallback();
    }
    auto sequence = std::make_shared<TutorialSequence>();
    int n = 0;
    for (const json& record : root["steps"]) {
        // n counts skipped records too, so the logged number, starting at 0, is the position in
        // the file and not in the finished sequence.
        std::string where = fmt::format("Tutorial '{}', step {}", file.filename().string(), n++);
        if (auto step = ParseStep(record, where)) sequence->steps.push_back(std::move(*step));
    }
    // An empty sequence must not get out: TutorialUIManager::ShowStep would take step 0 as past
    // the end and close the tutorial at once.
    if (sequence->steps.empty()) {
        engine::Log::Error("Tutorial '{}' has no usable step; a single short step stands in", file.string());
        return Fallback();
    }
    return sequence;
}

}  // namespace game
