/*
 * Shows the idle battle on the page that IdlePage finds, whether enlarged or in miniature.
 * InitBattleground paints the room, dresses the monsters and the party and then sets the health;
 * RefreshTimeLines, RefreshHp and Animate change those same cards as the battle goes on. The
 * fighters come from the shared battle(), and a fighter's slot there is also the index of its card
 * in the row. Slot 0 of the party is the hero, who is drawn apart from the dolls' cards.
 */
#include "economy/windows/idle_battleground.h"

#include <algorithm>
#include <string>

#include "core/language.h"
#include "core/player_data.h"
#include "core/records/room.h"
#include "dungeon_view/battle/battleground.h"
#include "dungeon_view/battle/fighter_anims.h"
#include "dungeon_view/battle/formation.h"
#include "dungeon_view/screen/doll_cards.h"
#include "dungeon_view/screen/hero_portrait.h"
#include "dungeon_view/screen/moves.h"
#include "dungeon_view/screen/room_view.h"
#include "economy/idle/idle_rules.h"
#include "economy/windows/idle_panel.h"
#include "engine/base/numbers.h"
#include "shell/details.h"
#include "shell/effects/effects.h"
#include "shell/window_parts.h"

namespace {

using GameManager::battle;
using ViewHome::IdlePage;

// A fallen monster's header flinches and vanishes in step with its picture.
constexpr float kFlinchScale = 0.9f;
// The flinch goes there and back, so it takes twice this long.
constexpr float kFlinchSeconds = 0.1f;
constexpr float kVanishSeconds = 0.5f;

Node MonsterRow() { return IdlePage().Find("Battleground/Monsters"); }

Node PartyRow() { return IdlePage().Find("Battleground/Heroes"); }

/// Calls `visit(card, fighter, slot)` for each filled slot from `first` on.
template <class Slots, class Visitor>
void ForEachCard(const Node& row, const Slots& slots, int first, Visitor visit) {
    // Empty slots are passed over but still count, so slot 2 goes with child 2 even when slot 1 is
    // empty.
    for (int slot = first; slot < std::ssize(slots); ++slot)
        if (slots[slot]) visit(row.Child(slot), slots[slot], slot);
}

void InitRoom(const IdleRoom& room) {
    const std::string set = ViewDungeon::RegionArt(room.dream_id);
    Room corridor;
    corridor.tunnelList[0] = 1;
    for (const Node& layer : IdlePage().Find("Background").Children()) {
        // A tween left running would go on changing the layer, so it is stopped before the opacity
        // and scale are put back.
        ViewDungeon::PaintRoomLayer(layer.KillTweens().SetOpacity(1).SetScale(1), set, set + "0");
        ViewDungeon::ShowDoors(layer, corridor);
    }
    IdlePage().Find("Header/Dream").SetTextKey(room.dream_id + "_0");
}

void InitMonsterCard(const Node& card, const HeroInDungeon& monster, double level) {
    if (monster.HP <= 0) return;
    ViewDungeon::DressMonsterSlot(card, monster);
    // Undoes FadeAway, which leaves the header and shadow at opacity 0 and the header at scale 0.
    for (const char* part : {"Header", "Shadow"}) card.Find(part).KillTweens().SetOpacity(1);
    const Node header = card.Find("Header").SetScale(1);
    header.Find("Title/lvl").Show().Find("num").SetText(NumberText(level));
    // The trail starts level with the bar: 30 of 40 health fills both to 0.75.
    for (const char* bar : {"HP", "HP/Trail"}) SetBar(header.Find(bar), monster.HP / monster.H_maxHp);
    SetBar(header.Find("TLine"), 0);
}

void InitMonsters(const IdleRoom& room) {
    const Node row = MonsterRow().Show();
    // Cards from the last room would otherwise stay in slots that are empty now.
    for (const Node& card : row.Children()) card.Hide();
    ArrangeMonsterSlots(row, battle().monstersInBattle, RoomType::MonsterRoom, Staging::Idle);
    ForEachCard(row, battle().monstersInBattle, 0, [&](const Node& card, const Fighter& monster, int slot) {
        InitMonsterCard(card, *monster, room.monster_levels[slot]);
    });
}

void InitParty() {
    const Node row = PartyRow().Show();
    ViewDungeon::ShowHeroPortrait(IdlePage().Find("Status/Head/ca").CompleteTweens());
    row.Find("Charactor/figure").SetSprite(ViewManager::HeroFigurePath(DataManager::CurHero().HeroClass));
    // Slot 0 is the hero, dressed just above, so the dolls start at 1.
    for (int slot = 1; slot < kHeroSlots; ++slot) row.Child(slot).Hide();
    ForEachCard(row, battle().heroesInBattle, 1,
                [](const Node& card, const Fighter& doll, int) { ViewDungeon::DressDollCard(card, doll); });
    ViewDungeon::StepForward(row);
}

/// `offset` is in world units on the full-sized page.
void ShowBlow(const Node& target, Vec2 offset = {}) {
    const Node page = IdlePage();
    // In the miniature the page's scale is 0.25, so an offset of 40 shrinks to 10 and still lands
    // on the same spot of the target.
    ViewManager::PlayEffectIn(page.Find("EffectPanel"), "attack", target.WorldPosition() + offset * page.Scale().x);
}

void FadeAway(const Node& card) {
    const Node header = card.Find("Header").CompleteTweens();
    header.TweenScale(kFlinchScale, kFlinchSeconds).Loops(2, Loop::Yoyo);
    header.TweenScale(0, kVanishSeconds).Delay(2 * kFlinchSeconds);
    for (const Node& part : {header, card.Find("Shadow")})
        part.TweenOpacity(0, kVanishSeconds).Delay(2 * kFlinchSeconds);
    // 0.2 seconds of flinching and 0.5 of vanishing: the card hides at 0.7, and until then
    // ShowsAMonster still counts it.
    card.After(2 * kFlinchSeconds + kVanishSeconds, [card] { card.Hide(); });
}

}  // namespace

void IdleBattleground::InitBattleground(const IdleRoom& room) {
    InitRoom(room);
    InitMonsters(room);
    InitParty();
    RefreshHp();
}

void IdleBattleground::RefreshTimeLines() {
    ForEachCard(PartyRow(), battle().heroesInBattle, 1, [](const Node& card, const Fighter&, int slot) {
        // The bar's fill is the share of kActionTime that has run up: half of it gives 0.5.
        TweenBar(card.Find("TLine"), battle().heroTimeline[slot] / OfflineManager::kActionTime);
    });
    ForEachCard(MonsterRow(), battle().monstersInBattle, 0, [](const Node& card, const Fighter&, int slot) {
        TweenBar(card.Find("Header/TLine"), battle().monsterTimeline[slot] / OfflineManager::kActionTime);
    });
}

void IdleBattleground::Animate(const Fighter& fighter, FighterAnim anim) {
    // Every move but an attack is taken as a blow received.
    const bool struck = anim != FighterAnim::Attack;
    const int party_slot = SlotOf(battle().heroesInBattle, fighter);
    if (party_slot == 0) {
        ViewDungeon::MoveHero(IdlePage(), anim);
        if (struck) ShowBlow(IdlePage().Find("Status/Head"), ViewDungeon::kBlowOnHero);
    } else if (party_slot != kNoSlot) {
        // Jumps the last move to its end, so that two moves do not pull at the card together.
        const Node card = PartyRow().Child(party_slot).CompleteTweens();
        ViewDungeon::MoveDoll(card, anim);
        if (struck) ShowBlow(card);
    } else {
        // A fighter outside the party has to be in a monster slot, or there is no card to pick.
        const Node card = MonsterRow().Child(SlotOf(battle().monstersInBattle, fighter)).CompleteTweens();
        ViewDungeon::MoveMonster(card, anim);
        if (struck) ShowBlow(card.Find("Bone"), ViewDungeon::kOnMonster);
        if (anim == FighterAnim::Death) FadeAway(card);
    }
}

void IdleBattleground::RefreshHp() {
    ForEachCard(MonsterRow(), battle().monstersInBattle, 0, [](const Node& card, const Fighter& monster, int) {
        ViewDungeon::ShowMonsterHealth(card.Find("Header/HP"), *monster);
    });
    ForEachCard(PartyRow(), battle().heroesInBattle, 1,
                [](const Node& card, const Fighter& doll, int) { ViewDungeon::ShowDollHealth(card, doll); });
}

bool IdleBattleground::ShowsAMonster() { return std::ranges::any_of(MonsterRow().Children(), &Node::IsActive); }

void IdleBattleground::WalkToNextRoom() {
    ViewDungeon::PassThroughFarDoor(IdlePage().Find("Background/front"), IdlePage().Find("Background/back"));
}
