#include "home/results_panel.h"

#include "core/game_data.h"
#include "core/player_data.h"
#include "dungeon/dreams.h"
#include "home/dream_map.h"
#include "shell/canvases.h"
#include "shell/reward_list.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

/// Counts every entry as a new stack, so it may warn of a bag that turns out to have room.
bool MayOverflowBag(size_t items, size_t equips) {
    const DataManager::Data& player = DataManager::data();
    return player.itemStorage < static_cast<int>(player.ItemInventory.size() + items) ||
           player.equipStorage < static_cast<int>(player.equipInventory.size() + equips);
}

}  // namespace

void ShowInstantClearResult(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips) {
    const Node panel = PopOpen(FindWindow("ClaimItemPanel"));
    panel.Find("Title/info").SetActive(MayOverflowBag(items.size(), equips.size()));
    const Node list = ClearList(ListContent(panel));
    AddRewards(list, items);
    AddRewards(list, equips);
    panel.Find("DoubleBtn").Hide();
    panel.Find("OkBtn").Show().OnClick([panel] {
        panel.Hide();
        const std::string dream_id = GameManager::data().dreamID;
        if (DungeonManager::HasDream(dream_id)) OpenDreamDetail(dream_id);
    });
}

}  // namespace ViewHome
