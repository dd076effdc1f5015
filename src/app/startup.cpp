/*
 * Carries the game's records through their life: loading them, replacing them for a new game, and
 * saving them when the player leaves. Start goes from the tables to the progress to the daily
 * services, and ends with a save. ChooseBeginning only reads the records, so LoadProgress can ask
 * it early whether the start button will replace them, and the button later follows the same rule.
 * A new game takes two steps: InitData makes fresh records, and BeginNewGame stamps them with the
 * current version and saves them.
 */
#include "app/startup.h"

#include <string>
#include <utility>

#include "account/account_record.h"
#include "battle/action_loops.h"
#include "battle/skill_catalogue.h"
#include "companions/dolls.h"
#include "companions/orvulan.h"
#include "core/android_or_ios.h"
#include "core/audio_manager.h"
#include "core/energy.h"
#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "core/save/archive_manager.h"
#include "dungeon/blessings.h"
#include "dungeon/dream_items.h"
#include "dungeon/market.h"
#include "dungeon/monsters.h"
#include "dungeon/results.h"
#include "dungeon/run.h"
#include "economy/drops.h"
#include "economy/idle_chest.h"
#include "economy/mail.h"
#include "economy/shop_stock.h"
#include "economy/welfare.h"
#include "engine/scene/stage.h"
#include "heroes/equip_catalogue.h"
#include "heroes/equip_sets.h"
#include "heroes/talents.h"
#include "items/item_catalogue.h"
#include "missions/achievements.h"
#include "missions/mission_catalogue.h"
#include "missions/quests.h"
#include "missions/routines.h"

namespace GameManager {
namespace {

constexpr char kWelcomePackage[] = "package_0";

// Each reads its tables and, where it has one, its record.
void InitCatalogues() {
    DungeonManager::Init();
    ItemManager::Init();
    BlessManager::Init();
    SkillManager::Init();
    EquipManager::Init();
    EquipGroupManager::Init();
    DreamItemManager::Init();
    MonsterManager::Init();
    TalentManager::Init();
    TalentTreeManager::Init();
    MissionManager::Init();
    AchieveManager::Init();
    RewardManager::Init();
    DungeonMarket::Init();
    DollManager::Init();
    QuestManager::Init();
    ActLoopManager::Init();
    OrvulanManager::Init();
    PackageManager::Init();
    OfflineManager::Init();
}

void LoadProgress() {
    if (!LoadData()) {
        // Saves that could not be loaded are copied before fresh records take their place; on a
        // first launch there is nothing to copy.
        if (ArchiveManager::AnySaveExists()) ArchiveManager::KeepCopyOfSaves();
        InitData();
    } else if (ChooseBeginning() == Beginning::NewGame && data().VERSION != kUnbegunVersion) {
        // The start button will replace this game. Copy it now, since any save drops the fields this version lacks.
        ArchiveManager::KeepCopyOfSaves();
    }
}

// These reset what is daily, so they need the progress record.
void InitDailyServices() {
    ShopManager::Init();
    RoutineManager::Init();
    WelfareManager::Init();
}

void SaveOnLeaving() {
    WelfareManager::Data& welfare = WelfareManager::data();
    welfare.lastLeftTime = AndroidOrIOS::GetTimeStamp();
    // CloseTime moves only if the welfare panel is open at this moment; both fields then hold the
    // same timestamp.
    if (Stage::TryFind("MainCanvas/AdjustFrame/HomePage/WelfarePanel").IsActive()) {
        welfare.CloseTime = welfare.lastLeftTime;
    }
    SaveGame();
}

}  // namespace

void Start() {
    RedDotManager::Init();
    ServerConnect::LoadData();
    DataManager::Init();
    ReplaceByLanguage::Init();
    InitCatalogues();
    LoadProgress();
    InitDailyServices();
    ClaimInterruptedRun();
    StartGameTimer();
    QuestManager::Start();
    AudioManager::PlayMusic("dream2");
    // The files make sense only as a set: a player file alone would look like lost progress to the next start.
    SaveGame();
}

void InitData() {
    data() = {};
    // Fetched before the record is cleared and put back afterwards, so these pairs survive the
    // reset.
    std::string lasting_values = DataManager::KeyValuesForNewGame();
    DataManager::data() = {};
    DataManager::data().otherKeyValueSavePairs = std::move(lasting_values);
    DataManager::InitDreamArea();
    OrvulanManager::data() = {};
    RoutineManager::RecordDict().clear();
    AchieveManager::RecordDict().clear();
    ShopManager::Refresh_blackmarket();
    ShopManager::Refresh_matshop();
    QuestManager::data() = {};
    DungeonManager::data().D_ending = {};  // loot that the old game never claimed is not the new one's
    // Has to follow the reset of DataManager's record above, which would drop the package again.
    DataManager::data().packageList.push_back(New<DeliveryPackage>(kWelcomePackage));
}

bool TakeOpeningTurn() {
    if (DataManager::Zr_GetInt_InOtherKeyValueSavePairs(kOpeningSeenKey) != 0) return false;
    DataManager::Zr_SaveInt_InOtherKeyValueSavePairs(kOpeningSeenKey, 1);
    return true;
}

Beginning ChooseBeginning() {
    // An open run comes before the version check, so a run saved by another version is resumed,
    // not replaced.
    if (DataManager::data().inDungeon == 1) return Beginning::OpenRun;
    return data().VERSION == kDataVersion ? Beginning::Home : Beginning::NewGame;
}

void BeginNewGame() {
    InitData();
    RedDotManager::Clear();
    // InitData has just reset this record, so the version is set after it. Without the stamp, the
    // next launch would choose a new game again.
    data().VERSION = kDataVersion;
    // Needed again although Start has called it, because InitData replaced the quest record.
    QuestManager::Start();
    SaveGame();
}

void OnApplicationPause() {
    // Saves only while the main canvas exists; the flush runs either way.
    if (Stage::TryFind("MainCanvas")) SaveOnLeaving();
    ArchiveManager::Flush();
}

void OnApplicationQuit() {
    SaveOnLeaving();
    ArchiveManager::Flush();
}

}  // namespace GameManager
