#include "dungeon_view/panels/bag/hero_status.h"

#include <string>
#include <vector>

#include "battle/buffs.h"
#include "core/language.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "dungeon/run.h"
#include "dungeon_view/panels/bag/equip_change.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/gfx/sprite.h"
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
constexpr int kEndless = -1;

void ShowIdentity(const Node& frame, const HeroInDungeon& hero) {
    const int hero_class = DataManager::CurHero().HeroClass;
    const Node portrait = frame.Find("head/ca");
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
    SetBar(bar, most > 0 ? value / most : 0);
    bar.TryFind("Text").SetText(Format("{0:F0}/{1:F0}", value, most));
}

void ShowBuffs(const Node& view, const HeroInDungeon& hero) {
    std::vector<Buff> buffs = GameManager::Battle_get_combined_buffs(hero);
    std::erase_if(buffs, [](const Buff& buff) { return !buff.show; });
    view.Find("none").SetActive(buffs.empty());
    FillList(view.Find("Viewport/Content"), buffs, [](const Node& row, const Buff& buff) {
        const std::string rounds = buff.roundsLeft == kEndless ? "NONE" : NumberText(buff.roundsLeft);
        row.SetText(Format("{0:S}, {1:S} {2:S}:{3:D}", buff.name, buff.des, Language::Get("rounds"), rounds));
        if (const Sprite icon = Sprites::TryGet("BuffIcon/" + EnumName(buff.id))) row.Find("blue").SetSprite(icon);
    });
}

void ShowWornPieces(const Node& page, const Action& on_back) {
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        ShowWornSlot(page.Find("EquipPanel/Blocks").Child(slot), slot, DungeonManager::data().D_equipOnBody[slot], [=] {
            page.Hide();
            Equip_change(slot, [on_back] { ShowHeroStatusInDungeon(on_back); });
        });
    }
}

}  // namespace

void ShowHeroStatusInDungeon(const Action& on_back) {
    const HeroInDungeon& hero = *DungeonManager::data().hero;
    const Node page = FindWindow("HeroStatus").Show();
    ShowIdentity(page.Find("Frame"), hero);
    ShowBar(page.Find("Frame/Bars/HP"), hero.HP, hero.H_maxHp);
    ShowBar(page.Find("Frame/Bars/SHE"), hero.SHE, hero.H_maxShe);
    ShowBar(page.Find("Frame/Bars/MP"), hero.MP, hero.H_maxMp);
    ShowBuffs(page.Find("BuffView"), hero);
    ViewManager::ShowHeroDetailStatus(page.Find("Frame/HeroDetail"), true);
    ShowWornPieces(page, on_back);
    page.Find("BackBtn").OnClick([page, on_back] {
        Run(on_back);
        page.Hide();
    });
}

}  // namespace ViewDungeon
