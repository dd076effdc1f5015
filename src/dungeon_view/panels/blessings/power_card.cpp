/*
 * Copies a dream item's texts into a plain card and writes such a card onto a scene node.
 */
#include "dungeon_view/panels/blessings/power_card.h"

#include "dungeon/dream_items.h"
#include "engine/base/numbers.h"

PowerCard PowerCard::Of(const DreamItem& item) {
    return {"DreamItem/" + item.ID, DreamItemManager::GetName(item.ID), DreamItemManager::GetDes(item.ID),
            item.floorLeft};
}

void PowerCard::ShowOn(const Node& card) const {
    card.Find("icon/img").SetSprite(icon);
    card.Find("Title").SetText(title);
    card.Find("des").SetText(description);
    // With no floor count the "left" node is hidden, so the fallback 0 never shows.
    card.Find("left").SetActive(floors_left.has_value()).Find("num").SetText(NumberText(floors_left.value_or(0)));
}
