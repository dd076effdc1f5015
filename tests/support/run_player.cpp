/*
 * Drives a run through GameManager calls, with Screen behind the ports in place of a real display.
 * Act does one thing per call: the oldest queued tap first, else the current fight, else the room,
 * else a step on the map. It then lets time pass. PlayToEnd repeats this until the home page is
 * shown, and reads the outcome that Screen noted when the result was opened.
 */
#include "support/run_player.h"

#include <deque>
#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "battle/hero_turn.h"
#include "battle/scheduler.h"
#include "battle/setup.h"
#include "core/game_data.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/attribute_points.h"
#include "dungeon/blessings.h"
#include "dungeon/entering.h"
#include "dungeon/loot.h"
#include "dungeon/movement.h"
#include "dungeon/ports.h"
#include "dungeon/results.h"
#include "dungeon/rooms.h"
#include "dungeon/run.h"
#include "engine/base/state.h"
#include "missions/game_events.h"
#include "support/routes.h"
#include "support/sandbox.h"

namespace {

/// Long enough for any single wait of a fight.
constexpr double kMoment = 2;
// Bounds PlayToEnd in acts, so that a run which gets nowhere ends as Stuck instead of looping
// forever.
constexpr int kPatience = 200000;

void Take(Ref<DeliveryPackage> loot) {
    GameManager::OfferLoot(std::move(loot));
    GameManager::CollectLoot();
}

void TakeGains(const RunGains& gains) {
    AttributePoints points(gains.attribute_points, gains.levels);
    if (points.open() > 0) points.PlaceAutomatically();
    points.Confirm();
    Take(gains.loot);
}

// Takes the first of the offers. UseUpBlessing is called even when there were none.
void TakeBlessing() {
    const std::vector<Ref<Bless>> offers = GameManager::BlessToOffer(3);
    if (!offers.empty()) BlessManager::AddBless(offers.front());
    GameManager::UseUpBlessing();
}

}  // namespace

/// Every panel leaves the tap that answers it in a queue, so no rule is re-entered from inside its own call.
class RunPlayer::Screen : public DungeonPageView, public RunPanelsView, public ScreenSwitch, public Notices {
public:
    explicit Screen(bool gambles) : gambles_(gambles) {}

    std::deque<::Action> taps;
    bool at_home = true;
    bool won = false;
    int fights_won = 0;

    void HomePage() override { at_home = true; }
    void EnterDungeonPage(bool) override {
        at_home = false;
        // The override below ignores its argument, so the value passed here has no effect.
        EnterDungeonRoom(-1);
        GameEvents::FloorEntered();
    }

    void EnterDungeonRoom(int) override {
        GameManager::MarkRoomEntered();
        RefreshDungeonRoom();
    }
    void RefreshDungeonRoom() override {
        // During a fight canMove is left as it is. Otherwise it follows the current room alone,
        // which is why Resume and UseRoom call this as well.
        if (!GameManager::battle().fighting) GameManager::canMove() = !BlocksTheWay(*DungeonManager::GetCurRoom());
    }
    void No_san() override { taps.push_back(GiveUp); }
    void EnterNextLevelAnim(::Action then) override { taps.push_back(std::move(then)); }
    void EventChoosePanel(const std::string&, const RunChoice& choice, bool) override {
        taps.push_back(choice.on_left);
    }
    void DungeonChoosePanel(const RunChoice& choice, bool is_gamble, bool) override {
        // Only a gamble depends on the habits: without the habit it gets the left choice, while
        // anything else on this panel gets the right one.
        taps.push_back(is_gamble && !gambles_ ? choice.on_left : choice.on_right);
    }
    // Ends the run whatever the habits say.
    void Gamble_again() override { taps.push_back(GiveUp); }

    void BattleWinPanel(const RunGains& gains) override {
        // Gains from an event arrive through this panel too, but are not a fight won.
        if (!gains.from_event) ++fights_won;
        // The gains are copied into the tap, because the reference may no longer be valid when Act
        // runs it.
        taps.push_back([gains] { TakeGains(gains); });
    }
    void DropItemPanel(RoomType, const Ref<DeliveryPackage>&) override { taps.push_back(GameManager::CollectLoot); }
    void Enter_Dungeon_market(bool) override { taps.push_back(GameManager::GoToNextLevel); }
    void Show_hero_exp_progress(const SoulExpGain&) override { taps.push_back(GameManager::ShowResultPanel); }
    void ShowEnergyBonus(const SanityBonus&) override { ConfirmAs(true); }
    void OpenLosePage() override { ConfirmAs(false); }

    void PopUpInfo(const std::string&, const std::string&, const ::Action& on_ok) override { taps.push_back(on_ok); }
    void Show_claim_item(const std::vector<Ref<Item>>&, const std::vector<Ref<Equipment>>&,
                         const ::Action& on_ok) override {
        taps.push_back(on_ok);
    }

private:
    static void GiveUp() { GameManager::GameOver(false); }

    // PlayToEnd reads the outcome once the home page is back, so it is noted here, before the
    // confirming tap runs.
    void ConfirmAs(bool has_won) {
        won = has_won;
        taps.push_back(GameManager::ConfirmResult);
    }

    bool gambles_;
};

// One object serves all four ports, so taps from every source share one queue and are answered in
// the order they came.
RunPlayer::RunPlayer(Habits habits) : habits_(habits), screen_(std::make_shared<Screen>(habits.gambles)) {
    Plug<DungeonPageView>(screen_);
    Plug<RunPanelsView>(screen_);
    Plug<ScreenSwitch>(screen_);
    Plug<Notices>(screen_);
}

// Screen starts out at home and EnterDungeonPage changes that, so a refused entry shows as still
// being at home. This relies on the page being opened within the call.
bool RunPlayer::Enter(const std::string& dream_id, int floor) {
    GameManager::ChooseDream(dream_id);
    GameManager::data().dreamlvl = floor;
    GameManager::EnterDungeon(floor, true);
    return !screen_->at_home;
}

void RunPlayer::Resume() {
    // A new Screen believes it is at home, so the loaded data has to say whether a run is under
    // way.
    screen_->at_home = DataManager::data().inDungeon == 0;
    if (!screen_->at_home) screen_->RefreshDungeonRoom();
}

bool RunPlayer::Act() {
    if (screen_->at_home) return false;
    if (!screen_->taps.empty()) {
        // The tap leaves the queue before it runs, since running it may queue others.
        const Action tap = std::move(screen_->taps.front());
        screen_->taps.pop_front();
        Run(tap);
    } else if (GameManager::battle().fighting) {
        // Outside the player's turn there is nothing to do but let time pass below.
        if (GameManager::battle().playerTurn) GameManager::AutoBattle();
    } else if (!UseRoom()) {
        if (const std::optional<int> dir = ChooseStep(habits_.explores)) GameManager::MoveDungeon(*dir);
    }
    PassTime(kMoment);
    return !screen_->at_home;
}

RunPlayer::Outcome RunPlayer::PlayToEnd() {
    for (int acts = 0; acts < kPatience; ++acts) {
        if (!Act()) return screen_->won ? Outcome::Won : Outcome::Lost;
    }
    return Outcome::Stuck;
}

int RunPlayer::fights_won() const { return screen_->fights_won; }

/// False when the room holds nothing more that this player wants.
bool RunPlayer::UseRoom() {
    const Room& room = *DungeonManager::GetCurRoom();
    if (room.state == RoomState::Done) return false;
    if (IsFightRoom(room)) {
        GameManager::PrepareRoomFight();
        GameManager::StartFighting(room.type);
        return true;
    }
    switch (room.type) {
        case RoomType::ExitRoom: GameManager::TakeStairs(); return true;
        case RoomType::EventRoom: GameManager::TurnEventCard(); return true;
        case RoomType::TreatureRoom:
            // The chest stays shut unless it leaves more than the spare sanity. With 4 to spare,
            // having exactly the cost plus 4 is not enough, and one point more is.
            if (DungeonManager::data().D_san <= kChestSanityCost + kSpareSanity) return false;
            Take(GameManager::OpenChest());
            break;
        case RoomType::MatBoxRoom: Take(GameManager::OpenMaterialBox()); break;
        case RoomType::CampfireRoom:
            GameManager::SitByCampfire();
            GameManager::RestAtCampfire();
            break;
        case RoomType::BuffRoom: TakeBlessing(); break;
        case RoomType::SkillRoom: GameManager::FinishRoom(); break;
        default: return false;
    }
    // The room may have stopped blocking the way, so canMove is worked out again.
    screen_->RefreshDungeonRoom();
    return true;
}
