/*
 * Draws the monsters' side of a fight and hands the dungeon page over to it. InitBattleground does
 * the work of an opening: it clears the page, arranges and dresses the slots and hooks up their
 * clicks, then ends in RefreshBattleground. That second function looks the fighters up afresh by
 * slot index, so it can be called again after each change. ShowNewcomer dresses a single slot anew
 * when its monster changes in mid-fight. The limits on hints are counted in DataManager's
 * key-value pairs, so they span fights.
 */
#include "dungeon_view/battle/battleground.h"

#include <cmath>
#include <utility>

#include "battle/action.h"
#include "battle/action_loops.h"
#include "core/game_data.h"
#include "core/key_value_store.h"
#include "devtools/windows/battle_tools.h"
#include "dungeon/monsters.h"
#include "dungeon_view/battle/action_bar.h"
#include "dungeon_view/battle/fighter_details.h"
#include "dungeon_view/battle/formation.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/buff_displays.h"
#include "dungeon_view/screen/doll_cards.h"
#include "dungeon_view/screen/mini_map.h"
#include "dungeon_view/screen/moves.h"
#include "dungeon_view/screen/rooms/monster_idle.h"
#include "dungeon_view/screen/status_panel.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/effects/effects.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

/// A hint that a player sees only so many times in all.
struct Hint {
    const char* counter;
    int showings;

    int Shown() const { return DataManager::Zr_GetInt_InOtherKeyValueSavePairs(counter); }
    /// Counts a showing, if there is one left.
    bool Take() const {
        // The test comes before the count, so the stored number stops at the limit: with 5
        // showings, calls that find 0 to 4 succeed, and later ones write nothing.
        if (Shown() >= showings) return false;
        DataManager::Zr_SaveAndAddInt_InOtherKeyValueSavePairs(counter, 1);
        return true;
    }
};

constexpr Hint kMagicHint{"showboss_magic_hint", 5};
constexpr Hint kElementHint{"showboss_element_hint", 5};
constexpr Hint kSkillHint{"showboss_skill_hint", 3};
// After its first showing, the skill hint needs a roll of a hundred above this.
constexpr int kSkillHintRoll = 80;

// The trail of a health bar lingers, so that the size of a blow can be read.
constexpr float kTrailDelay = 0.35f;
// Together with the delay, the trail settles 0.65 seconds after the blow.
constexpr float kTrailSeconds = 0.3f;

Node MonsterRow() { return FindOnPage("Battleground/Monsters"); }

void ClearPageForFight() {
    MonsterRow().Show();
    CloseSkillcards();
    FindOnPage("Status/Bag").SetInteractable(false);
    FindOnPage("MoveBtn").Hide();
    ShowMap(false);
    TiltViewForFight();
    for (const char* path : {"Status/Bars/TLine", "Status/Buffs"}) FindOnPage(path).Show();
    // These panels hang from the main canvas, not from the dungeon page, so FindOnPage is not used
    // for them.
    for (const char* path : {"EffectPanel", "EffectPanel (1)"}) MainCanvas().Find(path).Show();
}

// Both badges are children of the mark, so they stay out of sight on a monster that does not lead,
// whatever the room.
void ShowRank(const Node& mark, bool is_leader, RoomType room) {
    mark.SetActive(is_leader);
    mark.Find("boss").SetActive(room == RoomType::BossRoom);
    mark.Find("elite").SetActive(room == RoomType::EliteRoom);
}

/// The damage bubbles that a fight has shown. Every monster that has a hint to give counts a showing, but a bubble
/// speaks of every monster of its kind, so one fight shows it beside the first of them in the row only.
struct DamageHintsShown {
    bool magic = false;
    bool element = false;
};

// Magic goes first, and an element hint is not even counted when a magic one was taken. A magical
// monster with an element therefore uses up the magic showings before its element is explained.
// Three magical monsters in one fight raise a fresh counter to 3, yet only the first gets a
// bubble.
void ShowDamageHints(const Node& icons, const HeroInDungeon& monster, DamageHintsShown& shown) {
    const bool magic = monster.DmgType == DamageType::Magical && kMagicHint.Take();
    const bool element = !magic && monster.ele_tag != ElementTag::None && kElementHint.Take();
    // The exchange marks the bubble as shown and returns the old value, and it runs only if this
    // monster took a hint.
    icons.Find("MagicAttackInfo").Hide().SetActive(magic && !std::exchange(shown.magic, true));
    icons.Find("ElementAttackInfo").Hide().SetActive(element && !std::exchange(shown.element, true));
}

void InitMonsterSlot(int index, const Fighter& monster, RoomType room, DamageHintsShown& hints) {
    const Node slot = MonsterSlot(index);
    ShowRank(slot.Find("Header/icon_type"), index == 0 && HasLeader(room), room);
    if (!monster) return;
    DressMonsterSlot(slot, *monster);
    ShowDamageHints(slot.Find("Header/dmg"), *monster, hints);
    // The bar starts full, and the refresh that ends InitBattleground moves it to the monster's
    // real share.
    SetBar(slot.Find("Header/HP"), 1);
    slot.Find("Header").OnClick([monster] { ShowMonsterDetailInBattle(*monster); });
}

// The first showing is certain, and later ones need a roll of at least 81. Take comes last in the
// condition, so a failed roll does not use up a showing.
bool TakeSkillHint() {
    const int shown = kSkillHint.Shown();
    if (shown >= kSkillHint.showings) return false;
    return (Random::Range(0, 100) > kSkillHintRoll || shown == 0) && kSkillHint.Take();
}

// A plain attack hides the mark and returns before TakeSkillHint, so it cannot spend a showing.
// For any other action the hint is decided anew at each redraw.
void AnnounceNextAction(const Node& mark, const HeroInDungeon& monster) {
    const std::string& action = ActLoopManager::GetNextAction(monster);
    if (!mark.SetActive(action != BattleMsg::kAttack).IsActive()) return;
    mark.Find("Des/Text").SetText(ActLoopManager::GetActionName(action));
    mark.Find("SkillInfo").SetActive(TakeSkillHint());
}

void RefreshMonsterSlot(const Node& slot, const Fighter& monster) {
    slot.SetActive(monster != nullptr);
    if (!monster) {
        // The slot's lasting effects are removed along with its monster, or the next one to stand
        // here would inherit them.
        ViewManager::LastingEffectsOf(slot).DestroyChildren();
        return;
    }
    ShowMonsterHealth(slot.Find("Header/HP"), *monster);
    Refresh_Buffs_Effect(slot, *monster);
    Refresh_Buffs_txt(slot.Find("Header/Buffs"), *monster);
    AnnounceNextAction(slot.Find("Header/Skill"), *monster);
    slot.Find("ConfigBtn").SetActive(GameManager::flags().Debug_Mode).OnClick([monster] {
        OpenBattleConfigPanel(monster);
    });
}

}  // namespace

// The order of the children is the slot number, so they must not be rearranged in the layout.
Node MonsterSlot(int slot) { return MonsterRow().Child(slot); }

void DressMonsterSlot(const Node& slot, const HeroInDungeon& monster) {
    slot.Show().Find("Bone/img").SetSprite("Monster/" + MonsterManager::ImgName(monster.MonsterID));
    PlayMonsterIdle(slot.Find("Bone"), true);

    const Node header = slot.Find("Header");
    header.Find("Title/name").SetText(monster.Name);
    header.Find("dmg/dmg").SetSprite(ViewManager::DamageIconPath(monster.DmgType));
    header.Find("dmg/tag").SetSprite(ViewManager::ElementIconPath(monster.ele_tag));
}

void ShowMonsterHealth(const Node& bar, const HeroInDungeon& monster) {
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const double share = monster.H_maxHp > 0 ? monster.HP / monster.H_maxHp : 0;
    // Health is floored first because F0 alone would round it: 12.7 reads as 12, not 13.
    bar.SetText(Format("{0:F0}/{1:F0}", std::floor(monster.HP), monster.H_maxHp));
    TweenBar(bar, share);
    TweenBar(bar.Find("Trail"), share, kTrailSeconds).Delay(kTrailDelay);
}

void InitBattleground(RoomType type) {
    const BattleState& fight = GameManager::battle();
    ClearPageForFight();
    ArrangeMonsterSlots(MonsterRow(), fight.monstersInBattle, type);
    // One record serves the whole loop, so the lowest slot with a hint to give is the one that
    // shows it.
    DamageHintsShown hints;
    for (int slot = 0; slot < kMonsterSlots; ++slot) InitMonsterSlot(slot, fight.monstersInBattle[slot], type, hints);
    // Slot 0 is the hero's and always stays, so the loop starts with the first doll.
    for (int slot = 1; slot < kHeroSlots; ++slot)
        CloseBubble(PartySlot(slot).SetActive(fight.heroesInBattle[slot] != nullptr));
    RefreshBattleground();
}

void RefreshBattleground() {
    Refresh_dolls(false);
    for (int slot = 0; slot < kMonsterSlots; ++slot)
        RefreshMonsterSlot(MonsterSlot(slot), GameManager::Get_monster_onbat_by_index(slot));
    RefreshDungeonStatus();
}

void ShowNewcomer(const Node& slot, const HeroInDungeon& monster) {
    DressMonsterSlot(slot, monster);
    SetFigureScale(slot, MonsterManager::ImgScale(monster.MonsterID));
    // A click left by InitMonsterSlot still holds the fighter it was made with, so it must go.
    // Health and buffs are not drawn here; RefreshBattleground does that.
    slot.Find("Header").ClearClicks();
}

}  // namespace ViewDungeon
