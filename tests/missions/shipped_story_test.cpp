// The story as it ships, from the first mission to the last.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/language.h"
#include "dungeon/dreams.h"
#include "engine/assets/assets.h"
#include "engine/base/numbers.h"
#include "items/inventory.h"
#include "missions/mission_catalogue.h"
#include "missions/story.h"
#include "shell/dialogue/script.h"
#include "support/rules.h"

namespace {

// The keepsakes are the items Item_SP_20 to Item_SP_31, both ends included.
constexpr int kFirstKeepsake = 20;
constexpr int kLastKeepsake = 31;

// A script that cannot be read becomes an empty text, which the check for at least one scene then
// reports.
auto ShippedScenes() { return ReadScenes(Assets::ReadText("OrvulanConversation").value_or("")); }

TEST(ShippedStory, EverySceneReadsInBothLanguagesAndNoStepLeavesIt) {
    StartNewGame();
    const auto scenes = ShippedScenes();
    ASSERT_FALSE(scenes.empty());
    for (const auto& [name, chinese] : scenes) {
        for (const auto& lines : {chinese, Language::GetConversations("Conversation_" + name)}) {
            // Both languages need the same number of lines, because the steps between lines are
            // counted by position.
            ASSERT_EQ(lines.size(), chinese.size()) << name;
            for (int i = 0; i < std::ssize(lines); ++i) {
                const auto line = DialogueLine::Parse(lines[i]);
                ASSERT_TRUE(line) << lines[i];
                for (const auto& sentence : line->sentences) EXPECT_LE(i + sentence.step, std::ssize(lines)) << name;
            }
        }
    }
}

TEST(ShippedStory, EveryMissionAsksForSomethingAndHasItsScenes) {
    StartNewGame();
    const auto scenes = ShippedScenes();
    // Mission ids are numbered without gaps, since the walk ends at the first number that is not
    // in the table.
    for (int i = 0; MissionManager::dataDict().Contains(MissionManager::MissionId(i)); ++i) {
        const std::string id = MissionManager::MissionId(i);
        SCOPED_TRACE(id);
        GameManager::StartMission(id);
        // Records are checked once more, so a goal that a new game already meets would show up
        // here as finished.
        ViewHome::CheckReachLevelEvent();
        EXPECT_FALSE(GameManager::IfMissionFinished());
        EXPECT_NE(MissionManager::GetDes(id), "");

        const MissionRow& mission = MissionManager::Current();
        EXPECT_TRUE(scenes.contains(mission.start_dialogue));
        EXPECT_TRUE(mission.finish_dialogue.empty() || scenes.contains(mission.finish_dialogue));
        for (const auto& [floor, scene] : mission.halfway_dialogues) {
            EXPECT_TRUE(scenes.contains(scene));
            // A scene set for a floor deeper than the dream has would never be played.
            EXPECT_LE(floor, DungeonManager::GetMaxFloorOfDungeon(mission.location));
        }
    }
}

TEST(ShippedStory, TheWholeChainGivesBackEveryKeepsake) {
    StartNewGame();
    GameManager::StartMission(MissionManager::MissionId(0));
    while (!GameManager::data().curMission->ID.empty()) {
        const MissionRow& mission = MissionManager::Current();
        // These two goals get the items they ask for; the others are handed in at once, without
        // their deeds.
        if (mission.goal == MissionGoal::Monster_Item || mission.goal == MissionGoal::Boss_Item) {
            DataManager::AddItem(mission.demand.Stack());
        }
        GameManager::FinishMission();
        // Takes the step that follows the claim and makes the next mission current. The loop ends
        // when that leaves an empty mission id.
        GameManager::OnFinishMissionCompleted();
    }
    for (int keepsake = kFirstKeepsake; keepsake <= kLastKeepsake; ++keepsake) {
        EXPECT_TRUE(DataManager::CheckIfItemEnough(ItemOf("Item_SP_" + NumberText(keepsake), 1))) << keepsake;
    }
}

}  // namespace
