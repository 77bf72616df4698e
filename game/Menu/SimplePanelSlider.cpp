/*
 * Slides a menu from one page to its neighbour by moving two rects together. A button press goes
 * through NextPanel or PrevPanel, which change indexSekarang first, start AnimasiSlide as a
 * routine and then point the carousel at the new page. While sedangAnimasi is set, further presses
 * are dropped; FinishSlide clears it, reached either from the end of the routine or from
 * OnDisable. PindahKePanelInstan skips the animation and sets the state of the whole page list
 * directly.
 */
#include "game/Menu/SimplePanelSlider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/Menu/LevelScrollSnap.h"

namespace game {

using engine::Vec2;

void SimplePanelSlider::OnCreate() {
    if (semuaPanel.empty()) {
        engine::Log::Error("Panel belum di-drag ke Inspector, bro!");
        return;
    }
    if (engine::RectTransform* first = semuaPanel[0].Get()) lebarLayar = first->size().x;
}

void SimplePanelSlider::OnStart() {
    engine::Ref<SimplePanelSlider> self = this;
    if (engine::Button* next = btnNext.Get()) {
        next->onClick.AddListener([self] {
            if (SimplePanelSlider* s = self.Get()) s->NextPanel();
        });
    }
    if (engine::Button* prev = btnPrev.Get()) {
        prev->onClick.AddListener([self] {
            if (SimplePanelSlider* s = self.Get()) s->PrevPanel();
        });
    }
    UpdateTombol();
}

void SimplePanelSlider::OnDisable() {
    // A slide cut short by closing the screen ends where it was going.
    if (sedangAnimasi) FinishSlide();
}

void SimplePanelSlider::UpdateTombol() {
    const int pages = static_cast<int>(semuaPanel.size());
    if (engine::Button* prev = btnPrev.Get()) prev->interactable = indexSekarang > 0;
    if (engine::Button* next = btnNext.Get()) next->interactable = indexSekarang < pages - 1;
}

void SimplePanelSlider::NextPanel() {
    // The size is cast to int before 1 is subtracted, so an empty list gives -1 and the press is
    // ignored.
    if (sedangAnimasi || indexSekarang >= static_cast<int>(semuaPanel.size()) - 1) return;
    const int from = indexSekarang++;
    StartSlide(from, indexSekarang, {-lebarLayar, 0.0f}, {lebarLayar, 0.0f});
    if (LevelScrollSnap* carousel = scrollSnapScript.Get()) carousel->PindahKeLevelDiPanel(indexSekarang, true);
}

void SimplePanelSlider::PrevPanel() {
    if (sedangAnimasi || indexSekarang <= 0) return;
    const int from = indexSekarang--;
    StartSlide(from, indexSekarang, {lebarLayar, 0.0f}, {-lebarLayar, 0.0f});
    if (LevelScrollSnap* carousel = scrollSnapScript.Get()) carousel->PindahKeLevelDiPanel(indexSekarang, false);
}

void SimplePanelSlider::StartSlide(int from, int to, Vec2 arahKeluar, Vec2 arahMasuk) {
    StartRoutine(AnimasiSlide(semuaPanel[static_cast<size_t>(from)], semuaPanel[static_cast<size_t>(to)],
                              arahKeluar, arahMasuk));
}

engine::Routine SimplePanelSlider::AnimasiSlide(engine::Ref<engine::RectTransform> panelLama,
                                                engine::Ref<engine::RectTransform> panelBaru, Vec2 arahKeluar,
                                                Vec2 arahMasuk) {
    sedangAnimasi = true;
    slideOut = panelLama;
    slideIn = panelBaru;
    slideExit = arahKeluar;
    if (engine::RectTransform* baru = panelBaru.Get()) {
        // Position comes before activation, so the page does not show at its old place first.
        baru->SetAnchoredPosition(arahMasuk);
        baru->object().SetActive(true);
    }
    float elapsed = 0.0f;
    // A duration of 0 skips the loop, and FinishSlide puts both pages in place at once.
    while (elapsed < durasiAnimasi) {
        elapsed += time().deltaTime;
        const float t = durasiAnimasi > 0.0f ? std::clamp(elapsed / durasiAnimasi, 0.0f, 1.0f) : 1.0f;
        // Smoothstep: at t = 0.25, s = 0.0625 * 2.5 = 0.15625. With a width of 1000 going forward,
        // the old page is at -156.25 and the new one at 843.75, so they stay one width apart.
        const float s = t * t * (3.0f - 2.0f * t);
        if (engine::RectTransform* lama = panelLama.Get()) lama->SetAnchoredPosition(arahKeluar * s);
        if (engine::RectTransform* baru = panelBaru.Get()) baru->SetAnchoredPosition(arahMasuk * (1.0f - s));
        co_await engine::WaitFrame{};
    }
    FinishSlide();
}

// Works from the stored refs and not from the routine's arguments, so OnDisable can call it in the
// middle of a slide. Both refs are emptied here, so a second call moves no page.
void SimplePanelSlider::FinishSlide() {
    if (engine::RectTransform* lama = slideOut.Get()) {
        lama->SetAnchoredPosition(slideExit);
        lama->object().SetActive(false);
    }
    if (engine::RectTransform* baru = slideIn.Get()) baru->SetAnchoredPosition({0.0f, 0.0f});
    slideOut = {};
    slideIn = {};
    UpdateTombol();
    sedangAnimasi = false;
}

void SimplePanelSlider::PindahKePanelInstan(int targetPanelIndex) {
    const int pages = static_cast<int>(semuaPanel.size());
    if (targetPanelIndex < 0 || targetPanelIndex >= pages) return;
    indexSekarang = targetPanelIndex;
    for (int i = 0; i < pages; ++i) {
        if (engine::RectTransform* page = semuaPanel[static_cast<size_t>(i)].Get()) {
            page->object().SetActive(i == targetPanelIndex);
            // Pages that slid out were left one width off centre, so each is brought back to the
            // middle, hidden ones included.
            page->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    UpdateTombol();
}

}  // namespace game
