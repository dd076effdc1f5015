// What the rules of a run ask of the screens. Every operation does nothing by default, so a run plays with no screen.
#pragma once

#include <string>
#include <vector>

#include "core/constant.h"
#include "core/records/delivery_package.h"
#include "core/records/dream_item.h"
#include "core/records/room.h"
#include "engine/base/ref.h"

/// A question with two answers. Either action may be empty.
struct RunChoice {
    std::string body;
    std::string left_text;
    Action on_left;
    std::string right_text;
    Action on_right;
};

/// The dungeon page: the map, the room in front of the player, the status panel and the page's own dialogs.
class DungeonPageView {
public:
    virtual ~DungeonPageView() = default;

    /// The player has stepped in `dir`. The room is still untouched on a first visit, which the map relies on; the
    /// page then calls `MarkRoomEntered` and redraws the room.
    virtual void EnterDungeonRoom(int /*dir*/) {}
    /// With `shake`, the player has walked into a wall.
    virtual void MoveAnimation(int /*dir*/, bool /*shake*/) {}
    /// Sanity is running low.
    virtual void DyingAnim() {}
    /// Sanity has run out: the player buys more or ends the run.
    virtual void No_san() {}
    virtual void RefreshDungeonBackground() {}
    /// Redraws the page. Outside a fight it also lifts the move lock, unless the room `BlocksTheWay`.
    virtual void RefreshDungeonRoom() {}
    virtual void RefreshDungeonStatus() {}
    virtual void SetupQuickUseItem(bool /*init*/) {}
    virtual void ShowMoveButtons() {}
    /// The header of a wave dream: `text` is the wave and their number, as "2/5".
    virtual void UpdateWaveNum(const std::string& /*text*/) {}
    virtual void SetUpRoomOnMap(int /*x*/, int /*y*/, const Room& /*room*/) {}
    /// The dolls slide back to their places after a retreat.
    virtual void StepHeroesBack() {}

    /// Closes the curtain, then runs `then`.
    virtual void EnterNextLevelAnim(Action then) { then(); }
    virtual void ShowNewDungeonLevelInfo(int /*floor*/, int /*sanity_gained*/) {}

    /// A room event: left refuses, right accepts (only if `affordable`, and only when the dialog's own roll succeeds).
    virtual void EventChoosePanel(const std::string& /*title*/, const RunChoice& /*choice*/, bool /*affordable*/) {}
    /// The two-button panel. `is_gamble` shows the dice; `is_exit` leaves only the right button.
    virtual void DungeonChoosePanel(const RunChoice& /*choice*/, bool /*is_gamble*/, bool /*is_exit*/) {}
    /// The paid second throw after a lost death gamble; it ends in `Gamble_win` or `GameOver`.
    virtual void Gamble_again() {}
};

/// What a won fight or a room event has given the run hero. All of it but the points and the loot is already applied.
struct RunGains {
    int sanity = 0;
    double exp = 0;
    int levels = 0;
    /// Still to be placed (`AttributePoints`).
    double attribute_points = 0;
    /// Still to be collected (`OfferLoot`); null for an event.
    Ref<DeliveryPackage> loot;
    bool from_event = false;
};

/// The home hero's soul experience around the end of a run.
struct SoulExpGain {
    double before = 0;
    double after = 0;
};

/// The run's coins around the bonus for sanity left over.
struct SanityBonus {
    int sanity = 0;
    int factor = 1;
    double coins_before = 0;
    double coins_after = 0;
};

/// The panels laid over the dungeon page: rewards, the market and the pages that end a run.
class RunPanelsView {
public:
    virtual ~RunPanelsView() = default;

    virtual void BattleWinPanel(const RunGains& /*gains*/) {}
    /// Lists loot and adds nothing to the bag; its OK button calls `CollectLoot`.
    virtual void DropItemPanel(RoomType /*source*/, const Ref<DeliveryPackage>& /*loot*/) {}
    /// Announces a dream item that the run already holds.
    virtual void DropDreamItem(const Ref<DreamItem>& /*item*/) {}
    /// The loot on show has gone into the bag: its icons fly there.
    virtual void CollectItemAnimation() {}
    /// The loot on show found no room in the bag: its icons vanish.
    virtual void ClearLootIcons() {}
    /// The market between two floors; leaving it calls `GoToNextLevel`.
    virtual void Enter_Dungeon_market(bool /*talk*/) {}

    /// The experience is already added. The page's Next button calls `ShowResultPanel`.
    virtual void Show_hero_exp_progress(const SoulExpGain& /*gain*/) {}
    /// The bonus is already applied. The page leads on to the win page, which shows `GameManager::RunResult`.
    virtual void ShowEnergyBonus(const SanityBonus& /*bonus*/) {}
    virtual void OpenLosePage() {}
};

/// What a run asks of the home screen.
class RunHomeView {
public:
    virtual ~RunHomeView() = default;

    virtual void ShowInstantClearResult(const std::vector<Ref<Item>>& /*items*/,
                                        const std::vector<Ref<Equipment>>& /*equips*/) {}
    /// The player wants to feed the cat on coming home: raises `canFeedCat`.
    virtual void FeedCatOnReturn() {}
};

/// Switching between the big screens, each loaded first when need be.
class ScreenSwitch {
public:
    virtual ~ScreenSwitch() = default;

    virtual void HomePage() {}
    /// With `init`, the page also plays the opening of a run.
    virtual void EnterDungeonPage(bool /*init*/) {}
    /// The page from which an open run is taken up again.
    virtual void TempHomePage() {}
};
