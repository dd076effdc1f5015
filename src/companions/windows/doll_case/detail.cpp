// One doll's page, from which it is raised.
#include "companions/doll_fighter.h"
#include "companions/doll_growth.h"
#include "companions/dolls.h"
#include "companions/windows/doll_cards.h"
#include "companions/windows/doll_case/pages.h"
#include "companions/windows/doll_status.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "items/inventory.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

// Height of the skill block while it rests below the level block; ShowSkillPreview lifts it to 0.
constexpr float kSkillRestY = -273.49f;

// Fills both pairs of numbers but shows only the one that matches the doll's damage type.
void ShowFightingNumbers(const Ref<Doll>& doll, const Node& title) {
    const Ref<HeroInDungeon> fighter = DollManager::DollinDungeon(doll);
    const auto show_pair = [&](const char* name, DamageType type, double attack, double defence) {
        const Node pair = title.Find(name).SetActive(DollManager::Get_dmg_type(doll->ID) == type);
        pair.Find("ATK/Num").SetText(NumberText(attack));
        pair.Find("DEF/Num").SetText(NumberText(defence));
    };
    title.Find("HP/Num").SetText(NumberText(fighter->H_maxHp));
    show_pair("data1", DamageType::Physical, fighter->P_ATK, fighter->P_DEF);
    show_pair("data2", DamageType::Magical, fighter->M_ATK, fighter->M_DEF);
}

// Going back runs Doll_detail, which shows the page hidden here and draws it afresh.
void OpenStatus(const Ref<Doll>& doll) {
    DollCasePart("Detail").Hide();
    const Node sheet = DollCasePart("status");
    Doll_status(doll, sheet);
    sheet.Find("BackBtn").OnClick([doll, sheet] {
        sheet.Hide();
        Doll_detail(doll);
    });
}

void PresentLevelBlock(const Ref<Doll>& doll, const Node& block) {
    block.Find("lvl").SetText(ViewManager::Color_string(NumberText(doll->lvl)));
    // The text key is the ID with a suffix, so "Doll_7" looks up "Doll_7_1".
    block.Find("bg/character").SetTextKey(doll->ID + "_1");
    block.Find("starBtn").OnClick([doll] { Doll_star_up_panel(doll); });
    block.Find("lvlBtn").OnClick([doll] { Doll_lvl_up_panel(doll); });
    block.Find("favourBtn").OnClick([doll] { Doll_favour(doll); });
    block.Find("favourBtn/percentage").SetText(FavourText(*doll));
}

/// The skill moves up into the level block's place, to stand above its next level.
void ShowSkillPreview(const Node& page, bool shown) {
    page.Find("skill_preview").SetActive(shown);
    const Node block = page.Find("lvl_info");
    block.Find("skill").SetAnchoredPosition({0, shown ? 0 : kSkillRestY});
    for (const char* part : {"bg", "lvl", "lvlBtn", "skill/nextlvl"}) block.Find(part).SetActive(!shown);
}

// The star count limits the skill. At skill level 2 with 3 stars the button is available and the
// condition reads (3/3); at level 3 with 3 stars it reads (3/4) and the button is shown as
// unavailable until the next star.
void ShowSkillPrice(const Doll& doll, const Node& button) {
    const bool can_grow = doll.skill_lvl < DollManager::kTopSkillLevel;
    for (const char* part : {"con", "cost", "stone"}) button.Find(part).SetActive(can_grow);
    button.SetText(can_grow ? Language::Get("doll_skill_up") : "MAX");
    ShowAvailable(button, doll.skill_lvl < doll.star, "green");
    // At the top level the price nodes are hidden, so no cost is asked for a level that does not
    // exist.
    if (!can_grow) return;

    const double coins = DollManager::Get_skill_lvl_cost(doll.skill_lvl);
    const double gems = DollManager::SkillLvlupStoneCost(doll);
    ShowAffordable(button.Find("cost/num").SetText(NumberText(coins)), DataManager::GetCoinNum() >= coins);
    ShowAffordable(button.Find("stone/Text").SetText(Format("{0:N0}", gems)), DataManager::GetGemNum() >= gems);
    button.Find("con").SetText(Language::Get("info_193") + Format("({0:N0}/{1:N0})", doll.star, doll.skill_lvl + 1));
}

void PresentSkill(const Ref<Doll>& doll, const Node& page) {
    const Node block = page.Find("lvl_info/skill");
    // The helper fills the block first, and its answer then decides whether the block is seen.
    // Without a skill the preview, the price and the handlers are all skipped.
    if (!block.SetActive(Doll_skill_helper(doll, block)).IsActive()) return;
    Doll_skill_preview(doll, page.Find("skill_preview/skill"));
    ShowSkillPrice(*doll, block.Find("lvlBtn"));
    block.Find("lvlBtn").OnClick([doll] {
        // Only a successful purchase redraws. The whole page is drawn again because the level, the
        // price, the preview and the power figure may all have changed.
        if (DollManager::BuySkillLevel(*doll)) Doll_detail(doll);
    });
    block.Find("nextlvl").OnClick([doll, page] {
        if (doll->skill_lvl >= DollManager::kTopSkillLevel) return ViewManager::PopUpMessage(Language::Get("info_142"));
        ShowSkillPreview(page, true);
    });
    page.Find("skill_preview").OnClick([page] { ShowSkillPreview(page, false); });
}

}  // namespace

// Draws the whole page from the doll's present state, so it also serves as the refresh after a
// purchase or when a panel closes. It hides only the shelves; a page such as the status sheet or
// the favour page must hide itself before calling this.
void Doll_detail(const Ref<Doll>& doll) {
    DollCasePart("main").Hide();
    const Node page = DollCasePart("Detail").Show();
    ShowDollPortrait(*doll, page);
    ShowDollTitle(*doll, page.Find("title"));
    ShowFightingNumbers(doll, page.Find("title"));
    page.Find("power").SetText(Language::Get("power_index") + " " + NumberText(DollManager::Get_power_index(*doll)));
    page.Find("statusBtn").OnClick([doll] { OpenStatus(doll); });
    PresentLevelBlock(doll, page.Find("lvl_info"));
    // Folds away a preview left open for an earlier doll or level before the skill is drawn, since
    // PresentSkill may stop early and leave the layout as it finds it.
    ShowSkillPreview(page, false);
    PresentSkill(doll, page);
    page.Find("Bot/onbat").SetTextKey(DataManager::CheakContainDoll(doll->ID) ? "info_197" : "info_196");
}

}  // namespace ViewHome
