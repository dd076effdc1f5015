/*
 * Runs a commission from offer to reward. A countdown makes one waiting offer, accepting moves it
 * into questList, reported events add to its feed, and finishing pays it and takes it off the
 * list. The records live in Data and the countdown's handle beside them in AppState. Init must
 * load the table and the records before Start. Code that empties newQuest has to call Timejudgment
 * afterwards, or no new countdown begins.
 */
#include "missions/quests.h"

#include <algorithm>
#include <array>
#include <utility>

#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/refusal.h"
#include "core/save/archive_manager.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/time/sequence.h"
#include "items/inventory.h"
#include "missions/quest_catalogue.h"

namespace QuestManager {
namespace {

/// Any of the first thirteen dolls may ask, owned or not.
constexpr int kEmployers = 13;
constexpr int kNoMapPoint = -1;
constexpr char kCollectItem[] = "Collect_Item";
constexpr std::array<std::string_view, 4> kCountedEvents{"Kill_Monster", "Kill_Boss", "Open_Box", "Open_EvilBox"};

// AppState is looked up by type, so the handle gets a type of its own.
struct OfferTimer {
    SequenceHandle countdown;
};

SequenceHandle& Countdown() { return AppState<OfferTimer>().countdown; }

const QuestRow& RowOf(const Quest& quest) { return dataDict()[quest.ID]; }

// Ids already accepted are struck out, so one commission cannot be held twice. Once finished or
// given up, it can be drawn again.
std::vector<std::string> Candidates() {
    std::vector<std::string> ids = dataDict().IdsWhere(
        [](const QuestRow& row) { return row.area < DataManager::OpenAreas(0) && row.event != "Clear_Dungeon"; });
    for (const Ref<Quest>& accepted : data().questList) std::erase(ids, accepted->ID);
    return ids;
}

/// How much harder the commission's dream is made: more for each star, and for each of the cat's levels.
double DifficultyOf(const QuestRow& row) {
    // A 3-star row with the cat at level 1 gives 4 * 0.25 * 13 / 13 = 1; at level 2 the same row
    // gives 17 / 13, about 1.31.
    return (row.stars + 1) * 0.25 * (9 + 4 * OrvulanManager::data().Level) / 13;
}

/// Counts down again and again until an offer can be made.
Sequence QuestTimer() {
    // With no candidate left, CreateNewQuest leaves newQuest null, and the loop counts another
    // full minute before it tries again.
    while (!data().newQuest) {
        for (int left = kOfferSeconds; left > 0; --left) {
            Port<QuestView>().QuestCountDown(left);
            co_await RealSeconds(1);
        }
        CreateNewQuest();
        Port<QuestView>().RefreshPhone();
    }
}

bool PayGems(int price) { return DataManager::SpendGem(price) || Refuse("info_21"); }

}  // namespace

Data& data() { return AppState<Data>(); }

void Init() {
    LoadTable();
    ArchiveManager::Load(SaveFile::Quests, data());
}

void SaveData() { ArchiveManager::Save(SaveFile::Quests); }

void Start() {
    // Timejudgment leaves a running countdown alone, so one begun under earlier records has to be
    // stopped here to start afresh.
    Countdown().Stop();
    // An absence of ten minutes still yields one offer. After a shorter one than kOfferSeconds the
    // count restarts in full, as the elapsed part is not carried over.
    if (!data().newQuest && (Clock::Now() - data().DelegateTime).TotalSeconds() > kOfferSeconds) CreateNewQuest();
    Timejudgment();
}

void CreateNewQuest() {
    const std::vector<std::string> candidates = Candidates();
    if (candidates.empty()) {
        Log::Info("No commission is left to offer");
        return;
    }
    const Ref<Quest> offer = New<Quest>(Random::Pick(candidates));
    offer->employer = "Doll_" + NumberText(Random::Range(0, kEmployers));
    // Worked out once and stored with the offer, so levels the cat gains later do not change it.
    offer->dyDiff = DifficultyOf(RowOf(*offer));

    data().newQuest = offer;
    data().DelegateTime = Clock::Now();
    Countdown().Stop();
    SaveData();
    Port<QuestView>().RefreshQuestList();
}

// May be called after any change, since a countdown that is already running keeps its place.
void Timejudgment() {
    if (data().newQuest) {
        Countdown().Stop();
    } else if (!Countdown().IsRunning()) {
        Countdown() = AppSequences().Start(QuestTimer());
    }
    Port<QuestView>().RefreshPhone();
}

bool GetAQuestNow() {
    // The payment is tested last, so no gems are spent while an offer waits or when nothing is
    // left to offer.
    if (data().newQuest || Candidates().empty() || !PayGems(kInstantOfferPrice)) return false;
    CreateNewQuest();
    return true;
}

bool AcceptQuest() {
    Data& quests = data();
    if (!quests.newQuest) return false;
    if (std::ssize(quests.questList) >= quests.questSlot) return Refuse("info_23");
    // Emptying newQuest in the same step is what lets Timejudgment start the next countdown. A
    // refusal above leaves the offer waiting.
    quests.questList.push_back(std::exchange(quests.newQuest, nullptr));
    Timejudgment();
    return true;
}

// The Ref is taken by value: a reference to the list's own element would change during the erase,
// before the comparison with newQuest.
void GiveupQuest(Ref<Quest> quest) {
    std::erase(data().questList, quest);
    if (quest == data().newQuest) data().newQuest = nullptr;
    Timejudgment();
}

bool AddSlot() {
    if (data().questSlot >= kMaxSlots) return Refuse("info_22");
    if (!PayGems(kSlotPrice)) return false;
    ++data().questSlot;
    SaveData();
    Timejudgment();
    return true;
}

// One event advances every accepted commission that asks for it. The feed is not capped at the
// demand, and the waiting offer gathers nothing.
void RecordEvent(const std::string& event, double amount) {
    for (const Ref<Quest>& quest : data().questList) {
        if (RowOf(*quest).event == event) quest->feed += amount;
    }
}

// Collecting is judged by what the player holds now, so spending the items undoes it. The counted
// events compare feed with the demand, and a row with any other event is never finished.
bool IfQuestFinished(const Quest& quest) {
    const QuestRow& row = RowOf(quest);
    if (row.event == kCollectItem) return DataManager::CheckIfItemEnough(row.demand.Stack());
    return std::ranges::find(kCountedEvents, row.event) != kCountedEvents.end() && quest.feed >= row.demand.count;
}

void FinishQuest(Ref<Quest> quest) {
    std::vector<Ref<Quest>>& accepted = data().questList;
    // A second call for the same commission stops here, because the first has already taken it off
    // the list.
    if (std::ranges::find(accepted, quest) == accepted.end() || !IfQuestFinished(*quest)) return;

    const QuestRow& row = RowOf(*quest);
    if (row.event == kCollectItem) DataManager::RemoveItem(row.demand.Stack());
    const Goods goods = PayRewards(row.rewards);
    ViewManager::Show_claim_item(goods.items, goods.equips);
    std::erase(accepted, quest);
    Timejudgment();
    GameManager::SaveGame();
}

double GetQuestDyDiff(const std::string& dream_id) {
    const Ref<Quest> quest = FindIn(data().questList, [&](const Quest& held) { return RowOf(held).dream == dream_id; });
    return quest ? quest->dyDiff : 0;
}

// With the mission at no point and commissions at 0 and 1, only 2 is left: a mission gets {2}, any
// other caller gets an empty list. Once the mission has its point, nothing needs to be held back.
std::vector<int> GetEmptyPoints(bool for_mission) {
    const int mission_point = GameManager::data().curMission->randomPoint;
    std::vector<int> points{0, 1, 2};
    std::erase(points, mission_point);
    for (const Ref<Quest>& quest : data().questList) std::erase(points, quest->randomPoint);
    if (!for_mission && points.size() <= 1 && mission_point == kNoMapPoint) return {};
    return points;
}

}  // namespace QuestManager
