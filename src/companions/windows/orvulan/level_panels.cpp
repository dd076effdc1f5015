// What her level has brought: the status, the blessings, the road and the level-up panel.
#include <algorithm>
#include <limits>
#include <string>

#include "companions/companion_gates.h"
#include "companions/windows/orvulan/parts.h"
#include "core/language.h"
#include "dungeon/blessings.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/widgets/layout_group.h"
#include "shell/prices.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

using OrvulanManager::Data;

constexpr float kRoadStep = 80;
constexpr float kRoadStepSeconds = 0.1f;
constexpr Vec2 kTightRow{403.4f, 50};
constexpr Vec2 kRoomyRow{403.4f, 80};
constexpr char kGap[] = "   ";

// Ties a bonus to its node in the status panel, its label key in the level-up panel and its field
// in Data. The member pointer lets one table read the stored record and the fresh one alike.
struct Bonus {
    const char* node;
    const char* label;
    double Data::*value;
};
/// In the order of the level-up panel.
constexpr Bonus kBonuses[] = {{"VIT", "info_232", &Data::VITBonus},
                              {"SPI", "info_233", &Data::SPIBonus},
                              {"DEX", "info_234", &Data::DEXBonus},
                              {"LUC", "info_235", &Data::LUCBonus},
                              {"HEL", "info_236", &Data::HELBonus}};

int CatLevel() { return ToInt(OrvulanManager::data().Level); }

// Each entry holds a gray card for a locked blessing and a yellow one for an open blessing; one is
// hidden and the other filled. A blessing that unlocks at level 5 is already open at level 5.
void PresentBlessing(const Node& entry, const Ref<Bless>& bless) {
    const std::string& id = bless->ID;
    const int unlock_level = BlessManager::GetUnlockLvl(id);
    const bool open = unlock_level <= CatLevel();
    entry.Find(open ? "gray" : "yellow").Hide();
    const Node card = entry.Find(open ? "yellow" : "gray").Show();
    card.Find("Title").SetText(BlessManager::GetName(id));
    card.Find("des").SetText(BlessManager::GetDes(id));
    card.Find("icon/img").SetSprite("BlessIcon/" + id);
    if (open) {
        // The largest int means that there is no last level, so the upper end of the range is left
        // blank.
        const int last = BlessManager::GetMaxEmergeLvl(id);
        card.Find("lvl").SetText(Format(Language::Get("info_178"), BlessManager::GetMinEmergeLvl(id),
                                        last == std::numeric_limits<int>::max() ? "" : std::to_string(last)));
    } else {
        card.Find("unlock/lvl/num").SetText(ViewManager::Color_string(std::to_string(unlock_level)));
    }
}

// The row's own text carries the label and the old value, its first child the new value.
void ShowGain(const Node& row, const std::string& label, double before, double after) {
    row.SetText(label + NumberText(before));
    row.Child(0).SetText(NumberText(after));
}

// Expects the record as it is after the level-up and works the old values out backwards. The order
// of the children is fixed: 0 is energy, 1 to 5 are the bonuses, 6 is sanity and 7 is the level.
void PresentGains(const Node& rows, const Data& cat) {
    using OrvulanManager::MaxEnergyAt;
    int row = 0;
    ShowGain(rows.Child(row++), Language::Get("energy") + kGap, MaxEnergyAt(cat.Level - 1), MaxEnergyAt(cat.Level));
    for (const Bonus& bonus : kBonuses) {
        const double value = cat.*bonus.value;
        ShowGain(rows.Child(row++), Language::Get(bonus.label) + kGap, value - OrvulanManager::kBonusPerLevel, value);
    }
    const int sanity = DataManager::StartedSanAt(cat.Level);
    const int sanity_before = DataManager::StartedSanAt(cat.Level - 1);
    // Hidden when this level has not raised the starting sanity. The index moves on all the same,
    // so the level still lands on child 7.
    ShowGain(rows.Child(row++).SetActive(sanity > sanity_before), Language::Get("info_237"), sanity_before, sanity);
    ShowGain(rows.Child(row), Language::Get("info_238"), cat.Level - 1, cat.Level);
}

void SetCell(const Node& grid, Vec2 cell) {
    // The settings are copied, changed and handed back whole, so everything but the cell size
    // stays as it was.
    LayoutGroup& group = grid.Get<LayoutGroup>();
    LayoutGroup::Settings settings = group.settings();
    settings.cell = cell;
    group.Configure(settings);
}

}  // namespace

void ShowCatStatus() {
    const Node panel = PopOpen(OrvulanWindow().Find("Status"));
    panel.Find("Title/lvl/num").SetText(NumberText(CatLevel()));
    const Node content = panel.Find("Content");
    for (const Bonus& bonus : kBonuses)
        content.Find("BasicStatus")
            .Find(bonus.node)
            .Find("Num")
            .SetText("+" + NumberText(OrvulanManager::data().*bonus.value));
    content.Find("Gamble/Num/Text").SetText(NumberText(DataManager::GetMaxGambleTime()));
    content.Find("San/Num/Text").SetText(NumberText(DataManager::GetStartedSan()));
    content.Find("Item/Num/Text").SetText(NumberText(DataManager::GetCarryItemNumber()));
}

void ShowCatBlessings() {
    const Node panel = PopOpen(OrvulanWindow().Find("BlessCollectionWin"));
    // The list is sorted by unlock level, so the open ones come first.
    PresentList(panel.Find("ScrollView"), BlessManager::Get_all_bless_list(), PresentBlessing);
}

void Cat_ShowUnlockPanel() {
    const Node panel = PopOpen(OrvulanWindow().Find("UnlockPanel"));
    panel.Find("Title/lvl/num").SetText(ViewManager::Color_string(NumberText(CatLevel())));
    const Node road = ListContent(panel);
    const Node markers = road.Find("LVL");
    // Markers count from 0 and levels from 1, so level 3 lights markers 0, 1 and 2.
    for (const Node& marker : markers.Children()) marker.Find("light").SetActive(CatLevel() > marker.SiblingIndex());

    const auto steps = static_cast<float>(CatLevel() - 1);
    // The line is set back to nothing first, so it grows from the start each time the panel opens.
    road.Find("MidLine/Pro")
        .KillTweens()
        .SetSizeDelta({})
        .TweenSizeDelta({0, steps * kRoadStep}, steps * kRoadStepSeconds);
    const float view = road.Parent().Size().y;
    // Puts the end of the line in the middle of the view, within the road's ends. At level 10 the
    // line is 720 long, so a view 500 high scrolls to 470. Level 2 would give -170 and stays at 0,
    // as does a road shorter than the view.
    road.SetAnchorY(std::max(0.f, std::min(steps * kRoadStep - view / 2, road.Size().y - view)));
}

// The texts come from `fresh`, but the blessings go by the stored level, so that level must
// already be the new one when this is called.
void RefreshLvPanel(const Data& fresh) {
    const Node panel = OrvulanWindow().Find("LV_up_Panel").Show();
    panel.OnClick([panel] { panel.Hide(); });
    const Node message = panel.Find("bg/LvUPMessage");
    message.Find("Lv_text").SetText(
        Format("{0}    <color=#F99235>{1:N0}</color>", Language::Get("info_231"), fresh.Level));
    PresentGains(message.Find("Property_text"), fresh);

    std::vector<Ref<Bless>> opened = BlessManager::Get_all_bless_list();
    // Keeps the blessings that unlock at exactly this level. The vector is a copy, so the full
    // list is not touched.
    std::erase_if(opened, [](const Ref<Bless>& bless) { return BlessManager::GetUnlockLvl(bless->ID) != CatLevel(); });
    FillList(message.Find("UnlockBuff/Content"), opened, PresentBlessing);
    message.Find("UnlockBuff/Text").SetActive(!opened.empty());
    // With new blessings to show below, the rows shrink from 80 to 50 in height to make room.
    SetCell(message.Find("Property_text"), opened.empty() ? kRoomyRow : kTightRow);
}

}  // namespace ViewHome
