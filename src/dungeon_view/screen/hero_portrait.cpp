/*
 * Fills in the current hero's picture and damage card, looking both up by the hero's class on
 * every call.
 */
#include "dungeon_view/screen/hero_portrait.h"

#include "core/player_data.h"
#include "heroes/hero_stats.h"
#include "heroes/talents.h"
#include "shell/details.h"

namespace ViewDungeon {
namespace {

/// Mirrors the overseas variant of a portrait.
void SetPos(const Node& picture) { picture.SetScale({picture.SpritePath().ends_with("_en") ? -1.f : 1.f, 1}); }

}  // namespace

void ShowHeroPortrait(const Node& picture) {
    // The sprite must be set first, because the mirroring is decided by the path of the picture
    // now shown.
    SetPos(picture.SetSprite(ViewManager::HeroHeadPath(DataManager::CurHero().HeroClass)));
}

void ShowHeroDamage(const Node& card) {
    ViewManager::Set_dmg_card(card, TalentManager::GetDmgType(DataManager::CurHero().HeroClass),
                              DataManager::Get_hero_eletag());
}

}  // namespace ViewDungeon
