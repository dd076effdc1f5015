// A dream's own page, on which a run is prepared, and its lists of drops and monsters.
#include <algorithm>

#include "core/game_data.h"
#include "core/language.h"
#include "core/player_data.h"
#include "dungeon/dream_economy.h"
#include "dungeon/dreams.h"
#include "dungeon/entering.h"
#include "dungeon/monsters.h"
#include "dungeon/preparation/coin_targets.h"
#include "dungeon/preparation/dream_choice.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "heroes/equip_catalogue.h"
#include "heroes/power_index.h"
#include "home/dream_map.h"
#include "home/dreams/supply_slots.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"
#include "missions/mission_catalogue.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/popups.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr float kCostPunchSeconds = 0.2f;

void PresentHeading(const Node& page, const std::string& id) {
    page.Find("frame/mask/Image").SetSprite(DreamPicturePath(id));
    page.Find("Info/name").SetText(DungeonManager::GetDunName(id));
    page.Find("Info/region").SetTextKey(Format("Region_{0}", DungeonManager::Get_dungeon_bg_index(id)));
    // The id is itself the language key of the title, and the id with "_1" that of the story, so a
    // new dream needs both texts.
    page.Find("Info/title").SetTextKey(id);
    page.Find("Info/story").SetTextKey(id + "_1");
    page.Find("Info/pow").SetText(Language::Get("推荐战力") + NumberText(DungeonManager::Get_dungeon_power_index(id)));
}

// Floor and energy cost are written together, so that the cost is asked for again after each
// change of the floor.
void ShowStartFloor(const Node& page) {
    // A wave dream counts no floors, but is played on one.
    const int floors = std::max(1, DungeonManager::GetMaxFloorOfDungeon());
    page.Find("Floor/num").SetText(Format("{0}/{1}", GameManager::data().dreamlvl, floors));
    page.Find("EnterDream/Cost/Text").SetText(Format("-{0}", DataManager::EnterDungeonEnergyCost()));
}

void BindFloorStep(const Node& page, const char* button, bool (*step)()) {
    page.Find(button).OnClick([page, step] {
        // A step that returns false skips both the new text and the punch, so the cost moves just
        // when the floor did.
        if (!step()) return;
        ShowStartFloor(page);
        // A punch still running is completed first, so that quick taps start from the normal scale
        // instead of adding up.
        page.Find("EnterDream/Cost").CompleteTweens().PunchScale(1, kCostPunchSeconds, 1, 0);
    });
}

void PresentCoinTarget(const Node& block, const std::string& id) {
    const CoinTarget coins = DataManager::GetCoinTarget(id);
    block.Find("best").SetText(Language::Get("dungeon_coin_your_highest") + NumberText(coins.best));
    const Node row = block.Find("target").SetActive(coins.IsOffered());
    row.Find("gemNum").SetText(Format("x{0}", CoinTarget::kGems));
    // The last value is the share of the target as a whole percentage. It is not capped here: a
    // best of 300 against a target of 100 gives 300.
    row.Find("targetText")
        .SetText(Format(Language::Get("TARGET-COIN"), coins.target, ToInt(coins.best / coins.target * 100)));
    row.Find("claimButton").SetActive(coins.IsMet()).OnClick([id] {
        DataManager::ClaimCoinTarget(id);
        // The page is rebuilt to show the coin target after the claim. As this goes through
        // OpenDreamDetail, it also chooses the dream again and unloads the supplies.
        OpenDreamDetail(id);
    });
}

std::string BestFloorText(int record) {
    // The record is shown one higher than it is stored: 4 reads as 5, while 0 or less counts as no
    // record.
    return record < 1 ? Language::Get("nobest") : Format("{0}:{1}", Language::Get("best"), record + 1);
}

void PresentRecord(const Node& page, const std::string& id) {
    const int record = DataManager::GetDream(id).lvlRecord;
    // In a dream of 10 floors a record of 9 still reads as best 10, and a record of 10 as passed.
    const bool walked_through = record >= DungeonManager::GetMaxFloorOfDungeon(id);
    page.Find("Floor/Best").SetText(walked_through ? Language::Get("已通过") : BestFloorText(record));
    // The locked note and the coin texts take turns, and the coin target is looked up just for a
    // dream that has been passed.
    page.Find("coins_locked").SetActive(!walked_through);
    page.Find("coins_des").SetActive(walked_through);
    page.Find("your_coins").SetActive(walked_through);
    if (walked_through) PresentCoinTarget(page.Find("your_coins"), id);
}

/// Leaves the label as it is for a goal that no dream is about.
void ShowMissionGoal(const Node& label) {
    // The pointer is followed without a test, so a mission must be set; the caller comes here just
    // while inQuestDungeon is on.
    const Quest& mission = *GameManager::data().curMission;
    const MissionGoal goal = MissionManager::Current().goal;
    const std::string demand = MissionManager::GetDemand(mission.ID);
    if (goal == MissionGoal::Boss_Item || goal == MissionGoal::Monster_Item) {
        // For these goals the demand holds the item and the count around a slash, so "abc/3"
        // becomes the name of item abc and " X 3".
        const auto [item, count] = CutAt(demand, '/');
        label.SetText(Language::Get("mission_collect") + "\n" + ItemManager::GetName(item) + " X " + count);
    } else if (goal == MissionGoal::Clear_Dungeon) {
        label.SetText(MissionManager::GetDes(mission.ID));
    } else if (goal == MissionGoal::Kill_MonsterSP) {
        // Here the demand is the bare number to reach: a feed of 2 and a demand of "5" read "2/5".
        label.SetText(Format("{0}: {1}/{2}", MissionManager::GetDes(mission.ID), mission.feed, demand));
    }
}

void PresentInstantClear(const Node& page, const std::string& id) {
    const bool cleared = DataManager::GetDream(id).firstPass;
    page.Find("MissionDes").SetText(Language::Get("hint_quick_pass"));
    page.Find("Info/Completed").SetActive(cleared);
    // The recommended power gives way to the completed mark once the dream has been cleared.
    page.Find("Info/pow").SetActive(!cleared);

    // The button is shared by all dreams. Without clearing it, a dream not yet cleared could keep
    // the payment handler bound for one that was.
    const Node button = page.Find("InstantClear").ClearClicks();
    button.Find("Cost").SetActive(cleared).SetText(Format("-{0}", DungeonManager::InstantClearEnergyCost(id)));
    button.Find("Lock").SetActive(!cleared);
    ShowAvailable(button, cleared, "blue");
    if (cleared) button.OnClick(GameManager::PayForInstantClear);
}

/// Opens one of the page's lists, empty, and returns its content.
Node OpenList(const char* name) {
    const Node window = PopOpen(DreamMapWindow().Find(name));
    // With no dream chosen the id is empty and the title is left blank instead of being looked up.
    const std::string& id = GameManager::data().dreamID;
    window.Find("Title").SetText(id.empty() ? "" : Language::Get(id));
    return ClearList(ListContent(window));
}

/// Makes a filled list's window as tall as the list, within the screen, so that three monsters or a few drops do not
/// sit at the top of a tall empty well. Above and below the list the window keeps its ribbon, title and rim.
void FitList(const char* name) {
    constexpr float kAroundList = 170 + 50;
    constexpr float kShortest = 560;
    constexpr float kTallest = 1440;
    const Node window = DreamMapWindow().Find(name);
    // The height is measured from the entries, so the list must be filled first. With 220 added
    // for the surroundings, a list of 500 gives 720, one of 100 is raised from 320 to 560, and one
    // of 1300 is cut from 1520 to 1440.
    window.SetHeight(std::clamp(WholeListHeight(window.Find("ScrollView")) + kAroundList, kShortest, kTallest));
}

/// A piece that has not been rolled: only its picture and rarity tell anything.
Ref<Equipment> ShowcasePiece(const std::string& id) {
    Ref<Equipment> piece = New<Equipment>(id);
    piece->E_Class = EquipManager::EquipDict()[id].rarity;
    return piece;
}

void PresentMonster(const Node& card, const std::string& monster_id) {
    // The monster is made at the current difficulty just to read its name, level and damage type
    // for the card, and is dropped afterwards.
    const Ref<HeroInDungeon> monster =
        MonsterManager::GetAMonster(monster_id, GameManager::data().curHard, RoomType::MonsterRoom);
    card.Find("frame/ca").SetSprite("Monster/head/" + MonsterManager::ImgName(monster->MonsterID));
    card.Find("frame2/name").SetText(monster->Name);
    card.Find("frame2/des").SetTextKey(monster_id + "_1");
    card.Find("frame2/lvl/num").SetText(NumberText(monster->H_Lvl));
    // Damage types 0 and 1 have pictures of their own; from 2 upwards they share the third.
    card.Find("frame2/onbat").SetSprite(Format("DmgType/{0}", std::min(2, static_cast<int>(monster->DmgType))));
}

}  // namespace

void OpenDreamDetail(const std::string& id) {
    // The dream is chosen before anything is drawn, because the floor count and the entry cost
    // below are asked for without an id and so depend on the current dream.
    GameManager::ChooseDream(id);
    const Node page = DreamMapWindow().Find("DreamDetail").Show();
    PresentHeading(page, id);

    page.Find("EnterDream/teampow").SetText(Language::Get("info_172") + NumberText(DataManager::Get_team_power()));
    page.Find("EnterDream").OnClick(TeamEnterPage);
    PresentRecord(page, id);
    ShowStartFloor(page);
    BindFloorStep(page, "Floor/minus", GameManager::LowerStartFloor);
    BindFloorStep(page, "Floor/plus", GameManager::RaiseStartFloor);

    // The supplies are unloaded before the slots are refreshed, or the slots would still show
    // them.
    GameManager::Unload_supply_item();
    Refresh_supply_item();

    const bool on_errand = GameManager::data().inQuestDungeon;
    page.Find("InstantClear").SetActive(!on_errand);
    page.Find("RewardsBtn").SetActive(!on_errand);
    // Both branches write the same "MissionDes" label: the goal on an errand, the hint about
    // instant clearing otherwise. On an errand the instant clear button is hidden, so it needs no
    // preparing.
    on_errand ? ShowMissionGoal(page.Find("MissionDes")) : PresentInstantClear(page, id);

    page.Find("BackBtn").OnClick([page] {
        // Hiding the page alone would leave the shortcut flags set.
        GameManager::ClearShortcutFlags();
        page.Hide();
    });
}

void ShowDropItems() {
    const Node list = OpenList("DropItems");
    // Without a dream there are no drops to ask for, but the empty window still gets its height.
    if (GameManager::data().dreamID.empty()) return FitList("DropItems");
    const DungeonManager::PossibleDrops drops = DungeonManager::GetPossibleDrops(GameManager::data().dreamID);
    for (const std::string& id : drops.items) {
        const Item item = ItemOf(id, 1);
        // The handler keeps its own copy of the item, since the loop variable is gone by the time
        // of the tap.
        ViewManager::PresentItemHelper(item, AddEntry(list).OnClick([item] { ViewManager::Pop_item_info(item); }));
    }
    // Showcase pieces get no tap handler, unlike the items above: they have not been rolled, so
    // there are no details to open.
    for (const std::string& id : drops.equips) ViewManager::PresentItemHelper(ShowcasePiece(id), AddEntry(list));
    // The counts are hidden once all entries are in. The 1 given to each item is a placeholder and
    // says nothing about how many may drop.
    for (const Node& slot : list.Children()) slot.Find("Num").Hide();
    FitList("DropItems");
}

void Show_monster_meet() {
    FillList(OpenList("MeetMonster"), DungeonManager::GetMonsterPool(GameManager::data().dreamID), PresentMonster);
    // This comes after FillList, because the height depends on the cards just added.
    FitList("MeetMonster");
}

}  // namespace ViewHome
