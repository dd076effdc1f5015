/*
 * Plays short stories made for the test and checks when a mission counts as finished, what its
 * hand-in pays and what comes next. Begin loads a story of one mission with any goal, and
 * BeginChain loads two whose first reward satisfies the second. Deeds arrive as game events, as
 * records or as changes to the hero's data, and IfMissionFinished is then asked. FinishMission
 * pays and saves, while the next mission starts only when the claim is confirmed.
 */
#include "missions/story.h"

#include "app/startup.h"
#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "devtools/debug_flags.h"
#include "heroes/equip_generation.h"
#include "missions/achievements.h"
#include "missions/game_events.h"
#include "missions/mission_catalogue.h"
#include "support/home_rules.h"

using namespace GameManager;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Story : public HomeRules {
protected:
    /// Starts a story of one mission; `goal` is "character,kind,location,demand,parameter".
    void Begin(const std::string& goal) {
        Rows("Mission", "Mission_0,一,目标,0," + goal + ",,,,2@halfway,,The goal");
        Start();
        InitData();
        data().dreamID = "Dungeon_0";
        StartMission("Mission_0");
    }

    // The first mission takes 2 of the 5 Wool and gives 3 Silk; the second only needs 1 Silk to be
    // held, so it is finished as soon as it starts.
    void BeginChain() {
        Rows("Mission",
             "Mission_0,一,,0,,Monster_Item,Dungeon_0,Wool/2,50,Item:Silk*3;Equip:Sword;Energy:30,open_0,close_0,,,\n"
             "Mission_1,二,,0,,Have_Item,,Silk/1,,Item:Item_SP_0*5,open_1,,,,");
        Start();
        StartMission("Mission_0");
        Give("Wool", 5);
    }
};

Ref<Equipment> Cap(int level, int star) {
    Ref<Equipment> cap = EquipManager::GetAEquip("Cap");
    cap->E_level = level;
    cap->E_Star = star;
    return cap;
}

void Kill(const char* monster) { GameEvents::MonsterFell(monster, false); }

// A record counts for the mission only after the check has run, so the two steps belong together.
void SetRecord(const char* dream, int floor) {
    DataManager::GetDream(dream).lvlRecord = floor;
    ViewHome::CheckReachLevelEvent();
}

TEST_F(Story, EveryGoalIsMetByItsDeedAndNotByANearMiss) {
    struct Case {
        std::string goal;
        Action near_miss;
        Action deed;
    };
    // The hero is looked up at every use, because each case starts the game anew and a reference
    // kept from before could be out of date.
    const auto hero = []() -> HeroData& { return DataManager::CurHero(); };
    // The near miss stays in force when the deed follows, so some cases add up: one kill of two,
    // then the other. Others test the border. Mon_1 must not match the listed Mon_10, a record of
    // 3 is too low for floor 5 while 4 is enough, and a worn piece of star 4 does not meet a
    // demand for star 3. For two pieces of equipment, one may be forged and the other smithed.
    const std::vector<Case> cases = {
        {",Kill_Monster,,2,", [] { Kill("Mon_1"); }, [] { Kill("Mon_2"); }},
        {",Kill_MonsterSP,Dungeon_0/0,1,Mon_10;Mon_2", [] { Kill("Mon_1"); }, [] { Kill("Mon_2"); }},
        {",Kill_MonsterSP,Dungeon_1,1,ALL", [] { Kill("Mon_1"); },
         [] {
             data().dreamID = "Dungeon_1";
             Kill("Mon_1");
         }},
        {"doll,Lotter,,1,", [] { GameEvents::ClipsDrawn("hero"); }, [] { GameEvents::ClipsDrawn("doll"); }},
        {",Clear_Dungeon,Dungeon_0,1,", [] { SetRecord("Dungeon_0", 2); }, [] { SetRecord("Dungeon_0", 3); }},
        {",Reach_DungeonFloor,Dungeon_1,5,", [] { SetRecord("Dungeon_1", 3); }, [] { SetRecord("Dungeon_1", 4); }},
        {",Clear_Area,,0,0", [] { SetRecord("Dungeon_24", 2); }, [] { SetRecord("Dungeon_25", 2); }},
        {",Equip_LvlUp,,3/1,2", [] { GameEvents::EquipLevelGained(*Cap(2, 0)); },
         [] { GameEvents::EquipLevelGained(*Cap(3, 0)); }},
        {",Forge,,Equip/2,", [] { GameEvents::ItemForged(), GameEvents::EquipForged(*Cap(1, 0)); },
         [] { GameEvents::EquipSmithed(1); }},
        {",Wear_Equip_Star,,3/1,2", [=] { hero().equipOnBody[2] = Cap(1, 4); },
         [=] { hero().equipOnBody[2] = Cap(1, 3); }},
        {"Hero/0,LvlUp,,3,", [=] { hero().Star = 3; }, [=] { hero().Level = 3; }},
        {"HeroStart/0,LvlUp,,3,", [=] { hero().Level = 3; }, [=] { hero().Star = 3; }},
        {"Cat,LvlUp,,2,", [] { OrvulanManager::AddExp(22); }, [] { OrvulanManager::AddExp(1); }},
        {"Doll,LvlUp,,2,", [] { DataManager::data().dollsTeam[3] = New<Doll>("Doll_0"); },
         [] { DataManager::data().dollsTeam[3]->lvl = 2; }},
        {",Get_Talent,,2,", [=] { hero().UsedTalentPoint = 1; }, [=] { hero().UsedTalentPoint = 2; }},
        {",Boss_Item,Dungeon_0,Wool/2,50", [] { Give("Wool", 1); }, [] { Give("Wool", 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        Begin(c.goal);
        c.near_miss();
        EXPECT_FALSE(IfMissionFinished());
        c.deed();
        EXPECT_TRUE(IfMissionFinished());
        // A brace left in the text would mean that a placeholder of the goal's sentence was not
        // filled in.
        EXPECT_THAT(MissionManager::GetDes("Mission_0"), testing::Not(HasSubstr("{")));
    }
}

TEST_F(Story, AHandInPaysAndItsConfirmationStartsTheNext) {
    BeginChain();
    FinishMission();
    EXPECT_EQ(Held("Wool"), 3);
    EXPECT_EQ(Held("Silk"), 3);
    EXPECT_EQ(DataManager::data().equipInventory.size(), 1u);
    EXPECT_EQ(DataManager::data().energy, 51);

    Told().confirm_claim();
    // The repeated confirmation must do nothing. Mission_1 is already finished by the Silk held,
    // so a second advance would skip it.
    Told().confirm_claim();
    EXPECT_EQ(data().curMission->ID, "Mission_1");
    EXPECT_EQ(data().missionIndex, 1);
    EXPECT_THAT(Told().dialogues, ElementsAre("open_0", "close_0", "open_1"));
}

TEST_F(Story, QuittingAtTheClaimPanelDoesNotPayTwice) {
    BeginChain();
    FinishMission();
    // The game starts again before the claim is confirmed. The hand-in was saved together with its
    // reward, so the mission index is already 1 and finishing again pays nothing.
    Start();
    EXPECT_FALSE(IfMissionFinished());
    FinishMission();
    EXPECT_EQ(Held("Silk"), 3);
    EXPECT_EQ(data().missionIndex, 1);
}

TEST_F(Story, TheChainEndsWithNoMission) {
    BeginChain();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(IfMissionFinished());
        FinishMission();
        Told().confirm_claim();
    }
    // Having an item is not handing it in: the second mission leaves all 3 Silk in place.
    EXPECT_EQ(Held("Silk"), 3);
    EXPECT_EQ(data().curMission->ID, "");
    EXPECT_EQ(data().missionIndex, 2);
    debug().debug_cheat = true;
    // With no mission left there is nothing to finish, not even with the cheat switched on.
    EXPECT_FALSE(IfMissionFinished());
}

TEST_F(Story, OnlyARunInTheMissionsDreamIsItsRun) {
    Rows("Achievement", "Ach4,,1,10");
    Begin(",Clear_Dungeon,Dungeon_0,1,");
    data().dreamlvl = 2;
    for (const char* dream : {"Dungeon_1", "Dungeon_0"}) {
        // Asked at the start of each turn, so the second time it shows that the run in Dungeon_1
        // did not count.
        EXPECT_FALSE(IfMissionFinished());
        data().dreamID = dream;
        GameEvents::RunStarted();
        GameEvents::FloorEntered();
        GameEvents::DreamFinished();
    }
    EXPECT_TRUE(IfMissionFinished());
    // Both runs enter floor 2, but the halfway scene plays only in the mission's own dream.
    EXPECT_THAT(Told().dialogues, ElementsAre("halfway"));
    EXPECT_FALSE(AchieveManager::CanClaim("Ach4"));
}

TEST_F(Story, EarlierDrawsAreCredited) {
    Begin("hero,Lotter,,1,");
    Give("MemoryClip_0", 10);
    StartMission("Mission_0");
    // Ten clips do not yet stand for an earlier draw, but the eleventh does. The mission is
    // started again each time because the credit is given at its start.
    EXPECT_FALSE(IfMissionFinished());
    Give("MemoryClip_0", 1);
    StartMission("Mission_0");
    EXPECT_TRUE(IfMissionFinished());
}

TEST_F(Story, AGoalWithoutASentenceOfItsOwnUsesTheTables) {
    Begin(",Reach_DungeonFloor,Dungeon_1,5,");
    // Floor 5 of the dream has to appear together with the dream's own label.
    EXPECT_THAT(MissionManager::GetDes("Mission_0"), testing::AllOf(HasSubstr("[1-2]"), HasSubstr("5")));
    // This hero goal has no sentence of its own, so the text comes from the mission's row, in the
    // language being spoken.
    Begin("Hero/7,LvlUp,,3,");
    EXPECT_EQ(MissionManager::GetDes("Mission_0"), "The goal");
    SpeakChinese();
    EXPECT_EQ(MissionManager::GetDes("Mission_0"), "目标");
}

}  // namespace
