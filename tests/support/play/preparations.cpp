// Commands that put a game into a state which would take hours to reach by taps, and that look into its records.

#include <cstdio>

#include <fmt/core.h>

#include "battle/skill_catalogue.h"
#include "companions/dolls.h"
#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/player_data.h"
#include "dungeon/dreams.h"
#include "dungeon/entering.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "heroes/equip_catalogue.h"
#include "heroes/equip_generation.h"
#include "heroes/hero_roster.h"
#include "items/inventory.h"
#include "missions/mission_catalogue.h"
#include "support/play/commands.h"
#include "support/play/node_paths.h"

namespace {

using Args = const Arguments&;

constexpr double kLongestLoad = 30;

// Index and quest are set together so that they agree. An id that the catalogue lacks makes a
// quest with an empty id.
void MakeMissionCurrent(int index) {
    GameManager::data().missionIndex = index;
    const std::string id = MissionManager::MissionId(index);
    GameManager::data().curMission = New<Quest>(MissionManager::dataDict().Contains(id) ? id : "");
}

// Writes the records alone: the data version, the marks for the tutorial and the opening, and the
// first mission, which has index 0. It taps nothing and waits for nothing.
void PrepareGame(Driver&, Args) {
    GameManager::data().VERSION = GameManager::kDataVersion;
    GameManager::data().toturIndex = "null";
    DataManager::Zr_SaveInt_InOtherKeyValueSavePairs(kOpeningSeenKey, 1);
    DataManager::Zr_SaveInt_InOtherKeyValueSavePairs("StartMoveTutorial", 1);
    MakeMissionCurrent(0);
}

void WaitOutTransitions(Driver& driver) {
    // Gives the mask or curtain time to come up. Without it the test below could pass before the
    // transition has begun.
    driver.Wait(0.1);
    const auto uncovered = [] {
        return !FindForScript("LoadingMask").IsVisible() && !FindForScript("/ToolCanvas/Curtain").IsVisible();
    };
    if (!driver.WaitFor(uncovered, kLongestLoad)) throw StepFailure("the screen never loaded");
}

void Begin(Driver& driver, Args) {
    driver.Until("StartPage/startButton");
    // The box is tapped only while its mark is missing, and before the start button.
    if (!FindForScript("StartPage/policy/check").IsVisible()) driver.Tap("StartPage/policy/checkButton");
    driver.Tap("StartPage/startButton");
    WaitOutTransitions(driver);
}

// Enters a dream straight from the records, without the taps on the start and home pages. An
// unknown dream is refused before anything has changed.
void PrepareRun(Driver& driver, Args args) {
    if (!DungeonManager::HasDream(args.Word(0))) throw StepFailure("there is no such dream");
    // The start button is never tapped on this way, so its page has to be put out of sight here.
    FindForScript("StartPage").Hide();
    GameManager::ChooseDream(args.Word(0));
    // The level is 1 unless the script gives one.
    GameManager::data().dreamlvl = ToInt(args.Number(1, 1));
    GameManager::EnterDungeon(GameManager::data().dreamlvl, true, true);
    WaitOutTransitions(driver);
}

// Puts a room of the wanted type next to the player's, in direction 0, and opens the way to it.
void PrepareRoom(Driver&, Args args) {
    const std::optional<RoomType> type = ParseEnum<RoomType>(args.Word(0));
    const Ref<Room> here = DungeonManager::GetCurRoom();
    // An unknown type and a missing current room end with the same message, before the map is
    // touched.
    if (!type || !here) throw StepFailure("expected a room type, during a run");
    const GridPos ahead = Neighbour(DungeonManager::data().D_playerPos, 0);
    const Ref<Room> room = New<Room>(*type);
    room->content = ToInt(args.Number(1, 0));
    // A room that already stands there hands on its tunnels, so its links to other neighbours are
    // kept.
    if (const Ref<Room> old = DungeonManager::RoomAt(ahead)) room->tunnelList = old->tunnelList;
    // A tunnel is recorded in both rooms: direction 0 in this one and the opposite direction in
    // the new one.
    here->tunnelList[0] = room->tunnelList[Opposite(0)] = 1;
    DungeonManager::data().levelMap[ahead] = room;
    // The map was changed behind the page's back, so the buttons have to be brought up to date
    // with the new way.
    Port<DungeonPageView>().ShowMoveButtons();
}

// A count of 3 clears Dungeon_0, Dungeon_1 and Dungeon_2. Dreams beyond the count keep their
// records, so a smaller count later takes nothing back.
void ClearDreams(int count) {
    for (int number = 0; number < count; ++number) {
        Dream& dream = DataManager::GetDream("Dungeon_" + NumberText(number));
        dream.lvlRecord = DungeonManager::GetMaxFloorOfDungeon(dream.ID);
        dream.firstPass = true;
    }
}

// Goes up level by level, each time with just the experience that is missing: at 30 of 100 it adds
// 70. The reference reads the live record, so each turn sees the new level. A cat already at or
// above the level stays as it is.
void RaiseCatTo(int level) {
    const OrvulanManager::Data& cat = OrvulanManager::data();
    while (cat.Level < level) OrvulanManager::AddExp(OrvulanManager::Exp_need_for_lvl(cat.Level) - cat.exp);
}

void FuelDolls(int fuel) {
    // Places on the team without a doll are null and are skipped.
    for (const Ref<HeroInDungeon>& doll : DungeonManager::data().dollsOnBat) {
        if (doll) doll->skillfuel = fuel;
    }
}

void StarBag(int stars) {
    for (const Ref<Equipment>& piece : DataManager::data().equipInventory) piece->E_Star = stars;
}

// Sets one number in the records by name. "run-bag-room" is the free room and not the whole: with
// 12 items in the bag, a value of 3 makes the storage 15. "mp" and "hp" go through the run's hero,
// so they need a run with one.
void Set(Driver&, Args args) {
    const std::map<std::string, std::function<void(int)>> setters = {
        {"cat", RaiseCatTo},
        {"dreams", ClearDreams},
        {"mission", MakeMissionCurrent},
        {"energy", [](int value) { DataManager::data().energy = value; }},
        {"hero-level", [](int value) { DataManager::CurHero().Level = value; }},
        {"hero-exp", [](int value) { DataManager::CurHero().EXP = value; }},
        {"hero-star", [](int value) { DataManager::CurHero().Star = value; }},
        {"smith-level", [](int value) { DataManager::CurHero().EquipSmithLvl = value; }},
        {"smith-exp", [](int value) { DataManager::CurHero().EquipSmithExp = value; }},
        {"talent-points", [](int value) { DataManager::CurHero().TalentPoint = value; }},
        {"sanity", [](int value) { DungeonManager::data().D_san = value; }},
        {"bag-stars", StarBag},
        {"equipment-room", [](int value) { DataManager::data().equipStorage = value; }},
        {"run-bag-room",
         [](int value) { DataManager::data().dunBagStorage = DungeonManager::GetNumOfAllItems() + value; }},
        {"fuel", FuelDolls},
        {"mp", [](int value) { DungeonManager::data().hero->MP = value; }},
        {"hp", [](int value) { DungeonManager::data().hero->HP = value; }},
    };
    const auto setter = setters.find(args.Word(0));
    // An unknown name fails before its value is read.
    if (setter == setters.end()) throw StepFailure("there is nothing of that name to set");
    setter->second(args.Whole(1));
}

bool IsEquipment(const std::string& id) { return EquipManager::EquipDict().Contains(id); }

void RollPieces(const std::string& id, double count, std::vector<Ref<Equipment>>& bag) {
    // Each piece comes from its own call, so no two places in the bag are made to share one. The
    // count may be a fraction, and 2.5 gives three pieces, for i = 0, 1 and 2.
    for (int i = 0; i < count; ++i) bag.push_back(EquipManager::GetAEquip(id));
}

// The catalogues decide what an id is: a doll first, then equipment, and whatever is in neither
// goes to the bag as an item. A doll comes singly, whatever count is given; the others default to
// one.
void Give(Driver&, Args args) {
    const std::string& id = args.Word(0);
    if (DollManager::dataDict().Contains(id)) return DataManager::data().dolls.push_back(DollManager::GetDoll(id));
    if (IsEquipment(id)) return RollPieces(id, args.Number(1, 1), DataManager::data().equipInventory);
    DataManager::AddItem(ItemOf(id, args.Number(1, 1)));
}

void GiveInRun(Driver&, Args args) {
    const std::string& id = args.Word(0);
    // Dream items are told by the prefix of their id and have a list of their own. Dolls are not
    // looked for here, unlike in Give.
    if (id.starts_with("DItem_"))
        return DungeonManager::data().D_DreamItems.push_back(New<DreamItem>(id, ToInt(args.Number(1, 1))));
    if (IsEquipment(id)) return RollPieces(id, args.Number(1, 1), DungeonManager::data().D_equips);
    DungeonManager::AddItem(ItemOf(id, args.Number(1, 1)));
}

void PrepareTeam(Driver&, Args args) {
    auto& team = DataManager::data().dollsTeam;
    // The shorter of the two counts sets how many places are filled: names beyond the team's size
    // are dropped, and places without a name keep what they hold.
    for (size_t i = 0; i < std::min(args.Count(), team.size()); ++i) team[i] = DollManager::GetDoll(args.Word(i));
    // Opens as many places as there are names but closes none: with three open, two names leave
    // three.
    DataManager::data().doll_slot_unlock =
        std::max(DataManager::data().doll_slot_unlock, static_cast<int>(args.Count()));
}

void GiveHero(Driver&, Args args) {
    ViewHome::AAAChangeCurHeroTo(args.Number(0));
    // The level goes to whichever hero stands last in the list after the change, and is 1 unless
    // given.
    DataManager::data().heroList.back()->Level = args.Number(1, 1);
}

// The two special names are tried first, then the stacks of items, and last the pieces of
// equipment. "equipment" counts every piece in the bag, a piece's id only those of its kind, and
// an id found nowhere gives 0.
double CountAtHome(const std::string& id) {
    if (id == "energy") return DataManager::data().energy;
    if (id == "equipment-room") return DataManager::data().equipStorage;
    if (const Ref<Item> stack = DataManager::GetItem(id)) return stack->num;
    const auto is_wanted = [&](const Ref<Equipment>& piece) { return id == "equipment" || piece->ID == id; };
    return static_cast<double>(std::ranges::count_if(DataManager::data().equipInventory, is_wanted));
}

void Holds(Driver&, Args args) {
    const double count = CountAtHome(args.Word(0));
    // One number asks for exactly that count; two give a range with both ends included, so "5 10"
    // accepts 5 and 10.
    if (count < args.Number(1) || count > args.Number(2, args.Number(1))) {
        throw StepFailure(fmt::format("the player holds {}", count));
    }
}

}  // namespace

void AddPreparations(Commands& commands) {
    commands.insert({
        {"prepare game", PrepareGame},
        {"prepare team", PrepareTeam},
        {"prepare run", PrepareRun},
        {"prepare room", PrepareRoom},
        {"begin", Begin},
        {"set", Set},
        {"set key",
         [](Driver&, Args args) { DataManager::Zr_SaveValue_InOtherKeyValueSavePairs(args.Word(0), args.Word(1)); }},
        {"give", Give},
        {"give skill",
         [](Driver&, Args args) {
             // Needs a run with a hero, whose list of skills is added to directly.
             DungeonManager::data().hero->skillList.push_back(SkillManager::GetSkillByID(args.Word(0)));
         }},
        {"give hero", GiveHero},
        {"give run", GiveInRun},
        {"holds", Holds},
        {"count",
         [](Driver&, Args args) {
             // Counts as "holds" does, but prints the result and does not judge it.
             fmt::print("{} {}\n", args.Word(0), CountAtHome(args.Word(0)));
             std::fflush(stdout);
         }},
    });
}
