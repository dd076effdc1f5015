#include "items/windows/item_sale.h"

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/widgets/slider.h"
#include "items/home_bag.h"
#include "items/item_catalogue.h"
#include "items/windows/bag.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

Node SalePanel() { return FindWindow("ItemWindow/MulSellPanel"); }

Slider& CountSlider() { return SalePanel().Find("Frame/adjust/Slider").Get<Slider>(); }

void Sell(const Ref<Item>& stack, double count) {
    HomeBag::SellIfSure(stack->I_class, [=] {
        HomeBag::SellOneItem(*stack->Copy(count));
        SalePanel().Hide();
        OpenItemPanel("Item");
    });
}

void Multi_sell_adjust(const Item& stack, float sell_num) {
    const Node frame = SalePanel().Find("Frame");
    frame.Find("num").SetText(Format("<color=#F99235>{0}</color>/{1}", sell_num, stack.num));
    frame.Find("Price/num").SetText(NumberText(ItemManager::GetSellPrice(stack.id) * sell_num));
    ShowAvailable(frame.Find("confirm"), sell_num > 0);
}

void Multi_sell_panel(const Ref<Item>& stack) {
    const Node frame = PopOpen(SalePanel()).Find("Frame");
    ViewManager::PresentItemHelper(stack, frame.Find("ItemBlock"));
    frame.Find("ItemBlock/Num").Hide();

    Slider& slider = CountSlider();
    slider.on_change.Set([stack](float value) { Multi_sell_adjust(*stack, value); });
    slider.SetRange(0, static_cast<float>(ToInt(stack->num)));
    slider.SetValue(0);
    Multi_sell_adjust(*stack, 0);

    frame.Find("adjust/Decrease").OnClick([] { CountSlider().SetValue(CountSlider().Value() - 1); });
    frame.Find("adjust/Add").OnClick([] { CountSlider().SetValue(CountSlider().Value() + 1); });
    frame.Find("confirm").OnClick([stack] {
        if (const float sell_num = CountSlider().Value(); sell_num > 0) Sell(stack, sell_num);
    });
}

}  // namespace

void OfferItemSale(const Node& detail, const Ref<Item>& stack) {
    const bool for_sale = stack->type != ItemType::Special;
    detail.Find("sell").SetActive(for_sale).OnClick([stack] { Sell(stack, 1); });
    detail.Find("sell/Price/num").SetText(NumberText(ItemManager::GetSellPrice(stack->id)));
    detail.Find("sell2").SetActive(for_sale).OnClick([stack] { Multi_sell_panel(stack); });
    detail.Find("keepsake").SetActive(!for_sale);
}

}  // namespace ViewHome
