/*
 * Fills the status window from two sources: the run hero gives level, bars and buffs, while class,
 * power and element come from DataManager and TalentManager. The window leads to Equip_change and
 * back: a tap on a worn slot hides it, and the way back calls ShowHeroStatusInDungeon again, which
 * redraws all of it with the same `on_back`.
 */
#include "dungeon_view/panels/bag/hero_status.h"

#include <string>
#include <vector>

#include "core/language.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "dungeon/run.h"
#include "dungeon_view/panels/bag/equip_change.h"
#include "dungeon_view/screen/buff_displays.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/hero_stats.h"
#include "heroes/power_index.h"
#include "heroes/talents.h"
#include "items/inventory.h"
#include "items/windows/equip_lists.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr int kNameSize = 30;

void ShowIdentity(const Node& frame, const HeroInDungeon& hero) {
    const int hero_class = DataManager::CurHero().HeroClass;
    const Node portrait = frame.Find("head/ca");
    // The portrait is the icon of an item whose id ends in the class: class 3 gives
    // "MemoryClip_3".
    portrait.SetSprite(ViewManager::ItemIconPath(ItemOf("MemoryClip_" + NumberText(hero_class), 1)));
    portrait.Find("name").SetText(TalentManager::GetNameForHeroClass(hero_class, kNameSize));
    portrait.Find("career").SetSprite("DmgType/car_" + NumberText(TalentManager::GetCareerType(hero_class)));
    portrait.Find("power").SetText(
        Format("{0}:{1}", Language::Get("power_index"), DataManager::GetTotalPowerIndex(true)));
    frame.Find("slvl/num")
        .SetText(Format("{0}/{1}", ViewManager::Color_string(NumberText(hero.H_Lvl)),
                        DataManager::GetMaxHeroLvlInDungeon()));
    ViewManager::Set_dmg_card(frame.Find("dmg"), TalentManager::GetDmgType(hero_class), DataManager::Get_hero_eletag());
}

void ShowBar(const Node& bar, double value, double most) {
    // 45 of 60 fills 0.75 of the bar; a maximum of 0 gives an empty bar instead of a division by
    // zero.
    SetBar(bar, most > 0 ? value / most : 0);
    // Shown without decimals, so 45.4 of 60 reads "45/60".
    bar.TryFind("Text").SetText(Format("{0:F0}/{1:F0}", value, most));
}

void ShowWornPieces(const Node& page, const Action& on_back) {
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        ShowWornSlot(page.Find("EquipPanel/Blocks").Child(slot), slot, DungeonManager::data().D_equipOnBody[slot], [=] {
            page.Hide();
            // The caller's `on_back` is wrapped and not run: it waits until the status page itself
            // is left by its back button.
            Equip_change(slot, [on_back] { ShowHeroStatusInDungeon(on_back); });
        });
    }
}

}  // namespace

void ShowHeroStatusInDungeon(const Action& on_back) {
    // A run hero must exist before this is called.
    const HeroInDungeon& hero = *DungeonManager::data().hero;
    const Node page = FindWindow("HeroStatus").Show();
    ShowIdentity(page.Find("Frame"), hero);
    ShowBar(page.Find("Frame/Bars/HP"), hero.HP, hero.H_maxHp);
    ShowBar(page.Find("Frame/Bars/SHE"), hero.SHE, hero.H_maxShe);
    ShowBar(page.Find("Frame/Bars/MP"), hero.MP, hero.H_maxMp);
    ListBuffs(page.Find("BuffView"), hero, FullBuffLine);
    ViewManager::ShowHeroDetailStatus(page.Find("Frame/HeroDetail"), true);
    ShowWornPieces(page, on_back);
    page.Find("BackBtn").OnClick([page, on_back] {
        Run(on_back);
        page.Hide();
    });
}

}  // namespace ViewDungeon
