/*
 * Drives the chain of missions through the single record curMission. StartMission installs a
 * mission, IfMissionFinished tests its goal, FinishMission pays it and leaves a blank record, and
 * OnFinishMissionCompleted starts the one that missionIndex points to. Some goals are counted in
 * the record's feed, others are measured from the player's data at each test. A blank ID stands
 * for no mission. FinishMission does not test the goal, so its caller has to ask IfMissionFinished
 * first.
 */
#include "missions/story.h"

#include <algorithm>
#include <optional>

#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "devtools/debug_flags.h"
#include "dungeon/dreams.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "items/inventory.h"
#include "missions/mission_catalogue.h"
#include "missions/quests.h"

namespace {

/// A player who has these has evidently drawn clips before.
constexpr char kTelltaleDoll[] = "Doll_5";
constexpr char kTelltaleDollClip[] = "Clip_Doll_5";
constexpr char kTelltaleHeroClip[] = "MemoryClip_0";
constexpr int kHeroClipsWithoutDraws = 10;

// Dereferences without a check, so curMission must never be null; between missions it holds a
// Quest with an empty ID.
Quest& Progress() { return *GameManager::data().curMission; }

bool IsCleared(const std::string& dream) {
    return DataManager::GetDream(dream).lvlRecord >= DungeonManager::GetMaxFloorOfDungeon(dream);
}

/// Finishing a floor is reaching the next.
bool HasReachedFloor(const MissionRow& mission) {
    // A demand of floor 5 is met from a record of 4, as 4 + 1 >= 5.
    return DataManager::GetDream(mission.location).lvlRecord + 1 >= mission.demand.count;
}

// The character text says whom to measure: "Cat", "Doll", or a hero with a class after the slash.
// "Hero/2" compares the level of heroes of class 2, "HeroStart/2" their stars. One that reaches
// the goal is enough, and any other text is never met.
bool HasGrown(const MissionRow& mission) {
    const auto [who, class_text] = CutAt(mission.character, '/');
    const double goal = mission.demand.count;
    const DataManager::Data& player = DataManager::data();
    if (who == "Cat") return OrvulanManager::data().Level >= goal;
    if (who == "Doll") {
        const auto grown = [goal](const Doll& doll) { return doll.lvl >= goal; };
        return FindIn(player.dolls, grown) || FindIn(player.dollsTeam, grown);
    }
    if (who != "Hero" && who != "HeroStart") return false;
    const auto measure = who == "Hero" ? &HeroData::Level : &HeroData::Star;
    // A class that cannot be parsed leaves this empty, and an empty optional equals no hero's
    // class, so the goal stays unmet.
    const std::optional<int> hero_class = ParseInt(class_text);
    return std::ranges::any_of(player.heroList, [&](const Ref<HeroData>& hero) {
        return hero->HeroClass == hero_class && (*hero).*measure >= goal;
    });
}

int TalentPointsSpent() {
    int spent = 0;
    for (const Ref<HeroData>& hero : DataManager::data().heroList) spent += hero->UsedTalentPoint;
    return spent;
}

bool WearsStarredPieces(const MissionRow& mission) {
    const auto matches = [&](const Ref<Equipment>& piece) {
        // A slot may be empty, hence the null test. The star must equal the demanded grade
        // exactly; a higher one does not count.
        return piece && piece->E_pos == mission.ParameterNumber() && piece->E_Star == mission.demand.Grade();
    };
    return std::ranges::count_if(DataManager::CurHero().equipOnBody, matches) >= ToInt(mission.demand.count);
}

// Counted goals compare feed, which has to be reported as things happen. The rest look at the
// present state, so they can be met by what the player did before the mission began, and item
// goals can become unmet again.
bool IsGoalMet(const MissionRow& mission) {
    switch (mission.goal) {
        case MissionGoal::Kill_Monster:
        case MissionGoal::Kill_MonsterSP:
        case MissionGoal::Active_Skill:
        case MissionGoal::Lotter:
        case MissionGoal::Clear_Dungeon:
        case MissionGoal::Equip_LvlUp:
        case MissionGoal::Forge: return Progress().feed >= mission.demand.count;
        case MissionGoal::Reach_DungeonFloor: return HasReachedFloor(mission);
        case MissionGoal::LvlUp: return HasGrown(mission);
        case MissionGoal::Get_Talent: return TalentPointsSpent() >= mission.demand.count;
        case MissionGoal::Wear_Equip_Star: return WearsStarredPieces(mission);
        case MissionGoal::Have_Item:
        case MissionGoal::Monster_Item:
        case MissionGoal::Boss_Item: return DataManager::CheckIfItemEnough(mission.demand.Stack());
        case MissionGoal::Clear_Area:
            // An empty list of dreams passes too, since all_of is true of nothing.
            return std::ranges::all_of(
                DataManager::GetDreamIDsOfArea(ToInt(mission.demand.count), mission.ParameterNumber()), IsCleared);
        case MissionGoal::None: break;
    }
    return false;
}

// Estimates past draws from what the player owns. The doll part adds at most 1. The hero part adds
// 1 for each hero above one star, or for every hero if the clips are held: three heroes, one of
// them with 2 stars, give 1 without the clips and 3 with them.
int EarlierDraws(const std::string& character) {
    int draws = 0;
    if (Contains(character, "doll") &&
        (DataManager::CheakContainItem(kTelltaleDollClip, 0) || DataManager::CheakContainDoll(kTelltaleDoll))) {
        ++draws;
    }
    if (Contains(character, "hero")) {
        const bool holds_clips = DataManager::CheakContainItem(kTelltaleHeroClip, kHeroClipsWithoutDraws);
        for (const Ref<HeroData>& hero : DataManager::data().heroList) {
            if (hero->Star > 1 || holds_clips) ++draws;
        }
    }
    return draws;
}

}  // namespace

namespace GameManager {

void StartMission(const std::string& id) {
    // Has to come first: the credit for earlier draws and the map point are both written through
    // Progress into this new record.
    data().curMission = New<Quest>(id);
    CheakIfFinshMission(id);
    const std::vector<int> points = QuestManager::GetEmptyPoints(true);
    // With no point free, the mission keeps the value that a new Quest starts with.
    if (!points.empty()) Progress().randomPoint = Random::Pick(points);
    if (const std::string opening = MissionManager::GetStartDialog(id); !opening.empty()) {
        ConversationManager::StartConversation(opening);
    }
    SaveGame();
}

void CheakIfFinshMission(const std::string& id) {
    const MissionRow& mission = MissionManager::dataDict()[id];
    if (mission.goal == MissionGoal::Lotter) Progress().feed += EarlierDraws(mission.character);
}

bool IfMissionFinished() {
    // The debug switch passes any goal, but still needs a current mission.
    return !Progress().ID.empty() && (debug().debug_cheat || IsGoalMet(MissionManager::Current()));
}

void FinishMission() {
    if (Progress().ID.empty()) return;
    const MissionRow& mission = MissionManager::Current();
    // Only these two goals hand their items over. Have_Item tests the same kind of stack but
    // leaves it with the player.
    if (mission.goal == MissionGoal::Boss_Item || mission.goal == MissionGoal::Monster_Item) {
        DataManager::RemoveItem(mission.demand.Stack());
    }
    const Goods goods = PayRewards(mission.rewards);
    // From here a second call returns at its first line, so the rewards cannot be paid twice.
    data().curMission = New<Quest>("");
    ++data().missionIndex;
    SaveGame();

    // The goods are captured by value because the dialogue may end long after this function has
    // returned.
    const auto show_goods = [goods] {
        ViewManager::Show_claim_item(goods.items, goods.equips, OnFinishMissionCompleted);
    };
    if (mission.finish_dialogue.empty()) {
        show_goods();
    } else {
        ConversationManager::StartConversation(mission.finish_dialogue, show_goods);
    }
}

void OnFinishMissionCompleted() {
    ViewManager::HideClaimPanel();
    const std::string next = MissionManager::MissionId(data().missionIndex);
    // At the end of the chain the table has no such id and the record stays blank. The page is
    // rebuilt afterwards, so that it can find the new mission.
    if (Progress().ID.empty() && MissionManager::dataDict().Contains(next)) StartMission(next);
    Port<StoryView>().MissionHandedIn();
    SaveGame();
}

}  // namespace GameManager

// Sets feed instead of adding to it, so repeated calls change nothing. IsGoalMet reads feed for
// Clear_Dungeon, which therefore depends on this call; Reach_DungeonFloor is tested from the
// record anyway.
void ViewHome::CheckReachLevelEvent() {
    const MissionRow& mission = MissionManager::Current();
    if (mission.goal == MissionGoal::Reach_DungeonFloor && HasReachedFloor(mission))
        Progress().feed = mission.demand.count;
    if (mission.goal == MissionGoal::Clear_Dungeon && IsCleared(mission.location)) Progress().feed = 1;
}
