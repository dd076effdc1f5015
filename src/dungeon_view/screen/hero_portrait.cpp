#include "dungeon_view/screen/hero_portrait.h"

#include "core/player_data.h"
#include "heroes/hero_stats.h"
#include "heroes/talents.h"
#include "shell/details.h"

namespace ViewDungeon {

void ShowHeroPortrait(const Node& picture) {
    const std::string head = ViewManager::HeroHeadPath(DataManager::CurHero().HeroClass);
    picture.SetSprite(head).SetScale({head.ends_with("_en") ? -1.f : 1.f, 1});
}

void ShowHeroDamage(const Node& card) {
    ViewManager::Set_dmg_card(card, TalentManager::GetDmgType(DataManager::CurHero().HeroClass),
                              DataManager::Get_hero_eletag());
}

}  // namespace ViewDungeon
