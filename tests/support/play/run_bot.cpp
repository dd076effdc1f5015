/*
 * Plays a dungeon run through the game's interface: records are read to decide, but acts are taps
 * and swipes. PlayRun enters a dream when no run is open, then Play repeats Act until the run is
 * closed and the home page is loaded. Act tries, in this order, a panel that wants an answer, a
 * turn in battle, the room's object and a step towards another room. During the run these acts
 * pass through Remember, which feeds both the limit on acts in one room and the trail that PlayRun
 * adds to a failure.
 */
#include "support/play/run_bot.h"

#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "battle/hero_turn.h"
#include "battle/skill_catalogue.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "dungeon/dream_economy.h"
#include "dungeon/movement.h"
#include "dungeon/preparation/dream_choice.h"
#include "dungeon/rooms.h"
#include "dungeon/run.h"
#include "engine/base/strings.h"
#include "engine/scene/stage.h"
#include "items/item_catalogue.h"
#include "shell/screens.h"
#include "support/play/node_paths.h"
#include "support/routes.h"

namespace {

using GameManager::battle;

constexpr double kMapSettling = 2;
constexpr double kEnergyWait = 60;
// At 0.35 seconds a pause, a screen has about eleven seconds to offer something before the bot
// starts closing windows.
constexpr int kPausesBeforeBackingOut = 30;
// About 700 seconds of pauses in a row without an act; a single act starts the count again.
constexpr int kMostIdlePauses = 2000;
// The count falls back to zero only when a step changes the hero's position, so a whole battle
// counts towards it.
constexpr int kMostActsInOneRoom = 1500;
constexpr size_t kActsRemembered = 12;
// With 200 as the maximum, the hero is badly hurt at 79 but not at 80.
constexpr double kHealBelowShare = 0.4;

constexpr std::string_view kWaysOut[] = {"BackBtn", "closeBtn", "cancelBtn"};
// Indexed by direction, in the same order as kSwipes and the rooms' tunnelList.
constexpr const char* kArrows[kDirections] = {"ahead", "right", "behind", "left"};
/// The finger pulls the next room towards it.
constexpr Vec2 kSwipes[kDirections] = {{0, -300}, {-300, 0}, {0, 300}, {300, 0}};

/// What answers each panel, spending no gems. Of those within reach, the first is tapped.
constexpr const char* kAnswers[] = {
    "DialogWindow/ChoosePanel/1",
    "DialogWindow",
    "PopUpWindow/Info/OKBtn",
    "PopUpWindow/Info/YesBtn",
    "PopUpWindow/YesOrNo/YesBtn",
    "ClaimItemPanel/OkBtn",
    "TempHomePage/BotLine/Continue",
    "TutOfMove/nextBtn",
    "TutOfMap/BackBtn",
    "DungeonPage/ItemBuffPanel/OK",
    // Rewards
    "DungeonPage/BattleWinWindow/bot/NextBtn",
    "DungeonPage/DIDropPanel/yesbtn",
    "DropPanel/OkBtn",
    "DropPanel/OkBtn2",
    "DungeonPage/ChooseBuffWindow/DoublePanel/NoBtn",
    "DungeonPage/ChooseBuffWindow/ConfirmBtn",
    // Rooms
    "DungeonPage/NormalBox/yesbtn",
    "DungeonPage/EvilBox/yesbtn",
    "DungeonPage/EventPanel/Success/yesbtn",
    "DungeonPage/EventPanel/Fail/yesbtn",
    "DungeonPage/EventPanel/yesbtn",
    "DungeonPage/EventPanel/nobtn",
    "DungeonPage/ChoosePanel/yesbtn",
    "DungeonPage/ChoosePanel/nobtn",
    "SkillShopWindow/BackBtn",
    "DreamMarket/nextBtn",
    // The end of a run
    "DungeonPage/NoSan/no",
    "DungeonPage/Battleground/Gamble_again/frame/NoBtn",
    "EXPDropPanel/NextBtn",
    "EnergyBonus/NextBtn",
    "AdsPanel/No",
    "SummaryPage/NextBtn",
    "LosePage/NextBtn",
};

bool IsRunOpen() { return DataManager::data().inDungeon != 0; }

// No dream is named here, so OpenDreamIfAffordable asks only after it has tapped one on the map.
bool CanAffordEntry() { return DataManager::data().energy >= DataManager::EnterDungeonEnergyCost(); }

// Searches down from the last dream on the map. The loop has no lower bound, so at least one dream
// must be open.
int NewestOpenDream() {
    int number = DungeonManager::kMapDreams - 1;
    while (!DungeonManager::IsDreamOpen(number)) --number;
    return number;
}

bool IsBadlyHurt(const HeroInDungeon& hero) { return hero.HP < kHealBelowShare * hero.H_maxHp; }

// Only healing items go to both the hero and the dolls.
bool IsPotion(const Item& item) {
    // The comparison is exact and ordered: an item that also has another target, or only one of
    // the two, is no potion.
    return ItemManager::Get_target(item.id) == std::vector{ItemTarget::Hero, ItemTarget::Doll};
}

/// The child of "Content" worth a tap in this room; null when there is none.
const char* ObjectToUse(const Room& room) {
    // Null sends Act on to Step, so a finished room is simply left.
    if (room.state == RoomState::Done) return nullptr;
    // Asked before the type, so a room with a fight in it is fought whatever else it holds.
    if (IsFightRoom(room)) return "Monster/FightBtn";
    using enum RoomType;
    switch (room.type) {
        // The comparison is strict: more than the reserve must remain once the chest's cost is
        // taken off, else the chest is passed by.
        case TreatureRoom: return DungeonManager::data().D_san > kChestSanityCost + kSpareSanity ? "Treature" : nullptr;
        // Its guard is many times as strong as the floor's monsters and cannot be fled; sanity buys the same loot.
        case EvilTreatureRoom:
            return DungeonManager::data().D_san > kCursedChestSanityCost + kSpareSanity ? "DevilBox" : nullptr;
        case MatBoxRoom: return "MatBox";
        case BuffRoom: return "Buff";
        case EventRoom: return "Event";
        case SkillRoom: return "Skill";
        case CampfireRoom: return "Camp";
        case ExitRoom: return "Exit";
        default: return nullptr;
    }
}

// Holds the state of one PlayRun call: the counters that detect a standstill or a loop, the latest
// acts for a failure's text, and the floor and outcome for the closing line.
class RunBot {
public:
    explicit RunBot(Driver& driver) : driver_(driver) {}

    void EnterDream(std::optional<int> dream) {
        ActUntil([] { return Driver::TapPoint(FindForScript(kBed)).has_value(); }, &RunBot::AnswerPanel);
        driver_.Tap(kBed);
        // Steps down one dream at a time while the open one is too dear, even if the caller named
        // it. With energy for dream 1 only, a start at 3 opens 3, 2 and then 1. Dream 0 is not
        // left again: its page stays open while the energy is waited for.
        for (int number = dream.value_or(NewestOpenDream()); !OpenDreamIfAffordable(number) && number > 0; --number) {
            TapWhenReady("DreamMap-ENV/DreamDetail/BackBtn");
        }
        while (!CanAffordEntry()) driver_.Wait(kEnergyWait);
        TapWhenReady("DreamMap-ENV/DreamDetail/EnterDream");
        TapWhenReady("DreamMap-ENV/TeamEntry/Botline/Enter");
        if (!IsRunOpen()) throw StepFailure("the dream was not entered");
    }

    void Play() {
        // A closed run is not enough to stop, since Act must still answer the closing pages before
        // the home page is loaded.
        ActUntil([] { return !IsRunOpen() && ViewManager::IsHomeLoaded(); }, &RunBot::Act);
        fmt::print("{} on floor {} after {} steps, at level {}\n", won_ ? "won" : "lost", floor_, steps_,
                   DungeonManager::data().hero->H_Lvl);
    }

    std::string Trail() const {
        std::string trail = "\nafter:\n  " + Join({history_.begin(), history_.end()}, "\n  ") + "\nwithin reach:";
        for (const Node& control : Driver::Controls()) trail += "\n  " + PathForScript(control);
        return trail;
    }

private:
    /// `act` answers false when it has found nothing to do.
    void ActUntil(const std::function<bool()>& done, bool (RunBot::*act)()) {
        // The goal is tested before each act, so nothing is tapped when it is already met. A pause
        // follows each pass, whether or not it acted.
        for (int idle_pauses = 0; !done(); driver_.Wait(kBotPause)) {
            // Backing out counts as an act too, so the next window closed this way has to wait
            // through the idle pauses again.
            const bool acted = (this->*act)() || (idle_pauses > kPausesBeforeBackingOut && BackOut());
            idle_pauses = acted ? 0 : idle_pauses + 1;
            if (idle_pauses > kMostIdlePauses) throw StepFailure("there is no way on");
            // Catches a loop in which the acts keep succeeding, which the idle count cannot see.
            if (acts_in_room_ > kMostActsInOneRoom) throw StepFailure("it goes round in circles");
        }
    }

    /// Leaves a window that the bot did not open and has no answer for.
    bool BackOut() {
        const std::vector<Node> controls = Driver::Controls();
        // Only the first match is tried; if it refuses the tap, the pass stays idle.
        const auto way_out = std::ranges::find_if(
            controls, [](const Node& control) { return std::ranges::count(kWaysOut, control.Name()) > 0; });
        return way_out != controls.end() && Tap(*way_out);
    }

    void TapWhenReady(const std::string& path) {
        // The wait comes first because Tap does not wait: it gives up at once on a node that no
        // tap would reach.
        driver_.Until(path);
        Tap(path);
    }

    // The dream is tapped even when it is too dear, so the caller must leave its page before
    // trying another.
    bool OpenDreamIfAffordable(int number) {
        driver_.Until("DreamMap-ENV/Map");
        driver_.Wait(kMapSettling);
        while (AnswerPanel()) driver_.Wait(kBotPause);
        driver_.Tap(FindForScript("DreamMap-ENV/Map/ScrollView/Viewport/Content/Areas").Child(number));
        return CanAffordEntry();
    }

    bool Act() {
        // Must come before AnswerPanel, which may tap the summary page away in this same pass. The
        // value is kept from then on.
        won_ |= FindForScript("SummaryPage").IsVisible();
        if (AnswerPanel()) return true;
        if (!IsRunOpen()) return false;
        floor_ = GameManager::data().dreamlvl;
        // Answers false during the monsters' turn, so that time counts as idle.
        if (battle().fighting) return battle().playerTurn && TakeTurn();
        if (const char* object = ObjectToUse(*DungeonManager::GetCurRoom())) {
            // If the object refuses the tap, the pass ends here and the bot waits, rather than
            // walk away from a room it has not finished.
            return Tap(std::string("DungeonPage/Content/") + object);
        }
        return Step();
    }

    void Remember(std::string act) {
        // Besides the limit, this number chooses the buff slot in AnswerPanel.
        ++acts_in_room_;
        if (history_.size() == kActsRemembered) history_.pop_front();
        history_.push_back(std::move(act));
    }

    /// False when no tap would reach the node now.
    bool Tap(const Node& node) {
        if (!Driver::TapPoint(node) || !node.IsInteractable()) return false;
        Remember("tap " + PathForScript(node));
        driver_.Tap(node);
        return true;
    }
    bool Tap(const std::string& path) { return Tap(FindForScript(path)); }

    bool AnswerPanel() {
        // Stops at the first path that takes the tap, so one pass answers one panel at most.
        if (std::ranges::any_of(kAnswers, [&](const char* path) { return Tap(path); })) return true;
        // Reached only when the window's NextBtn, listed in kAnswers, took no tap. The pass counts
        // as an act only if okBtn then takes one as well.
        if (Tap("DungeonPage/BattleWinWindow/bot/AutoBtn")) return Tap("DungeonPage/BattleWinWindow/bot/okBtn");
        // Moves through the slots as acts add up: after 7 acts it tries Slot1, after 8 Slot2.
        // Slot0 stands in when that slot takes no tap. ConfirmBtn is in kAnswers, so a later pass
        // confirms the choice.
        return Tap(fmt::format("DungeonPage/ChooseBuffWindow/Buffs/Slot{}/Buff", acts_in_room_ % 3)) ||
               Tap("DungeonPage/ChooseBuffWindow/Buffs/Slot0/Buff");
    }

    /// By arrow and by swipe in turn.
    bool Step() {
        const std::optional<int> dir = ChooseStep(true);
        if (!dir || !GameManager::canMove()) return false;
        const Node arrow = FindForScript(std::string("DungeonPage/MoveBtn/") + kArrows[*dir]);
        // The arrow must be within reach even when the move will be a swipe.
        if (!Driver::TapPoint(arrow)) return false;
        const GridPos from = DungeonManager::data().D_playerPos;
        // The count grows only when the position changes, so a move that led nowhere is tried
        // again in the same way.
        if (steps_ % 2 == 0) {
            Tap(arrow);
        } else {
            Remember(std::string("swipe ") + kArrows[*dir]);
            driver_.Drag(FindForScript("DungeonPage/Content"), kSwipes[*dir]);
        }
        if (DungeonManager::data().D_playerPos != from) {
            ++steps_;
            acts_in_room_ = 0;
        }
        return true;
    }

    bool TakeTurn() {
        const HeroInDungeon& hero = *DungeonManager::data().hero;
        if (FindForScript("DungeonPage/Battleground/Skill_bar").IsVisible()) {
            // The outcome is kept aside so that cancelBtn is tried whether or not a target took
            // the tap; either one makes the pass an act.
            const bool picked = PickTarget();
            // What is still in hand has been refused.
            return Tap("DungeonPage/Battleground/Skill_bar/cancelBtn") || picked;
        }
        if (IsBadlyHurt(hero) && PickPotion()) return true;
        // The first that succeeds ends the pass: a doll's bubble, then a skill of the hero, then a
        // plain tap on a target.
        return PickDollSkill() || PickSkill(hero) || PickTarget();
    }

    bool PickPotion() {
        const std::vector<Ref<Item>>& slots = DungeonManager::data().D_quickUseItem;
        const auto potion = std::ranges::find_if(slots, [](const Ref<Item>& stack) { return IsPotion(*stack); });
        // The place in the list is also the slot's number, so a potion at index 2 is tapped at
        // Slot2.
        return potion != slots.end() && Tap(fmt::format("DungeonPage/quickUseItem/Slot{}", potion - slots.begin()));
    }

    bool PickDollSkill() { return TapBubble("yes"); }

    bool PickSkill(const HeroInDungeon& hero) {
        for (const Ref<Skill>& skill : hero.skillList) {
            if (!skill || !GameManager::Battle_CanLauchSkill(hero, *skill)) continue;
            const std::string id = EnumName(skill->id);
            const bool heals = id.starts_with("Skill_Heal");
            // A healing skill is kept for a badly hurt hero. Any other skill must aim at a
            // monster, or it is passed over.
            if (heals ? !IsBadlyHurt(hero) : SkillManager::GetPointer(id) != TargetKind::Monster) continue;
            const Node card = FindForScript("DungeonPage/Battleground/quickUseBar/ScrollView/Viewport/Content/" + id);
            if (!card) continue;
            // A card outside the visible part of the bar has to be brought in before a tap can
            // reach it.
            Stage::ScrollIntoView(card);
            if (Tap(card.Find("icon"))) return true;
        }
        return false;
    }

    bool PickTarget() { return Tap("DungeonPage/Battleground/HitPad") || TapBubble("Pointer") || TapWeakestMonster(); }

    /// Taps the party's first bubble that shows this part.
    bool TapBubble(std::string_view part) {
        for (const Node& slot : FindForScript("DungeonPage/Battleground/Heroes").Children()) {
            const Node mark = slot.Find("bubble").Find(part);
            // Unlike Tap, this asks only that the mark is within reach, not that it is
            // interactable.
            if (!Driver::TapPoint(mark)) continue;
            Remember("tap " + PathForScript(mark));
            driver_.Tap(mark);
            return true;
        }
        return false;
    }

    bool TapWeakestMonster() {
        const std::vector<Fighter> monsters = Occupants(battle().monstersInBattle);
        if (monsters.empty()) return false;
        // On equal health the first one wins: of 30, 12 and 12 it takes the second.
        const Fighter weakest = *std::ranges::min_element(monsters, {}, &HeroInDungeon::HP);
        // The tap needs the fighter's slot in the battle, which may differ from its place in the
        // list of occupants.
        return Tap(
            FindForScript("DungeonPage/Battleground/Monsters").Child(SlotOf(battle().monstersInBattle, weakest)));
    }

    Driver& driver_;
    std::deque<std::string> history_;
    int acts_in_room_ = 0;
    int steps_ = 0;
    int floor_ = 0;
    bool won_ = false;
};

}  // namespace

void PlayRun(Driver& driver, std::optional<int> dream) {
    // Made outside the try block so that its history is still there when a failure is caught and
    // given the trail.
    RunBot bot(driver);
    try {
        if (!IsRunOpen()) bot.EnterDream(dream);
        bot.Play();
    } catch (const StepFailure& failure) {
        throw StepFailure(failure.what() + bot.Trail());
    }
}
