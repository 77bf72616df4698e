/*
 * Fills one shared list area with cells for the owned kites, strings or tails and shows one
 * record's details beside it. At start each kind looks up its selected id, rebuilds the list
 * through FillList and writes the info side; a tap returns through the cell's callback and repeats
 * the last two steps. The kinds share the container and the name and rarity widgets, so these show
 * whichever kind was written last. Ownership is asked of SkinUnlockSystem on every rebuild, so the
 * lists stay empty without a live registry.
 */
#include "game/Skin/SkinSelectorUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/tween/Tweens.h"
#include "game/Skin/SkinItemUI.h"
#include "game/Skin/SkinManager.h"
#include "game/Skin/SkinUnlockSystem.h"

namespace game {

using engine::Object;
using engine::Vec4;

namespace {

// The present, owned records, highest rarity first, equal rarities in authored order.
template <typename Record>
std::vector<const Record*> OwnedByRarity(const std::vector<const Record*>& records,
                                         const SkinUnlockSystem& registry) {
    std::vector<const Record*> kept;
    for (const Record* r : records) {
        if (r && registry.IsSkinUnlocked(r->skinID)) kept.push_back(r);
    }
    // The stable sort keeps authored order among equals: Rare A, Epic B, Rare C comes out as B, A,
    // C. The comparison must stay strict, since >= would break the ordering the sort requires.
    std::stable_sort(kept.begin(), kept.end(), [](const Record* a, const Record* b) {
        return static_cast<int>(a->kelangkaan) > static_cast<int>(b->kelangkaan);
    });
    return kept;
}

// Searches owned and unowned records alike and returns the first match, or null when none has the
// id.
template <typename Record>
const Record* FindById(const std::vector<const Record*>& records, const std::string& id) {
    for (const Record* r : records) {
        if (r && r->skinID == id) return r;
    }
    return nullptr;
}

}  // namespace

// Each call clears the cells the one before made, so the tails' list is the one left after start.
// The earlier passes still matter: they set the preview body, their own icons and the stat rows,
// which the tail pass leaves alone.
void SkinSelectorUI::OnStart() {
    setLayangan();
    setBenang();
    setEkor();
}

Vec4 SkinSelectorUI::GetColorByRarity(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return {0x9D / 255.0f, 0x9D / 255.0f, 0x9D / 255.0f, 1.0f};
        case Rarity::Rare: return {0x00 / 255.0f, 0x70 / 255.0f, 0xDD / 255.0f, 1.0f};
        case Rarity::Epic: return {0xA3 / 255.0f, 0x35 / 255.0f, 0xEE / 255.0f, 1.0f};
        case Rarity::Legendary: return {0xFF / 255.0f, 0xD7 / 255.0f, 0x00 / 255.0f, 1.0f};
        case Rarity::Mythic: return {0xFF / 255.0f, 0x00 / 255.0f, 0x3C / 255.0f, 1.0f};
    }
    // Reached only by a value outside the enum, such as one cast from an int.
    return {0.5f, 0.5f, 0.5f, 1.0f};
}

// Rounds before printing because fmt alone would print the exact tie 2.5 as "2", while std::round
// gives 3. With "0.0", 0.25 becomes 2.5 tenths, then 3, then "0.3". Adding 0.0 turns negative zero
// into plain zero, so -0.04 prints "0.0" and not "-0.0". Any format other than "0.0" gives a whole
// number.
std::string SkinSelectorUI::FormatStat(float value, const std::string& format) {
    if (format == "0.0") {
        const double tenths = std::round(static_cast<double>(value) * 10.0);
        return fmt::format("{:.1f}", tenths / 10.0 + 0.0);
    }
    return fmt::format("{:.0f}", std::round(static_cast<double>(value)) + 0.0);
}

void SkinSelectorUI::ClearList() {
    if (Object* list = container.Get()) {
        for (engine::Transform* child : list->transform().Children()) engine::Destroy(&child->object());
    }
}

// Clearing comes first, so the early returns leave an empty list rather than stale cells.
void SkinSelectorUI::GenerateSkinList() {
    ClearList();
    if (allSkins.empty()) {
        engine::Log::Error("allSkins belum di-assign!");
        return;
    }
    if (!SkinUnlockSystem::Instance()) {
        engine::Log::Error("SkinUnlockSystem.Instance masih null!");
        return;
    }
    // Empty slots are only reported here; OwnedByRarity drops them before a cell is made.
    for (const LayanganSkin* r : allSkins) {
        if (!r) engine::Log::Error("Ada skin NULL di allSkins list!");
    }
    // The callback runs on a later tap, so it holds a Ref and checks it instead of capturing a
    // bare this.
    engine::Ref<SkinSelectorUI> self = this;
    FillList(allSkins, [&](SkinItemUI& cell, const LayanganSkin& record) {
        cell.SetupLayangan(record, skinManager.Get(), [self](const LayanganSkin& skin) {
            if (SkinSelectorUI* s = self.Get()) s->OnSkinDipilih(skin);
        });
    });
}

void SkinSelectorUI::GenerateBenangList() {
    ClearList();
    engine::Ref<SkinSelectorUI> self = this;
    FillList(allBenang, [&](SkinItemUI& cell, const BenangSkin& record) {
        cell.SetupBenang(record, skinManager.Get(), [self](const BenangSkin& skin) {
            if (SkinSelectorUI* s = self.Get()) s->OnBenangDipilih(skin);
        });
    });
}

void SkinSelectorUI::GenerateEkorList() {
    ClearList();
    engine::Ref<SkinSelectorUI> self = this;
    FillList(allEkor, [&](SkinItemUI& cell, const EkorSkin& record) {
        cell.SetupEkor(record, skinManager.Get(), [self](const EkorSkin& skin) {
            if (SkinSelectorUI* s = self.Get()) s->OnEkorDipilih(skin);
        });
    });
}

template <typename Record, typename Setup>
void SkinSelectorUI::FillList(const std::vector<const Record*>& records, const Setup& setup) {
    SkinUnlockSystem* registry = SkinUnlockSystem::Instance();
    if (!registry) {
        engine::Log::Error("SkinUnlockSystem.Instance masih null!");
        return;
    }
    Object* list = container.Get();
    if (!list) {
        engine::Log::Error("SkinSelectorUI: no container for the list; nothing is shown");
        return;
    }
    for (const Record* record : OwnedByRarity(records, *registry)) {
        Object& copy = object().scene().Instantiate(skinItemPrefab, &list->transform());
        SkinItemUI* cell = copy.GetComponent<SkinItemUI>();
        if (!cell) {
            engine::Log::Error("SkinSelectorUI: the cell template has no SkinItemUI; {} is left out", record->skinID);
            // The copy already hangs under the list, so leaving it would keep a cell there that
            // was never set up.
            engine::Destroy(&copy);
            continue;
        }
        setup(*cell, *record);
    }
}

// The lookup covers all records, so a selected kite that is not owned still gets its info shown,
// though it has no cell. An id without a record leaves the info side as it was.
void SkinSelectorUI::setLayangan() {
    const std::string id = SkinManager::GetCurrentSkinID();
    const LayanganSkin* selected = FindById(allSkins, id);
    GenerateSkinList();
    if (selected) SetSkinInfoUI(*selected);
    else engine::Log::Warning("SkinSelectorUI: the selected kite \"{}\" is not in the list; no info is shown", id);
}

void SkinSelectorUI::setBenang() {
    const std::string id = SkinManager::GetCurrentBenangID();
    const BenangSkin* selected = FindById(allBenang, id);
    GenerateBenangList();
    if (selected) SetBenangInfoUI(*selected);
    else engine::Log::Warning("SkinSelectorUI: the selected string \"{}\" is not in the list; no info is shown", id);
}

void SkinSelectorUI::setEkor() {
    const std::string id = SkinManager::GetCurrentEkorID();
    const EkorSkin* selected = FindById(allEkor, id);
    GenerateEkorList();
    if (selected) SetEkorInfoUI(*selected);
    else engine::Log::Warning("SkinSelectorUI: the selected tail \"{}\" is not in the list; no info is shown", id);
}

void SkinSelectorUI::OnSkinDipilih(const LayanganSkin& skin) {
    GenerateSkinList();
    SetSkinInfoUI(skin);
}

void SkinSelectorUI::OnBenangDipilih(const BenangSkin& skin) {
    GenerateBenangList();
    SetBenangInfoUI(skin);
}

void SkinSelectorUI::OnEkorDipilih(const EkorSkin& skin) {
    GenerateEkorList();
    SetEkorInfoUI(skin);
}

void SkinSelectorUI::ShowInfo(const std::string& nama, Rarity rarity) {
    if (engine::Label* name = namaSkinText.Get()) name->text = nama;
    if (engine::Label* label = kelangkaanText.Get()) label->text = RarityName(rarity);
    if (engine::Image* badge = kelangkaanBg.Get()) badge->colour = GetColorByRarity(rarity);
}

// Kites and strings share these sliders, so caption and range are set on every call, before the
// animation aims at a value in the new range. The range starts at 0: a 300 m string on the 500
// scale fills 60 percent.
void SkinSelectorUI::StatRow(engine::Slider* slider, engine::Label* caption, engine::Label* valueText,
                             const char* name, float max, float value, const char* format) {
    if (caption) caption->text = name;
    if (slider) {
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(max);
    }
    AnimateStat(slider, valueText, value, format);
}

void SkinSelectorUI::SetSkinInfoUI(const LayanganSkin& skin) {
    ShowInfo(skin.namaSkin, skin.kelangkaan);
    if (engine::Renderer* body = targetRenderer.Get()) body->material().mainTexture = skin.texture;
    if (engine::Image* image = selectedImageLayangan.Get()) image->sprite = skin.icon;
    // A Bali kite hides both tail shapes; for the others isBig picks exactly one.
    const bool bali = skin.defaultIdleMode == IdleMode::Bali;
    if (Object* big = ekorBesar.Get()) big->SetActive(!bali && skin.isBig);
    if (Object* normal = ekorNormal.Get()) normal->SetActive(!bali && !skin.isBig);
    StatRow(speedSlider.Get(), speedLabelText.Get(), speedValueText.Get(), "Speed", 10.0f, skin.speed, "0.0");
    StatRow(healthSlider.Get(), healthLabelText.Get(), healthValueText.Get(), "Health", 400.0f, skin.health, "0");
    StatRow(defenseSlider.Get(), defenseLabelText.Get(), defenseValueText.Get(), "Regen", 40.0f,
            skin.regeneration, "0");
}

// Reuses the kite's three rows under new captions: the speed row shows length, health shows
// sharpness and defense shows durability.
void SkinSelectorUI::SetBenangInfoUI(const BenangSkin& skin) {
    ShowInfo(skin.namaSkin, skin.kelangkaan);
    if (engine::Image* image = selectedImageBenang.Get()) image->sprite = skin.icon;
    StatRow(speedSlider.Get(), speedLabelText.Get(), speedValueText.Get(), "Length", 500.0f, skin.maxLength, "0");
    StatRow(healthSlider.Get(), healthLabelText.Get(), healthValueText.Get(), "Sharpness", 10.0f, skin.sharpness,
            "0.0");
    StatRow(defenseSlider.Get(), defenseLabelText.Get(), defenseValueText.Get(), "Durability", 10.0f,
            skin.durability, "0.0");
}

void SkinSelectorUI::SetEkorInfoUI(const EkorSkin& skin) {
    ShowInfo(skin.namaSkin, skin.kelangkaan);
    if (engine::Image* image = selectedImageEkor.Get()) image->sprite = skin.icon;
    // All five lines get the material, hidden ones included, so a later kite with the other tail
    // shape already wears the chosen tail.
    for (const auto& line : {ekorLine, ekorB1Line, ekorB2Line, ekorB3Line, ekorB4Line}) {
        if (engine::LineRenderer* renderer = line.Get()) renderer->SetSharedMaterial(skin.material);
    }
}

void SkinSelectorUI::AnimateStat(engine::Slider* slider, engine::Label* valueText, float targetValue,
                                 const std::string& format) {
    if (slider) {
        // Without this, a quick second tap would leave two tweens driving one slider towards
        // different values.
        engine::Tweens::Kill(slider);
        engine::Tweens::SliderValue(*slider, targetValue, kStatSeconds).SetEase(engine::Ease::OutQuad);
    }
    if (valueText) {
        engine::Tweens::Kill(valueText);
        engine::Ref<engine::Label> label = valueText;
        // The label counts up from 0 whatever it showed before. OutQuad is fast at first: halfway
        // through, a target of 8 is at 75 percent and prints "6.0". The lambda copies format
        // because the string made from StatRow's argument is gone once this call returns.
        engine::Tweens::Value(
            0.0f, targetValue, kStatSeconds,
            [label, format](float v) {
                if (engine::Label* l = label.Get()) l->text = FormatStat(v, format);
            },
            valueText)
            .SetEase(engine::Ease::OutQuad);
    }
}

}  // namespace game
