/*
 * Carries out the player's choices in the room at the run's current position, which is looked up
 * afresh on each call. The operations test the room's type or state first, and chests, event cards
 * and campfires mark it done before they give anything, so a second tap gets nothing. Fights roll
 * the monsters first and then the flee chance that depends on them. A campfire works in two steps:
 * `SitByCampfire` finishes the room and notes a rest as owed, and one of the two rests collects
 * it.
 */
#include "dungeon/rooms.h"

#include <algorithm>
#include <utility>

#include "battle/scheduler.h"
#include "battle/setup.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/dreams.h"
#include "dungeon/entering.h"
#include "dungeon/events.h"
#include "dungeon/gamble.h"
#include "dungeon/loot.h"
#include "dungeon/movement.h"
#include "dungeon/odds.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "economy/ads.h"
#include "engine/base/state.h"
#include "items/inventory.h"
#include "missions/game_events.h"

bool IsFightRoom(const Room& room) {
    using enum RoomType;
    return room.type == MonsterRoom || room.type == EliteRoom || room.type == BossRoom || room.type == WaveRoom;
}

// Chests, campfires and advert rooms may be left unused; a fight, blessing, event or skill room
// holds the player until it is done.
bool BlocksTheWay(const Room& room) {
    using enum RoomType;
    if (room.state == RoomState::Done) return false;
    return IsFightRoom(room) || room.type == BuffRoom || room.type == EventRoom || room.type == SkillRoom;
}

namespace GameManager {
namespace {

/// One rest restores this share of health and mana, and so much sanity.
constexpr float kRestShare = 0.2f;
constexpr int kRestSanity = 5;

// The advert chest holds either some of this item or some dice.
constexpr char kAdChestItem[] = "Item_BA_27";
constexpr Odds kAdChestItemOdds = {49, 100};
constexpr Span kAdChestItemCount = {2, 5};
constexpr Span kAdChestDiceCount = {1, 3};

/// A rest is owed from sitting down by a campfire until it is taken. A restart forgets it with the question.
struct Campfire {
    bool rest_owed = false;
};

// Dereferences the room unchecked, so it may be called only once a run has put the player in one.
Room& CurrentRoom() { return *DungeonManager::GetCurRoom(); }

bool IsInUnused(RoomType type) { return CurrentRoom().type == type && CurrentRoom().state != RoomState::Done; }

Ref<DeliveryPackage> Open(RoomType chest, int sanity_cost) {
    // Sanity is spent only after the room has passed the test. If it does not suffice, the room
    // stays unused and can be tried again.
    if (!IsInUnused(chest) || (sanity_cost > 0 && !DungeonManager::SpendSan(sanity_cost))) return nullptr;
    FinishRoom();
    return GetTreature(chest);
}

Ref<DeliveryPackage> RollAdChestPrize() {
    const auto prize = New<DeliveryPackage>();
    prize->items = {kAdChestItemOdds.Roll() ? MakeItem(kAdChestItem, kAdChestItemCount.Draw())
                                            : MakeItem(kDieItem, kAdChestDiceCount.Draw())};
    return prize;
}

// With 50 of 200 left, one rest gives 50 + 0.2 * 200 = 90 and two give 130. From 190 the sum of
// 230 is cut to 200.
void Restore(double& content, double maximum, int rests) {
    const float restored = static_cast<float>(content) + rests * kRestShare * static_cast<float>(maximum);
    content = std::min<double>(restored, maximum);
}

void Rest(int rests) {
    DungeonManager::Data& run = DungeonManager::data();
    Restore(run.hero->HP, run.hero->H_maxHp, rests);
    Restore(run.hero->MP, run.hero->H_maxMp, rests);
    // Unlike health and mana, sanity has no upper limit here.
    run.D_san += kRestSanity * rests;
    Port<DungeonPageView>().RefreshDungeonRoom();
    canMove() = true;
    SaveGame();
}

bool TakeOwedRest() {
    // The flag is cleared as it is read, so one sitting gives one rest. In any other room the flag
    // is not touched.
    return CurrentRoom().type == RoomType::CampfireRoom && std::exchange(AppState<Campfire>().rest_owed, false);
}

}  // namespace

void FinishRoom() {
    const GridPos at = DungeonManager::data().D_playerPos;
    // The state must change before the redraw, which is handed the room.
    CurrentRoom().state = RoomState::Done;
    Port<DungeonPageView>().SetUpRoomOnMap(at.x, at.y, CurrentRoom());
}

Ref<DeliveryPackage> OpenChest() { return Open(RoomType::TreatureRoom, kChestSanityCost); }

Ref<DeliveryPackage> OpenMaterialBox() { return Open(RoomType::MatBoxRoom, 0); }

Ref<DeliveryPackage> PayForCursedChest() {
    Ref<DeliveryPackage> loot = Open(RoomType::EvilTreatureRoom, kCursedChestSanityCost);
    // A null package means that the chest stayed shut, and then the event must not be counted.
    if (loot) GameEvents::CursedChestOpened();
    return loot;
}

void FightForCursedChest() {
    if (!IsInUnused(RoomType::EvilTreatureRoom)) return;
    Room& room = CurrentRoom();
    room.state = RoomState::Done;
    canMove() = false;
    GameEvents::CursedChestOpened();
    InitMonster(room.type, room.info);
    // The monsters must exist by now, as the flee chance is worked out against them. The argument
    // is true where fleeing is ruled out, as in `PrepareRoomFight`.
    DungeonManager::UpdateRunRate(true);
    StartFighting(room.type);
}

// `on_opened` must hold a function, because it is called without a test.
void OpenAdChest(std::function<void(Ref<DeliveryPackage>)> on_opened) {
    if (!IsInUnused(RoomType::AdRoom)) return;
    ShowRewardAd([on_opened = std::move(on_opened)] {
        // The room is tested again when the video ends, since the player may have moved on or
        // opened the chest by then.
        if (!IsInUnused(RoomType::AdRoom)) return;
        FinishRoom();
        on_opened(RollAdChestPrize());
    });
}

void PrepareRoomFight() {
    const Room& room = CurrentRoom();
    if (!IsFightRoom(room) || room.state == RoomState::Done) return;
    InitMonster(room.type, room.info);
    DungeonManager::UpdateRunRate(!CanFleeFrom(room));
}

bool CanFleeFrom(const Room& room) { return room.type != RoomType::BossRoom && room.type != RoomType::WaveRoom; }

bool FleeFromRoom() {
    Room& room = CurrentRoom();
    if (!IsFightRoom(room) || room.state == RoomState::Done) return false;
    // In a room without a way round, no roll is made. A failed roll costs no sanity and leaves the
    // room as it was.
    if (!CanFleeFrom(room) || !DungeonManager::RollFlee()) {
        ViewManager::PopUpMessage(Language::Get(CanFleeFrom(room) ? "info_29" : "info_30"));
        return false;
    }
    room.state = RoomState::Done;
    ViewManager::PopUpMessage(Language::Get("info_28"));
    DungeonManager::data().D_san -= kFleeSanityCost;
    Port<DungeonPageView>().RefreshDungeonRoom();
    return true;
}

void UseUpBlessing() {
    // `content` counts the blessings left: from 2, the first use leaves 1 and the second finishes
    // the room.
    if (IsInUnused(RoomType::BuffRoom) && --CurrentRoom().content <= 0) FinishRoom();
}

void TurnEventCard() {
    if (!IsInUnused(RoomType::EventRoom)) return;
    FinishRoom();
    DungeonEvent(DungeonManager::GetCurRoom());
}

bool CanDoubleRest() { return data().FireNumOfFreeAd > 0; }

bool SitByCampfire() {
    if (!IsInUnused(RoomType::CampfireRoom)) return false;
    FinishRoom();
    AppState<Campfire>().rest_owed = true;
    SaveGame();
    return true;
}

void RestAtCampfire() {
    if (TakeOwedRest()) Rest(1);
}

void RestAtCampfireWithVideo(Action on_rested) {
    // The owed rest is taken before the video starts, so a tap on the plain rest during it gives
    // nothing more.
    if (!TakeOwedRest()) return;
    const Action plain_rest = [on_rested] {
        Rest(1);
        Run(on_rested);
    };
    const Action double_rest = [on_rested] {
        // Only a watched video uses up one of the free ones; a failed one runs `plain_rest` and
        // leaves the count alone.
        --data().FireNumOfFreeAd;
        Rest(2);
        Run(on_rested);
    };
    // A false answer from `ShowRewardAd` is taken to mean that no video started, so the plain rest
    // is given here.
    if (!CanDoubleRest() || !ShowRewardAd(double_rest, plain_rest)) plain_rest();
}

void TakeStairs() {
    // The lock also holds while the curtain closes, so a second tap cannot go down twice.
    if (CurrentRoom().type != RoomType::ExitRoom || !canMove()) return;
    if (!DungeonManager::IsOnLastFloor()) return Go_deeper_in_dream();
    const RunChoice wake_up = {
        Language::Get("pass_dream"), Language::Get("stay"), {}, Language::Get("done"), [] { GameOver(true); }};
    Port<DungeonPageView>().DungeonChoosePanel(wake_up, false, true);
}

}  // namespace GameManager
