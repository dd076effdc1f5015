/*
 * Fills one gem offer and switches a shop window between its two tabs; callers turn to a tab first
 * and then fill the offers in the list it returns.
 */
#include "economy/windows/gem_offers.h"

#include "core/language.h"
#include "engine/base/format.h"
#include "shell/prices.h"

namespace {

constexpr float kMaterialsTabX = 200;
constexpr float kPacksTabX = 341;

}  // namespace

void ShowGemOffer(const Node& offer, int price, int stock, int full_stock, const Action& buy) {
    const Node card = offer.Find("card");
    card.Find("left").SetText(Format("{0}({1}/{2})", Language::Get("info_18"), stock, full_stock));
    // At stock 0 the sold-out mark replaces the buy button; from 1 up it is the reverse.
    card.Find("nothing").SetActive(stock < 1);
    ShowPrice(card.Find("BuyBtn").SetActive(stock > 0).OnClick(buy).Find("Price"), Currency::Gem, price);
}

Node TurnShopTo(const Node& window, bool packs) {
    const Node material_panel = window.Find("MatPanel").SetActive(!packs);
    const Node pack_panel = window.Find("EquipPanel").SetActive(packs);
    window.Find("bot/bgs/focus").SetAnchorX(packs ? kPacksTabX : kMaterialsTabX);
    return (packs ? pack_panel : material_panel).Find("Viewport/Content");
}
