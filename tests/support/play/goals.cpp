// Commands that prepare goals, commissions and mail.

#include "core/player_data.h"
#include "items/inventory.h"
#include "missions/achievements.h"
#include "missions/quests.h"
#include "missions/routines.h"
#include "support/play/commands.h"

namespace {

using Args = const Arguments&;

// Achievements and routines are told separately, so one command moves both on by the same amount.
void GiveProgress(Driver&, Args args) {
    AchieveManager::RecordEvent(args.Word(0), args.Whole(1));
    RoutineManager::RecordEvent(args.Word(0), args.Whole(1));
}

void GiveCommission(Driver&, Args args) {
    const Ref<Quest> quest = New<Quest>(args.Word(0));
    quest->feed = args.Number(1, 0);
    QuestManager::data().questList.push_back(quest);
}

// Each argument adds one item, and a repeated name adds another entry.
void GivePackage(Driver&, Args args) {
    const Ref<DeliveryPackage> package = New<DeliveryPackage>();
    for (size_t i = 0; i < args.Count(); ++i) package->items.push_back(MakeItem(args.Word(i), 1));
    DataManager::data().packageList.push_back(package);
}

void SetBagRoom(Driver&, Args args) {
    DataManager::Data& player = DataManager::data();
    // The argument is free room, not total size: with 12 entries in the bag, 3 sets the storage to
    // 15, and 0 leaves the bag exactly full. Items added later use up that room.
    player.itemStorage = static_cast<int>(player.ItemInventory.size()) + args.Whole(0);
}

}  // namespace

void AddGoals(Commands& commands) {
    commands.insert({
        {"give progress", GiveProgress},
        {"give commission", GiveCommission},
        {"give package", GivePackage},
        {"set bag-room", SetBagRoom},
    });
}
