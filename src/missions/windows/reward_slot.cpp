/*
 * Draws one reward into a slot according to its kind and, for items and equipment, binds a tap
 * that opens the details.
 */
#include "missions/windows/reward_slot.h"

#include "engine/base/numbers.h"
#include "heroes/equip_generation.h"
#include "items/inventory.h"
#include "shell/item_slots.h"
#include "shell/popups.h"

void PresentReward(const Node& slot, const Reward& reward) {
    switch (reward.kind) {
        case Reward::Kind::Item: {
            const Item item = ItemOf(reward.id, reward.count);
            ViewManager::PresentItemHelper(item, slot);
            slot.OnClick([item] { ViewManager::Pop_item_info(item); });
            break;
        }
        case Reward::Kind::Equip: {
            // The tap shows this same sample, so its details match the slot. A null sample is
            // still passed on for drawing, but gets no tap.
            const Ref<Equipment> sample = EquipManager::GetAEquip(reward.id);
            ViewManager::PresentItemHelper(sample, slot);
            if (sample) slot.OnClick([sample] { ViewManager::Pop_equip_info(sample); });
            break;
        }
        // Energy binds no tap, and writes its count into "Num" itself.
        case Reward::Kind::Energy:
            ViewManager::PresentGeneralItem("Energy", ToInt(reward.count), slot);
            slot.Find("Num").Show().SetText(NumberText(reward.count));
            break;
    }
}
