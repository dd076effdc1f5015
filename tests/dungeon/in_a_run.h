/*
 * Provides the common ground of the dungeon tests: a game with the small dreams loaded, a run
 * already entered, and an Onlooker in place of the screens. The rules change the run, hero and
 * game data, and whatever they would show lands in the Onlooker, which tests read through seen.
 * The short helpers set up the situation a test needs, such as a room, a bag or a fixed luck, and
 * read the outcome. A new fixture is built for each test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/entering.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "items/inventory.h"
#include "support/rules.h"
#include "support/sandbox.h"
#include "support/small_dreams.h"

/// Remembers what the rules have shown, and answers nothing by itself.
struct Onlooker : ToldNotices, DungeonPageView, RunPanelsView, ScreenSwitch {
    // Keeps the notices in the order they came, so a test can check sequence and repetition
    // together. The fields below hold just the latest value.
    std::vector<std::string> shown;
    RunChoice choice;
    bool affordable = false;
    RunGains gains;
    SanityBonus bonus;
    ::Action on_claimed;

    // The action is dropped, so a question stays unanswered and what would follow a yes does not
    // happen.
    void PopUpYesOrNo(const std::string& text, const ::Action&) override { shown.push_back(text); }
    void Show_claim_item(const std::vector<Ref<Item>>&, const std::vector<Ref<Equipment>>&,
                         const ::Action& on_ok) override {
        // The action is stored instead of run, which lets a test decide when the claim is
        // confirmed and confirm it twice.
        on_claimed = on_ok;
    }
    void MoveAnimation(int, bool) override { shown.push_back("wall"); }
    void DyingAnim() override { shown.push_back("warning"); }
    void No_san() override { shown.push_back("no sanity"); }
    void Gamble_again() override { shown.push_back("second throw"); }
    void EnterNextLevelAnim(::Action) override { shown.push_back("curtain"); }
    void HomePage() override { shown.push_back("home"); }
    void EventChoosePanel(const std::string&, const RunChoice& offered, bool can_pay) override {
        choice = offered;
        affordable = can_pay;
    }
    void BattleWinPanel(const RunGains& gained) override { gains = gained; }
    void ShowEnergyBonus(const SanityBonus& applied) override { bonus = applied; }
};

/// A fresh game, standing in the start room of the first small dream.
class InARun : public testing::Test {
protected:
    // The dreams are loaded before one is entered, and the views are plugged in first so that
    // anything shown on entering already has a receiver.
    InARun() {
        LoadSmallDreams();
        Plug<Notices>(seen);
        Plug<DungeonPageView>(seen);
        Plug<RunPanelsView>(seen);
        Plug<ScreenSwitch>(seen);
        Enter();
    }

    static DungeonManager::Data& run() { return DungeonManager::data(); }
    // Looks the hero up on each call, so it follows the run's present hero even after another
    // Enter.
    static HeroInDungeon& hero() { return *run().hero; }
    static GameManager::Data& game() { return GameManager::data(); }
    static Room& room() { return *DungeonManager::GetCurRoom(); }

    static void Enter(const std::string& dream_id = "Dungeon_0", int floor = 1) {
        // The dream is chosen first because EnterDungeon is told only the floor. Tests call this
        // again to start a run with other supplies, gear or dreams.
        GameManager::ChooseDream(dream_id);
        GameManager::EnterDungeon(floor, true, true);
    }

    /// Makes the current room an unused one of this type.
    static void StandIn(RoomType type, int content = 0) {
        // The rest of the room, its tunnels and info included, stays as it was dug.
        room().type = type;
        room().state = RoomState::Entered;
        room().content = content;
    }

    /// Every draw takes this place in its range, from 0 for the lowest to 1 for the highest.
    static void FixLuck(double place) {
        // The function is called after FixLuck has returned, so the place is captured by value.
        Random::Script([place] { return place; });
    }

    static void Carry(const char* id, double count) { DungeonManager::AddItem(ItemOf(id, count)); }
    static double Carried(const char* id) { return CountOf(DungeonManager::GetItem(id)); }
    static double AtHome(const char* id) { return CountOf(DataManager::GetItem(id)); }
    // A missing stack counts as 0, so tests can compare amounts without first asking whether the
    // item is there.
    static double CountOf(const Ref<Item>& stack) { return stack ? stack->num : 0; }

    static Ref<Equipment> FoundSword() {
        const auto sword = New<Equipment>("Sword");
        // The mark tells equipment found in a run from equipment brought from home; the two are
        // treated differently when a run is lost.
        sword->MadeInDun = true;
        return sword;
    }

    // Although declared last, it exists before the constructor body runs, which plugs this one
    // object in under four interfaces.
    const std::shared_ptr<Onlooker> seen = std::make_shared<Onlooker>();
};
