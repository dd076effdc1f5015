/*
 * Sells a stack from the bag's item detail, one unit at once or a number chosen on a slider. The
 * multi-sale keeps its stack and count in the screen's state: Multi_sell_adjust writes the count
 * as the slider moves, and the confirm button reads it. Both ways end in Sell, which asks through
 * HomeBag before it sells, closes the panel and reopens the bag.
 */
#include "items/windows/item_sale.h"

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/widgets/slider.h"
#include "items/home_bag.h"
#include "items/item_catalogue.h"
#include "items/windows/bag.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

/// The stack on the multi-sale panel, and the count that its slider last gave.
struct MultiSale {
    Ref<Item> stack;
    double sell_num = 0;
};

MultiSale& multiSale() { return ScreenState<MultiSale>(); }

Node SalePanel() { return FindWindow("ItemWindow/MulSellPanel"); }

Slider& CountSlider() { return SalePanel().Find("Frame/adjust/Slider").Get<Slider>(); }

void Sell(const Ref<Item>& stack, double count) {
    // Hiding the panel and reopening the bag are part of the callback, so a sale that is not
    // confirmed leaves both as they were.
    HomeBag::SellIfSure(stack->I_class, [=] {
        // A copy carries the count to sell, so the bag's own record is not altered here.
        HomeBag::SellOneItem(*stack->Copy(count));
        SalePanel().Hide();
        OpenItemPanel("Item");
    });
}

void Multi_sell_panel(const Ref<Item>& stack) {
    // Must be set before the count is drawn, because Multi_sell_adjust returns at once when there
    // is no stack.
    multiSale() = {stack, 0};
    const Node frame = PopOpen(SalePanel()).Find("Frame");
    ViewManager::PresentItemHelper(stack, frame.Find("ItemBlock"));
    frame.Find("ItemBlock/Num").Hide();

    CountSlider().SetRange(0, static_cast<float>(ToInt(stack->num)));
    CountSlider().SetValue(0, false);
    // Called directly so that the labels and the confirm button start out at 0 for the new stack.
    Multi_sell_adjust(0);

    frame.Find("adjust/Decrease").OnClick([] { CountSlider().SetValue(CountSlider().Value() - 1); });
    frame.Find("adjust/Add").OnClick([] { CountSlider().SetValue(CountSlider().Value() + 1); });
    frame.Find("confirm").OnClick([] {
        // Takes a copy of the state at the moment of the tap, and a count of 0 sells nothing.
        const auto [sold, count] = multiSale();
        if (sold && count > 0) Sell(sold, count);
    });
}

}  // namespace

void Multi_sell_adjust(float value) {
    const Ref<Item> stack = multiSale().stack;
    if (!stack) return;
    multiSale().sell_num = value;
    const Node frame = SalePanel().Find("Frame");
    frame.Find("num").SetText(Format("<color=#F99235>{0}</color>/{1}", value, stack->num));
    // The total is the unit price times the count: at a price of 20, a count of 3 shows 60.
    frame.Find("Price/num").SetText(NumberText(ItemManager::GetSellPrice(stack->id) * value));
    ShowAvailable(frame.Find("confirm"), value > 0);
}

void OfferItemSale(const Node& detail, const Ref<Item>& stack) {
    const bool for_sale = stack->type != ItemType::Special;
    detail.Find("sell").SetActive(for_sale).OnClick([stack] { Sell(stack, 1); });
    detail.Find("sell/Price/num").SetText(NumberText(ItemManager::GetSellPrice(stack->id)));
    detail.Find("sell2").SetActive(for_sale).OnClick([stack] { Multi_sell_panel(stack); });
    detail.Find("keepsake").SetActive(!for_sale);
}

}  // namespace ViewHome
