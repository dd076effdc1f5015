#include "dungeon_view/panels/rewards/drop_panel.h"

#include "dungeon/loot.h"
#include "dungeon/movement.h"
#include "economy/ads.h"
#include "shell/canvases.h"
#include "shell/reward_list.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

/// Two rows; more of them scroll.
constexpr float kTallestList = 500;

struct Backdrop {
    float veil;
    /// The panel's upper edge, from the middle of the screen.
    float top;
};

// The room stays in view, but not the end of the run, which opens beneath the last wave's loot.
constexpr Backdrop kOverRoom = {0.3f, 780};
constexpr Backdrop kOverEnding = {0.92f, 380};

void DoubleForVideo(const Ref<DeliveryPackage>& loot) {
    const auto double_and_show = [loot] {
        GameManager::DoubleLootOnOffer();
        DropItemPanel(RoomType::NoRoom, loot);
    };
    GameManager::ShowRewardAd(double_and_show, GameManager::CollectLoot);
}

}  // namespace

void DropItemPanel(RoomType source, const Ref<DeliveryPackage>& loot) {
    GameManager::canMove() = false;
    const Node panel = FindWindow("DropPanel");
    if (!panel.IsActive()) PopOpen(panel);
    const Backdrop& backdrop = source == RoomType::WaveRoom ? kOverEnding : kOverRoom;
    panel.SetAnchorY(backdrop.top).Find("Veil").SetAlpha(backdrop.veil);

    const Node list = ClearList(ListContent(panel));
    AddRewards(list, loot->items);
    AddRewards(list, loot->equips);
    FitListHeight(panel.Find("ScrollView"), kTallestList);

    const bool can_double = source == RoomType::MatBoxRoom;
    panel.Find("OkBtn").SetActive(!can_double).OnClick(GameManager::CollectLoot);
    panel.Find("OkBtn2").SetActive(can_double).OnClick(GameManager::CollectLoot);
    panel.Find("DoubleBtn").SetActive(can_double).OnClick([loot] { DoubleForVideo(loot); });
}

}  // namespace ViewDungeon
