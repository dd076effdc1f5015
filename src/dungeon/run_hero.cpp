/*
 * Derives the run hero's statistics, buffs and skills from the home hero, the gear worn in the
 * run, blessings and dream items. `UpdateHeroStatus` is the centre: it recomputes the figures,
 * rebuilds the buff list from nothing and, at the start of a run, applies the starting items and
 * fills the pools. Whatever changes the worn gear has to call it afterwards, as
 * `WearEquipInDungeon` does. The skill list is built separately by `RefreshSkill`.
 */
#include "dungeon/run_hero.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "battle/skill_catalogue.h"
#include "companions/orvulan.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/dream_items.h"
#include "dungeon/movement.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/state.h"
#include "heroes/equip_slots.h"
#include "heroes/hero_stats.h"
#include "heroes/talents.h"
#include "items/inventory.h"

namespace DungeonManager {
namespace {

constexpr int kLastsForever = -1;
constexpr double kStartingItemPoints = 50;
constexpr double kStartingItemStack = 10;

/// A passive skill that works as a buff, worth `base` and so much more for each level.
struct SkillBuff {
    SkillType skill;
    const char* name;
    BuffType type;
    double base;
    double per_level;
};

// A DefMaster skill of level 3 gives 0.16 + 3 * 0.04 = 0.28.
constexpr std::array<SkillBuff, 2> kSkillBuffs = {{
    {SkillType::Skill_AOE, "buff_name_0", BuffType::AOE, 0.04, 0.01},
    {SkillType::Skill_DefMaster, "buff_name_1", BuffType::DefMaster, 0.16, 0.04},
}};

// `blessing` serves twice: as the id that the hero is checked for and as the language key of the
// buff's name.
struct BlessingBuff {
    const char* blessing;
    BuffType type;
    double value;
    double chance;
};

constexpr std::array<BlessingBuff, 4> kBlessingBuffs = {{
    {"Bless_AOESlash", BuffType::AOE, 0.3, 100},
    {"Bless_AOESlash2", BuffType::AOE, 0.5, 100},
    {"Bless_ComboHit", BuffType::ComboHit, 0, 100},
    {"Bless_StunHit", BuffType::StunATK, 1, 30},
}};

struct StartingItem {
    std::string_view id;
    void (*apply)(Data& run);
};

// The items that give stacks append to the bag directly instead of going through `AddItem`, so an
// id may then be held by two stacks.
constexpr std::array<StartingItem, 10> kStartingItems = {{
    {"Item_DU_19", [](Data& run) { run.D_HEL += kStartingItemPoints; }},
    {"Item_DU_20", [](Data& run) { run.D_VIT += kStartingItemPoints; }},
    {"Item_DU_21", [](Data& run) { run.D_SPI += kStartingItemPoints; }},
    {"Item_DU_22", [](Data& run) { run.D_DEX += kStartingItemPoints; }},
    {"Item_DU_23", [](Data& run) { run.D_LUC += kStartingItemPoints; }},
    {"Item_DU_24", [](Data& run) { run.D_san += kStartingItemPoints; }},
    {"Item_DU_25", [](Data&) { DreamItemManager::GrantRandomDreamItem(); }},
    {"Item_DU_26", [](Data& run) { run.D_items.push_back(MakeItem("Item_BA_28", kStartingItemStack)); }},
    {"Item_DU_27", [](Data& run) { run.D_items.push_back(MakeItem("Item_DU_7", kStartingItemStack)); }},
    {kSureFleeItem, [](Data& run) { run.D_run_R = kSureFleeChance; }},
}};

double Status(StatType stat) { return DataManager::GetStatusNumTotal(stat, true); }

/// What a pool's maximum gains, its content gains too; a lower maximum only cuts off the excess.
void ResizePool(double& content, double& maximum, double new_maximum) {
    // Compares with the old maximum, so it must come before the assignment. With 30 of 100, a new
    // maximum of 120 gives 50 of 120, while a new maximum of 20 gives 20 of 20.
    if (new_maximum > maximum) content += new_maximum - maximum;
    maximum = new_maximum;
    content = std::min(content, maximum);
}

void RecomputeStatistics(HeroInDungeon& hero) {
    const int hero_class = DataManager::CurHero().HeroClass;
    hero.Name = TalentManager::GetNameForHeroClass(hero_class, 0);
    hero.DmgType = TalentManager::GetDmgType(hero_class);
    hero.P_ATK = Status(StatType::P_ATK);
    hero.M_ATK = Status(StatType::M_ATK);
    hero.P_DEF = Status(StatType::P_DEF);
    hero.M_DEF = Status(StatType::M_DEF);
    // The shield has no content to preserve, unlike health and mana: both its current value and
    // its maximum are set anew.
    hero.SHE = hero.H_maxShe = DataManager::GetTotalSheild(true);
    hero.SPE = Status(StatType::SPE);
    hero.DOG_R = Status(StatType::DOG_R);
    hero.CRI = Status(StatType::CRI);
    hero.CRI_R = Status(StatType::CRI_R);
    hero.ele_tag = Get_hero_eletag();
    ResizePool(hero.HP, hero.H_maxHp, Status(StatType::Max_HP));
    ResizePool(hero.MP, hero.H_maxMp, Status(StatType::Max_MP));
}

// The returned buff is the one in the list, so the caller can still set further fields such as
// `chance`.
Buff& AddLastingBuff(HeroInDungeon& hero, const char* name_key, BuffType type, double value) {
    Buff& buff = *hero.buffList.emplace_back(New<Buff>(Language::Get(name_key), type, kLastsForever));
    buff.num = value;
    return buff;
}

/// The buffs of gear and dream items are shared with their owners, not copied.
void RebuildBuffs(HeroInDungeon& hero) {
    const auto share = [&hero](const std::vector<Ref<Buff>>& buffs) {
        hero.buffList.insert(hero.buffList.end(), buffs.begin(), buffs.end());
    };
    // Without this, every recomputation would add the same buffs once more. Buffs that came from
    // elsewhere are lost here too.
    hero.buffList.clear();
    for (const Ref<Equipment>& piece : data().D_equipOnBody) {
        if (piece) share(piece->E_BuffList);
    }
    for (const SkillBuff& source : kSkillBuffs) {
        const Ref<Skill> skill = DataManager::GetCurHeroSkill(source.skill);
        if (skill) AddLastingBuff(hero, source.name, source.type, source.base + source.per_level * skill->level);
    }
    // Each blessing is checked by itself, so a hero with both AOE blessings gets two AOE buffs.
    for (const BlessingBuff& source : kBlessingBuffs) {
        if (hero.CheckBless(source.blessing) == 0) continue;
        AddLastingBuff(hero, source.blessing, source.type, source.value).chance = source.chance;
    }
    for (const Ref<DreamItem>& item : data().D_DreamItems) share(item->buffs);
}

}  // namespace

void UpdateHeroStatus(bool init) {
    HeroInDungeon& hero = *data().hero;
    RecomputeStatistics(hero);
    RebuildBuffs(hero);
    if (init) {
        // A copy, since some starting items add stacks.
        const std::vector<Ref<Item>> carried = data().D_items;
        for (const Ref<Item>& item : carried) ApplyInitBuffItem(item->id);
        // The pools were only resized above, which keeps missing health missing; a run starts with
        // both full.
        hero.HP = hero.H_maxHp;
        hero.MP = hero.H_maxMp;
    }
    // This happens on each call, not just at the start of a run. Empty places are null.
    for (const Ref<HeroInDungeon>& doll : data().dollsOnBat) {
        if (doll) doll->BlessList.clear();
    }
}

void ApplyInitBuffItem(const std::string& id) {
    const auto item = std::ranges::find(kStartingItems, id, &StartingItem::id);
    if (item != kStartingItems.end()) item->apply(data());
}

void RefreshSkill() {
    std::vector<Ref<Skill>>& skills = data().hero->skillList;
    // The run's list starts over with the defence skill at the front, and the next line relies on
    // that place. Skills learned earlier in the run are dropped.
    skills = {SkillManager::GetSkillByID("Skill_Defence")};
    if (DataManager::GetCurHeroSkill(SkillType::Skill_DefMaster)) skills.front()->coolDownTime = 0;
    // Copies keep the run's changes, such as a level raised by a scroll, away from the home hero's
    // skills.
    for (const Ref<Skill>& learned : DataManager::CurHero().skillList) skills.push_back(learned->Copy());
}

ElementTag Get_hero_eletag() {
    // The first slot holds the weapon; with none worn the element is `None`.
    const Ref<Equipment>& weapon = data().D_equipOnBody.front();
    return weapon ? weapon->E_tag : ElementTag::None;
}

double GetExpNeedLvlUp() {
    const double level = data().hero->H_Lvl;
    // `level` is a double, so the truncation makes the step of five levels: level 12 needs 2 * 50
    // + 12 * 30 = 460.
    return std::trunc(level / 5) * 50 + level * 30;
}

}  // namespace DungeonManager

namespace GameManager {

void WearEquipInDungeon(Ref<Equipment> piece, int slot) {
    DungeonManager::Data& run = DungeonManager::data();
    if (!IsSlotOpen(slot)) return ViewManager::PopUpMessage(Language::Get("no_dual"));
    // Only taking a piece off needs a free slot. In a swap the new piece leaves the bag as the old
    // one enters it, so a full bag is no obstacle.
    if (!piece && run.D_equipOnBody[slot] && DungeonManager::FreeBagSlots() <= 0) {
        return ViewManager::PopUpMessage(Language::Get("bag_full"));
    }
    // The old piece enters the bag before `piece` is erased from it. In this order, wearing a
    // piece again in its own slot leaves no second entry in the bag. `piece` is held by value and
    // so survives the erase.
    if (const Ref<Equipment> worn = std::exchange(run.D_equipOnBody[slot], piece)) run.D_equips.push_back(worn);
    std::erase(run.D_equips, piece);
    DungeonManager::UpdateHeroStatus();
    Port<DungeonPageView>().RefreshDungeonStatus();
}

bool ToggleSettingInDungeon(SettingType type) {
    const int state = DataManager::IsSettingOn(type) ? 0 : 1;
    auto& mirrored = DataManager::data().Setting;
    // The new state goes to the mirrored list and to the saved pairs. A type beyond the end of the
    // list is only saved.
    if (const auto index = static_cast<size_t>(type); index < mirrored.size()) mirrored[index] = state;
    DataManager::Zr_SaveInt_InOtherKeyValueSavePairs(type, state);
    return state == 1;
}

}  // namespace GameManager
