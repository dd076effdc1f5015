/*
 * Runs the shop in which the run's hero buys skill scrolls, and the list of skills the hero
 * already has. OpenSkillShopWindow is the hub: it hides the panels that lie over the shop, fills
 * one card for each offer and binds the buttons. A card leads to the detail panel or straight to a
 * purchase, and both a purchase and a restock come back through the hub to redraw the whole
 * window. The click handlers hold their own copy of a Deal, so the price put on a card is also the
 * one shown in the details and passed to SkillShop::Buy.
 */
#include "dungeon_view/panels/shops/skill_shop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/skill_catalogue.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/gamble.h"
#include "dungeon/refreshes.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon/skill_shop.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/page.h"
#include "economy/ads.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"
#include "shell/canvases.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr Color kSoldGrey = Color::Hex(0x808080);
constexpr int kDeveloperGift = 100;

/// An offer at the price on its card.
struct Deal {
    Ref<Room> room;
    ScrollOffer offer;
    // DrawPrice is asked without naming an offer, so this struct is what ties a price to its card.
    // Drawing again at the purchase could charge something other than what the card shows.
    ScrollPrice price;
};

Node Window() { return FindWindow("SkillShopWindow"); }

std::string LevelText(int level) { return "LV." + NumberText(level); }

/// A scroll's name is a prefix, a colon and the name of its skill.
std::string NameOf(const ScrollOffer& offer) {
    const std::string name = ItemManager::GetName(offer.scroll_id);
    // Without a colon, find gives npos, and npos + 1 wraps round to 0, so the whole name is kept.
    // "Scroll:Fire" gives "Fire".
    return name.substr(name.find(':') + 1);
}

std::string IconOf(const ScrollOffer& offer) { return "Skill/" + offer.skill_id; }

// Describes the level that the scroll would bring, not the present one: a known level of 0 asks
// for the text of level 1.
std::string EffectOf(const ScrollOffer& offer) { return SkillManager::GetDes(offer.skill_id, offer.known_level + 1); }

/// The guard's numbers come from the hero's defences, not from a level.
std::string DescriptionOf(const Skill& skill) {
    if (skill.id == SkillType::Skill_Defence) return SkillManager::GetDefenseDes(*DungeonManager::data().hero);
    return SkillManager::GetDes(EnumName(skill.id), skill.level);
}

void ShowPriceOn(const Node& button, ScrollPrice price) {
    const std::string amount = "x" + NumberText(price.costNum);
    // Both tags receive the amount, and isForDiamond decides which one of the two is visible.
    button.Find("1").SetActive(!price.isForDiamond).SetText(amount);
    button.Find("2").SetActive(price.isForDiamond).SetText(amount);
}

void OpenSkillShopResultPanel(const Deal& deal) {
    const ScrollOffer& offer = deal.offer;
    // When Buy refuses, nothing is redrawn and the result panel stays closed.
    if (!SkillShop::Buy(*deal.room, offer.index, deal.price)) return;
    // Has to come before the result is shown, because opening the shop hides "ResultPanel" along
    // with the details. It also brings the coins, the dice and the offers up to date behind the
    // result.
    OpenSkillShopWindow(deal.room);

    const Node panel = Window().Find("ResultPanel").Show();
    // A known level above 0 means an upgrade. The two halves both have Icon, lvl and Name, so
    // `skill` stands for whichever is visible. With a known level of 2 the upgrade half reads LV.2
    // and LV.3, and with 0 the new half reads LV.1.
    const bool raised = offer.known_level > 0;
    const Node upgrade = panel.Find("Frame/upgrade").SetActive(raised);
    const Node learned = panel.Find("Frame/new").SetActive(!raised);
    const Node skill = raised ? upgrade : learned;
    upgrade.Find("old").SetText(LevelText(offer.known_level));
    skill.Find("Icon").SetSprite(IconOf(offer));
    skill.Find("lvl").SetText(LevelText(offer.known_level + 1));
    skill.Find("Name").SetText(NameOf(offer));
    panel.Find("Frame/Effect/Text").SetText(EffectOf(offer));
    PopOpen(panel.Find("Frame"));
    panel.Find("BackBtn").OnClick([room = deal.room] {
        // Leaving the result ends the visit. The state is set first, so that the refresh already
        // runs with the room Done.
        room->state = RoomState::Done;
        RefreshDungeonRoom();
        Window().Hide();
    });
}

void OpenSkillDetailPanel(const Deal& deal) {
    const ScrollOffer& offer = deal.offer;
    const Node frame = Window().Find("SkillDetailPanel").Show().Find("Frame");
    frame.Find("ItemBlock/Icon").SetSprite(IconOf(offer));
    frame.Find("ItemBlock/Name").SetText(NameOf(offer) + " " + LevelText(offer.known_level + 1));
    frame.Find("Des").SetText(ItemManager::GetDes(offer.scroll_id));
    frame.Find("Effect/Text").SetText(EffectOf(offer));

    // A sold offer can still be opened from its card, so the button is greyed here, and a click on
    // it is left for SkillShop::Buy to answer.
    const Node button = frame.Find("BuyBtn").SetColor(offer.sold ? kSoldGrey : kWhite);
    ShowPriceOn(button, deal.price);
    // Being sold decides the label first; the known level matters just for an offer that is still
    // open.
    button.SetText(Language::Get(offer.sold ? "92" : offer.known_level < 1 ? "info_94" : "info_93"));
    button.OnClick([deal] { OpenSkillShopResultPanel(deal); });
}

void FillCard(const Node& card, const Deal& deal) {
    const ScrollOffer& offer = deal.offer;
    card.Find("ItemBlock/Name")
        .SetText(Format("<color=#FFC23D>{0}</color> {1}", LevelText(offer.known_level + 1), NameOf(offer)));
    card.Find("ItemBlock/Icon").SetSprite(IconOf(offer));
    card.Find("ItemBlock").OnClick([deal] { OpenSkillDetailPanel(deal); });
    // The hint marks an offer that would raise a known skill. A sold card shows "nothing" in place
    // of the hint and the buy button, but its ItemBlock still opens the details.
    card.Find("hint").SetActive(offer.known_level > 0 && !offer.sold);
    card.Find("nothing").SetActive(offer.sold);
    const Node button = card.Find("BuyBtn").SetActive(!offer.sold).OnClick([deal] { OpenSkillShopResultPanel(deal); });
    ShowPriceOn(button, deal.price);
}

void GiveDiceAndCoins() {
    for (const char* id : {kDieItem, kCoinId}) DungeonManager::AddItem(ItemOf(id, kDeveloperGift));
    ViewManager::PopUpMessage(
        Format("{0}+{2}, {1}+{2}", Language::Get(kCoinId), Language::Get("info_74"), kDeveloperGift));
}

void RefreshOffers(const Ref<Room>& room) {
    // The old offers must be forgotten before the window opens, since opening draws new ones just
    // for a room that has none.
    const Action restock = [room] {
        SkillShop::ForgetOffers(*room);
        OpenSkillShopWindow(room);
    };
    // With the counter at 0 the restock goes by way of a reward ad. Once it is above 0, BuyRefresh
    // gets the count so far and the restock to run.
    if (state().refreshtimes > 0) return BuyRefresh(state().refreshtimes, restock);
    const Action count = [] { ++state().refreshtimes; };
    const Action on_watched = [count, restock] {
        count();
        restock();
    };
    // The second callback raises the counter without restocking, so on that path too the next
    // refresh goes through BuyRefresh.
    GameManager::ShowRewardAd(on_watched, count);
}

void BindDeveloperButtons(const Ref<Room>& room) {
    const Node buttons = Window().Find("Debug").SetActive(GameManager::flags().Debug_Mode);
    // Outside debug mode the group is hidden and its handlers are not bound.
    if (!buttons.IsActive()) return;
    buttons.Child(0).OnClick(GiveDiceAndCoins);
    buttons.Child(1).OnClick([room] { RefreshOffers(room); });
}

}  // namespace

void OpenSkillShopWindow(const Ref<Room>& room) {
    const Node window = Window().Show();
    for (const char* panel : {"SkillDetailPanel", "ResultPanel", "Skill_list"}) window.Find(panel).Hide();
    for (const char* book : {"Content/Skill/show", "Content/Skill/loop"}) FindOnPage(book).Hide();
    window.Find("Coins/Num").SetText(NumberText(DungeonManager::data().D_coins));
    window.Find("Dice/Num").SetText(NumberText(SkillShop::DiceHeld()));
    ViewManager::UpdateAllTagUI();

    const std::vector<ScrollOffer> offers = SkillShop::OffersOf(*room);
    window.Find("Empty").SetActive(offers.empty());
    FillList(window.Find("SkillPanel/Viewport/Content"), offers, [&room](const Node& entry, const ScrollOffer& offer) {
        // The Deal copies the Ref to the room, so the handlers bound in FillCard do not depend on
        // this call's `room`. Each opening of the window draws the prices anew.
        FillCard(entry.Find("card"), {room, offer, SkillShop::DrawPrice()});
    });
    // Saved after OffersOf, which may just have drawn the offers of this room.
    DungeonManager::SaveData();
    BindDeveloperButtons(room);
}

void SkillShopSkillList() {
    // As tall as the skills, within the screen, and room for the line of an empty list.
    constexpr float kAroundList = 110 + 50;
    constexpr float kShortest = 560;
    constexpr float kTallest = 1400;

    const Node list = Window().Find("Skill_list").Show();
    // One note serves all the rows. It stays hidden until the mark of a temporary skill is
    // clicked.
    const Node temp_info = list.Find("tempInfo").Hide();
    // A copy, because the filter below would otherwise remove skills from the hero's own list.
    std::vector<Ref<Skill>> skills = DungeonManager::data().hero->skillList;
    std::erase_if(skills,
                  [](const Ref<Skill>& skill) { return !skill || !SkillManager::IsActive(EnumName(skill->id)); });
    list.Find("Empty").SetActive(skills.empty());
    FillList(ListContent(list), skills, [temp_info](const Node& row, const Ref<Skill>& skill) {
        const std::string id = EnumName(skill->id);
        row.Find("name").SetText(SkillManager::GetName(id));
        row.Find("des").SetText(DescriptionOf(*skill));
        row.Find("lvl").SetText(LevelText(skill->level));
        row.Find("cost").SetText(Language::Get("info_44") + NumberText(skill->mpCost));
        row.Find("frame/icon/img").SetSprite("Skill/" + id);
        row.Find("frame/icon/Temp").SetActive(skill->isTemp).OnClick([temp_info] { temp_info.Show(); });
    });
    // Measured after the rows are filled in. Content 1000 high gives 1160, content of 300 gives
    // 460 and is raised to 560, and content of 1500 gives 1660 and is cut to 1400.
    list.SetHeight(std::clamp(ListContent(list).Size().y + kAroundList, kShortest, kTallest));
}

}  // namespace ViewDungeon
