/*
 * Builds one long label text from the shuffled tips, measures it, and then slides the label left
 * each frame until half its width has passed, where it returns to 0. OnStart must find the
 * rectangle and set resetX first; while textRect is empty, OnFrame does nothing.
 */
#include "game/Menu/RunningTextLoop.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/LayoutRebuilder.h"

namespace game {

void RunningTextLoop::OnStart() {
    engine::Label* label = textUI.Get();
    if (!label) return;
    engine::RectTransform* rect = label->GetComponent<engine::RectTransform>();
    textRect = rect;
    label->spriteSet = spriteAsset;
    if (tips.empty()) tips.push_back("No tips available.");

    // One random key per tip; equal keys keep the authored order.
    std::vector<std::pair<float, std::string>> keyed;
    keyed.reserve(tips.size());
    for (const std::string& tip : tips) keyed.emplace_back(engine::Random::Value(), tip);
    // Only the keys are compared; comparing whole pairs would order tips with equal keys by their
    // text.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    const std::string sep = kSeparator;
    std::string row = sep;
    for (size_t i = 0; i < keyed.size(); ++i) {
        if (i > 0) row += sep;
        row += keyed[i].second;
    }
    // With tips A and B and separator S, row is "S A S B" and half is "S A S B S S A S B". The
    // label is two identical halves, so the view at -resetX matches the view at 0.
    const std::string half = row + sep + row;
    label->text = half + half;

    if (!rect) return;
    // Layout and mesh are brought up to date before measuring, since resetX must come from the
    // width of the new text.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    label->ForceMeshUpdate();
    const float width = label->preferredWidth();
    rect->SetSizeAlong(0, width);
    resetX = width / 2.0f;
    rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
}

void RunningTextLoop::OnFrame(const engine::FrameTime& t) {
    engine::RectTransform* rect = textRect.Get();
    if (!rect) return;
    float x = rect->anchoredPosition().x - scrollSpeed * t.deltaTime;
    // A width of 2000 gives resetX 1000, so at 50 units per second the jump comes about every 20
    // seconds.
    if (x <= -resetX) x = 0.0f;
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

}  // namespace game
