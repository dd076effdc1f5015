/*
 * Fills the window with the current hero's attributes and stats, and builds the paths and number
 * texts that go with them. ShowHeroDetailStatus drives it and serves two layouts: in a dungeon the
 * stats sit in a list and share a swipe area with the attributes, while elsewhere the window also
 * has a title and a figure. The rows are found by the names of the enum values, so the layout and
 * the enums have to agree.
 */
#include <string>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/hero_stats.h"
#include "heroes/power_index.h"
#include "heroes/talents.h"
#include "shell/details.h"
#include "shell/window_parts.h"

namespace ViewManager {
namespace {

constexpr int kNameSize = 60;
constexpr StatType kStats[] = {StatType::Max_HP, StatType::Max_MP, StatType::P_ATK, StatType::M_ATK, StatType::P_DEF,
                               StatType::M_DEF,  StatType::SPE,    StatType::DOG_R, StatType::CRI,   StatType::CRI_R};

void ShowTitle(const Node& window) {
    const int hero_class = DataManager::CurHero().HeroClass;
    window.Find("Title/name").SetText(TalentManager::GetNameForHeroClass(hero_class, kNameSize));
    window.Find("Title/dmg/icon").SetSprite(DamageIconPath(TalentManager::GetDmgType(hero_class)));
    window.Find("ca").SetSprite(HeroFigurePath(hero_class));
    window.Find("Title/powerIndex")
        .SetText(Language::Get("power_index") + ":" + NumberText(DataManager::GetTotalPowerIndex(false)));
}

Node FillRow(const Node& row, const std::string& name_key, const std::string& value) {
    row.Find("name").SetText(Language::Get(name_key));
    row.Find("num").SetText(value);
    return row;
}

void ShowStats(const Node& rows, bool in_dungeon) {
    for (const StatType stat : kStats) {
        // One name serves twice: Max_HP fills the row "Max_HP" and takes its label from
        // "sta_Max_HP". Renaming an enum value therefore means changing the layout and the
        // language keys too.
        const std::string key(EnumName(stat));
        FillRow(rows.Find(key), "sta_" + key, StatText(stat, DataManager::GetStatusNumTotal(stat, in_dungeon)));
    }
    // The shield has a total of its own instead of a StatType in kStats, so its row is filled
    // apart from the loop. Its row and its language key differ in case.
    FillRow(rows.Find("SHE"), "sta_She", NumberText(DataManager::GetTotalSheild(in_dungeon))).OnClick([] {
        PopUpInfo(Language::Get("sta_She"), Language::Get("info_1") + "\n\n" + Language::Get("info_1_1"));
    });
}

// Class 0 has a second picture for overseas: "0_en" there, "0" elsewhere. Other classes use the
// bare number.
std::string PictureName(int hero_class) {
    return NumberText(hero_class) + (hero_class == 0 && GameManager::flags().IsOverseas ? "_en" : "");
}

}  // namespace

std::string HeroFigurePath(int hero_class) { return "CA/CA_" + PictureName(hero_class); }

std::string HeroHeadPath(int hero_class) { return "CA/head/" + PictureName(hero_class); }

// The value is printed as it is, not multiplied by 100: a DOG_R of 5 reads "5.00%". CRI gets the
// two decimals but no percent sign.
std::string StatText(StatType stat, double value) {
    if (stat == StatType::DOG_R || stat == StatType::CRI_R) return Format("{0:F2}%", value);
    return stat == StatType::CRI ? Format("{0:F2}", value) : NumberText(value);
}

void ShowHeroAttributes(const Node& rows, bool in_dungeon) {
    for (const AttrType attr : kAttrTypes) {
        const double total = DataManager::GetHeroAtt(attr, in_dungeon);
        const double from_equipment = DataManager::GetEquipBonusAtt(attr, in_dungeon);
        rows.Find(EnumName(attr)).Find("num").SetText(Format("{0}(+{1})", total, from_equipment));
    }
}

void ShowHeroDetailStatus(const Node& window, bool in_dungeon) {
    // Drops the click handlers the button had, so a caller that wants one must add it after this
    // call.
    window.Show().TryFind("BackBtn").ClearClicks();
    if (!in_dungeon) ShowTitle(window);
    const Node attributes = window.Find("dataPanel1");
    const Node stats = window.Find("dataPanel2");
    ShowHeroAttributes(attributes, in_dungeon);
    // In a dungeon the rows are children of the list's content, not of the panel itself.
    ShowStats(in_dungeon ? ListContent(stats) : stats, in_dungeon);
    if (in_dungeon) SwipeBetween(window.Find("SlideArea"), attributes, stats);
}

}  // namespace ViewManager
