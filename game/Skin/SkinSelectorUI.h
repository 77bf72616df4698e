#pragma once
// The equipment screen's skin menu: one list area filled with the owned
// skins of one kind (kites, strings or tails), highest rarity first, and an
// info side showing the chosen skin's name, rarity, three animated stat
// rows, the equipped icons and the 3D preview kite wearing the kite's
// texture, tail shape and tail material. A tap on a cell stores that skin as
// the selection (through SkinManager) and shows it. Sits on an object active
// from scene load so its start fills every kind once; reads "UnlockedSkins"
// through the registry and the selection keys through SkinManager.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Skin/SkinRecords.h"

namespace game {

class SkinManager;

class SkinSelectorUI : public engine::Component {
public:
    engine::Ref<engine::Object> container;  // the cells' parent, one for all kinds
    engine::Template skinItemPrefab;        // the cell template, with a SkinItemUI
    // The records in authored order; they must outlive the screen (the shared
    // catalogue's). A null entry is an empty slot and is left out.
    std::vector<const LayanganSkin*> allSkins;
    std::vector<const EkorSkin*> allEkor;
    std::vector<const BenangSkin*> allBenang;
    engine::Ref<SkinManager> skinManager;   // handed to each cell
    engine::Ref<engine::Label> namaSkinText;
    engine::Ref<engine::Label> kelangkaanText;
    engine::Ref<engine::Image> kelangkaanBg;
    engine::Ref<engine::Image> selectedImageLayangan;
    engine::Ref<engine::Image> selectedImageEkor;
    engine::Ref<engine::Image> selectedImageBenang;
    engine::Ref<engine::Slider> speedSlider;
    engine::Ref<engine::Label> speedLabelText, speedValueText;
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Label> healthLabelText, healthValueText;
    engine::Ref<engine::Slider> defenseSlider;
    engine::Ref<engine::Label> defenseLabelText, defenseValueText;
    engine::Ref<engine::Renderer> targetRenderer;  // the preview kite's body
    engine::Ref<engine::LineRenderer> ekorLine;    // the preview's normal tail
    engine::Ref<engine::LineRenderer> ekorB1Line, ekorB2Line, ekorB3Line, ekorB4Line;  // its big tail
    engine::Ref<engine::Object> ekorBesar;
    engine::Ref<engine::Object> ekorNormal;

    static constexpr float kStatSeconds = 0.4f;  // seconds a stat row takes to reach its value

    void GenerateSkinList();
    void GenerateBenangList();
    void GenerateEkorList();
    void setLayangan();
    void setBenang();
    void setEkor();
    void OnSkinDipilih(const LayanganSkin& skin);
    void OnBenangDipilih(const BenangSkin& skin);
    void OnEkorDipilih(const EkorSkin& skin);
    void SetSkinInfoUI(const LayanganSkin& skin);
    void SetBenangInfoUI(const BenangSkin& skin);
    void SetEkorInfoUI(const EkorSkin& skin);
    static engine::Vec4 GetColorByRarity(Rarity rarity);
    // format "0.0": one decimal place; "0": a whole number.
    void AnimateStat(engine::Slider* slider, engine::Label* valueText, float targetValue,
                     const std::string& format);

    // A number as the stat rows print it, rounded half away from zero.
    static std::string FormatStat(float value, const std::string& format);

private:
    void ClearList();
    // Copies the cell template once per owned record, highest rarity first, and sets each up.
    template <typename Record, typename Setup>
    void FillList(const std::vector<const Record*>& records, const Setup& setup);
    void ShowInfo(const std::string& nama, Rarity rarity);
    void StatRow(engine::Slider* slider, engine::Label* caption, engine::Label* valueText, const char* name,
                 float max, float value, const char* format);

    // Lifecycle
    void OnStart() override;
};

}  // namespace game
