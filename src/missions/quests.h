// Commissions: a doll makes an offer every minute, and the player accepts it into a slot, meets it and hands it in.
#pragma once

#include <string>
#include <vector>

#include "core/records/quest.h"
#include "engine/base/clock.h"

namespace QuestManager {

/// The seconds between two offers.
inline constexpr int kOfferSeconds = 60;
inline constexpr int kMaxSlots = 10;
/// In gems.
inline constexpr int kSlotPrice = 50;
inline constexpr int kInstantOfferPrice = 50;

struct Data {
    int questSlot = 3;
    /// In the order of acceptance.
    std::vector<Ref<Quest>> questList;
    /// When the last offer was made.
    DateTime DelegateTime = Clock::Now();
    /// The waiting offer, or null.
    Ref<Quest> newQuest;

    SAVED_FIELDS(questSlot, questList, DelegateTime, newQuest);

    bool IsSound() const { return AllPresent(questList); }
};

Data& data();
void Init();
void SaveData();
/// Makes the one offer that came due while the game was closed, and starts the timer, which runs on every screen.
/// Call it once the records are loaded, and again after a new game has replaced them.
void Start();

/// Makes the waiting offer, if any commission is left to offer.
void CreateNewQuest();
/// Keeps the timer running exactly while no offer waits, and refreshes the phone.
void Timejudgment();
/// Buys an offer at once.
bool GetAQuestNow();
/// Takes the waiting offer into a free slot.
bool AcceptQuest();
/// Drops an accepted commission, or turns the waiting offer down.
void GiveupQuest(Ref<Quest> quest);
bool AddSlot();

void RecordEvent(const std::string& event, double amount = 1);
bool IfQuestFinished(const Quest& quest);
/// Pays and removes an accepted commission that is finished; does nothing with any other.
void FinishQuest(Ref<Quest> quest);

/// The difficulty of the first accepted commission that points to the dream; 0 when none does.
double GetQuestDyDiff(const std::string& dream_id);
/// The map points that nothing occupies. Unless asked `for_mission`, the last one is kept for the story.
std::vector<int> GetEmptyPoints(bool for_mission);

}  // namespace QuestManager

/// What commissions ask of the home screen.
class QuestView {
public:
    virtual ~QuestView() = default;

    virtual void RefreshQuestList() {}
    virtual void QuestCountDown(int /*seconds_left*/) {}
    /// The offer timer calls it too, perhaps while a run is being prepared, so it only redraws.
    virtual void RefreshPhone() {}
};
