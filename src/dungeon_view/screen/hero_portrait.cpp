#include "dungeon_view/screen/hero_portrait.h"

#include "core/game_data.h"
#include "core/player_data.h"
#include "engine/base/format.h"
#include "heroes/hero_stats.h"
#include "heroes/talents.h"
#include "shell/details.h"

namespace ViewDungeon {

void ShowHeroPortrait(const Node& picture) {
    const int hero_class = DataManager::CurHero().HeroClass;
    const bool overseas_variant = GameManager::flags().IsOverseas && hero_class == 0;
    picture.SetSprite(Format("CA/head/{0}{1}", hero_class, overseas_variant ? "_en" : ""));
    picture.SetScale({overseas_variant ? -1.f : 1.f, 1});
}

void ShowHeroDamage(const Node& card) {
    ViewManager::Set_dmg_card(card, TalentManager::GetDmgType(DataManager::CurHero().HeroClass),
                              DataManager::Get_hero_eletag());
}

}  // namespace ViewDungeon
