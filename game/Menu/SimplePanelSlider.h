#pragma once
// The pages of the story level select: one page shown at a time, a next
// and a previous button that slide the current page out and the next one
// in (a smoothstep over durasiAnimasi seconds of frame time), and then snap
// the carousel to the first card of the new page (next) or its last card
// (previous). Sits on the pages' parent; the slide is a routine.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

class LevelScrollSnap;

class SimplePanelSlider : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> semuaPanel;  // the pages in order
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnPrev;
    float durasiAnimasi = 0.3f;                     // seconds of one slide
    engine::Ref<LevelScrollSnap> scrollSnapScript;  // snapped after a page change; optional
    int indexSekarang = 0;                          // the page shown
    bool sedangAnimasi = false;                     // a slide is running
    float lebarLayar = 0.0f;                        // slide distance: page 0's width, measured at creation

    void NextPanel();
    void PrevPanel();
    // Shows page `targetPanelIndex` at once; an index that is no page is ignored.
    void PindahKePanelInstan(int targetPanelIndex);
    // Previous is pressable above page 0, next below the last page.
    void UpdateTombol();

private:
    engine::Routine AnimasiSlide(engine::Ref<engine::RectTransform> panelLama,
                                 engine::Ref<engine::RectTransform> panelBaru, engine::Vec2 arahKeluar,
                                 engine::Vec2 arahMasuk);
    void StartSlide(int from, int to, engine::Vec2 arahKeluar, engine::Vec2 arahMasuk);
    void FinishSlide();

    // The slide under way, so that closing the screen mid-slide can settle it.
    engine::Ref<engine::RectTransform> slideOut;
    engine::Ref<engine::RectTransform> slideIn;
    engine::Vec2 slideExit{0.0f};

    // Lifecycle
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace game
