/*
 * Resolves room events from one table whose rows carry costs, an effect and levels. A room's
 * content picks the row; forced rows are applied at once, and the others go through a panel that
 * either walks away or reaches Accept, which charges sanity before Apply takes the coins and runs
 * the effect. Movement is locked through canMove() while the panel waits, and both answers unlock
 * it. The effects work on the current run's data and its hero.
 */
#include "dungeon/events.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/notices.h"
#include "core/progression.h"
#include "dungeon/attribute_points.h"
#include "dungeon/blessings.h"
#include "dungeon/movement.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace GameManager {
namespace {

using RunData = DungeonManager::Data;

struct RoomEvent {
    /// What the player may gain, or must suffer. Null for an event that only raises the level.
    void (*effect)(RunData& run) = nullptr;
    int sanity_cost = 0;
    int coin_cost = 0;
    /// The levels that it adds, up to the run's cap.
    double levels = 0;
    /// It happens without asking.
    bool forced = false;
};

constexpr double kUpToTheCap = INFINITY;

void Heal(HeroInDungeon& hero, double share) { hero.HP = std::min(hero.H_maxHp, hero.HP + share * hero.H_maxHp); }

void TradeBloodForSanity(RunData& run) {
    run.D_san += 20;
    // Halves what is left, not the maximum: 75 becomes 37.
    run.hero->HP = std::floor(run.hero->HP * 0.5);
}

/// It lasts until the next won fight, so it is not listed among the run's blessings.
void TripleAttributes(RunData& run) {
    run.hero->BlessList.push_back(New<Bless>("Event_300attr", BlessManager::kInstant));
}

// The position is the event's number: it matches the room's content and the "Event_" text key, so
// moving a row changes which text goes with it.
constexpr std::array<RoomEvent, kRoomEventCount> kEvents = {{
    {.effect = [](RunData& run) { run.hero->HP = run.hero->H_maxHp; }, .sanity_cost = 5},
    {.effect = [](RunData& run) { Heal(*run.hero, 0.2); }, .sanity_cost = 2},
    {.effect = [](RunData& run) { Heal(*run.hero, 0.5); }, .sanity_cost = 3},
    {.effect = [](RunData& run) { run.D_san += 5; }, .coin_cost = 100},
    {.effect = TradeBloodForSanity},
    {.effect = [](RunData& run) { run.hero->MP = run.hero->H_maxMp; }, .sanity_cost = 5},
    {.effect = [](RunData& run) { run.hero->HP = std::floor(run.hero->HP * 0.7); }, .forced = true},
    {.effect = [](RunData& run) { run.hero->MP = std::floor(run.hero->MP * 0.5); }, .forced = true},
    {.sanity_cost = 3, .levels = 10},
    {.sanity_cost = 7, .levels = kUpToTheCap},
    {.effect = TripleAttributes, .sanity_cost = 5},
}};

/// An event never takes the last of the sanity.
bool IsAffordable(const RoomEvent& event) {
    const RunData& run = DungeonManager::data();
    // A sanity cost of 5 needs more than 5 in hand, while an event without one is open at any
    // sanity.
    return (event.sanity_cost == 0 || run.D_san > event.sanity_cost) && run.D_coins >= event.coin_cost;
}

void RaiseLevel(HeroInDungeon& hero, double levels) {
    const double cap = DataManager::GetMaxHeroLvlInDungeon();
    // An infinite request becomes whatever is left to the cap. With a cap of 50 and level 45, ten
    // levels give 5, and only those 5 earn attribute points.
    const double gained = std::min(cap - hero.H_Lvl, levels);
    hero.H_Lvl += gained;
    if (hero.H_Lvl >= cap) hero.H_exp = 0;
    RunGains gains;
    gains.levels = ToInt(gained);
    gains.attribute_points = AttributePoints::EarnedBy(gained);
    gains.from_event = true;
    Port<RunPanelsView>().BattleWinPanel(gains);
}

void Apply(const RoomEvent& event, Room& room) {
    RunData& run = DungeonManager::data();
    // Set here too because forced events come straight to Apply.
    room.state = RoomState::Done;
    if (run.D_coins < event.coin_cost) {
        ViewManager::PopUpMessage(Language::Get("no_coin"));
    } else if (event.effect) {
        run.D_coins -= event.coin_cost;
        event.effect(run);
    }
    Port<DungeonPageView>().RefreshDungeonRoom();
    if (event.levels > 0) RaiseLevel(*run.hero, event.levels);
}

void WalkAway() {
    Port<DungeonPageView>().ShowMoveButtons();
    canMove() = true;
}

void Accept(const RoomEvent& event, Room& room) {
    // Checked before sanity is spent, so a hero at the cap pays nothing for levels he cannot gain.
    if (event.levels > 0 && DungeonManager::data().hero->H_Lvl >= DataManager::GetMaxHeroLvlInDungeon()) {
        ViewManager::PopUpMessage(Language::Get("info_48"));
        return WalkAway();
    }
    if (event.sanity_cost > 0 && !DungeonManager::SpendSan(event.sanity_cost)) return WalkAway();
    Apply(event, room);
    canMove() = true;
}

}  // namespace

void DungeonEvent(const Ref<Room>& room) {
    if (room->content < 0 || room->content >= kRoomEventCount) return;
    const RoomEvent& event = kEvents[room->content];
    const std::vector<std::string> text = Split(Language::Get("Event_" + NumberText(room->content)), ";");
    const std::string& title = text.front();
    std::string body = text.size() > 1 ? text[1] : "";

    if (event.forced) {
        Apply(event, *room);
        return ViewManager::PopUpInfo(title, body);
    }
    if (event.levels == kUpToTheCap) {
        body += "\n\n" + Language::Get("info_51") + ":" + NumberText(DataManager::GetMaxHeroLvlInDungeon());
    }
    // Marked before the answer, so declining leaves the room done as well.
    room->state = RoomState::Done;
    canMove() = false;
    // The row outlives the panel because kEvents is static, so a reference will do; the room is
    // held by its Ref until the answer comes.
    const RunChoice choice = {body, Language::Get("noNeed"), WalkAway, Language::Get("agree"),
                              [&event, room] { Accept(event, *room); }};
    Port<DungeonPageView>().EventChoosePanel(title, choice, IsAffordable(event));
}

}  // namespace GameManager
