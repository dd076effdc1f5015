#include "dungeon_view/battle/choice/targets.h"

#include "battle/hero_turn.h"
#include "core/language.h"
#include "dungeon/run.h"
#include "dungeon_view/battle/battleground.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/doll_cards.h"
#include "items/item_catalogue.h"
#include "items/item_use.h"

namespace ViewDungeon {
namespace {

using GameManager::battle;

// Acts on the fighter that was tapped, or on null for the pad.
using OnTarget = std::function<void(const Fighter&)>;

Node Pad() { return FindOnPage("Battleground/HitPad"); }
// Hidden while single targets are on offer, so that a tap meant for the hero does not open their page.
Node HeadButton() { return FindOnPage("Status/Head/btn"); }

void Arm(const Node& target, const Fighter& unit, const OnTarget& act) {
    target.OnClick([unit, act] { act(unit); }).Find("Pointer").Show();
    HeadButton().Hide();
}

void Disarm(const Node& target) { target.ClearClicks().Find("Pointer").Hide(); }

void ArmPad(const std::string& name, const OnTarget& act) {
    Pad().Show().OnClick([act] { act(nullptr); }).Find("skill").SetText(Language::Get("info_46") + name);
}

void ArmMonsters(const OnTarget& act) {
    for (int slot = 0; slot < kMonsterSlots; ++slot) {
        const Fighter& monster = GameManager::Get_monster_onbat_by_index(slot);
        if (battle().fighting && GameManager::Battle_isAlive(monster)) Arm(MonsterSlot(slot), monster, act);
    }
}

void ArmHero(const OnTarget& act) { Arm(BubbleOf(0), DungeonManager::data().hero, act); }

void ArmDolls(bool fallen_too, const OnTarget& act) {
    int slot = 0;
    for (const Fighter& doll : DungeonManager::data().dollsOnBat) {
        ++slot;
        if (doll && (fallen_too || doll->HP > 0)) Arm(BubbleOf(slot), doll, act);
    }
}

void UseItemOn(const Item& item, const Fighter& taker) {
    if (battle().fighting) {
        ItemManager::UseItemInBattle(item, DungeonManager::data().hero, taker);
    } else {
        ItemManager::UseItemInDungeon(item, taker);
    }
}

}  // namespace

Node BubbleOf(int slot) { return PartySlot(slot).Find("bubble"); }

void SetupTargetBtn(const SkillCard& card) {
    ClearTargetButton();
    const OnTarget play = [card](const Fighter& target) { GameManager::PlayCard(card, target); };
    switch (card.pointer) {
        case TargetKind::None: return ArmPad(card.name, play);
        case TargetKind::Monster: return ArmMonsters(play);
        case TargetKind::Ally: ArmHero(play); return ArmDolls(true, play);
    }
}

void ArmItemTargets(const Ref<Item>& item) {
    ClearTargetButton();
    const OnTarget use = [item](const Fighter& taker) { UseItemOn(*item, taker); };
    for (const ItemTarget kind : ItemManager::Get_target(item->id)) {
        switch (kind) {
            case ItemTarget::Hero: ArmHero(use); break;
            case ItemTarget::Doll: ArmDolls(ItemManager::IsReviveItem(item->id), use); break;
            case ItemTarget::Monster: ArmMonsters(use); break;
            case ItemTarget::Battleground: ArmPad(ItemManager::GetName(item->id), use); break;
        }
    }
}

void ClearTargetButton() {
    Pad().ClearClicks().Hide();
    for (int slot = 0; slot < kMonsterSlots; ++slot) Disarm(MonsterSlot(slot));
    for (int slot = 0; slot < kHeroSlots; ++slot) {
        Disarm(BubbleOf(slot));
        BubbleOf(slot).Find("yes").Hide();
    }
    HeadButton().Show();
}

}  // namespace ViewDungeon
