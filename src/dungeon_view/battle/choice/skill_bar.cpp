#include "dungeon_view/battle/choice/skill_bar.h"

#include <algorithm>

#include "battle/hero_turn.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/quick_slots.h"
#include "dungeon/run.h"
#include "dungeon_view/battle/action_bar.h"
#include "dungeon_view/battle/choice/card_faces.h"
#include "dungeon_view/battle/choice/scroll_strip.h"
#include "dungeon_view/battle/choice/targets.h"
#include "dungeon_view/battle/quick_items.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/page.h"
#include "engine/base/numbers.h"
#include "items/item_catalogue.h"
#include "items/item_use.h"
#include "shell/item_slots.h"

namespace ViewDungeon {
namespace {

using GameManager::battle;

constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr float kHeightInFight = 300;

// Out of a fight the dolls stand where the bar would be, so it goes above them: between the arrow back and the side
// arrows, which are placed from the room's middle, so that each of them can still be tapped.
void PlaceOnMap(const Node& bar) {
    const Node back = FindOnPage("MoveBtn/behind");
    const Node side = FindOnPage("MoveBtn/left");
    const float above_back = back.AnchoredPosition().y + back.Size().y / 2;
    const float below_side = side.AnchoredPosition().y - side.Size().y / 2;
    bar.SetAnchors(kMiddle, kMiddle).SetAnchorY((above_back + below_side - bar.Size().y) / 2);
}

Node OpenSkillBar(const std::string& icon, const std::string& name, const std::string& description) {
    HideActionBar();
    FindOnPage("Battleground/SkillCards").Hide();
    const Node bar = SkillBar().Show();
    if (battle().fighting) {
        bar.SetAnchors(kBottom, kBottom).SetAnchorY(kHeightInFight);
    } else {
        PlaceOnMap(bar);
    }
    bar.Find("icon/img").SetSprite(icon);
    bar.Find("icon/Temp").Hide();
    bar.Find("name").SetText(name);
    bar.Find("des").SetText(description);
    return bar;
}

// Says how to go on with whatever has just been armed.
void ShowNextStep(const Node& bar, bool armed) {
    const bool by_pad = FindOnPage("Battleground/HitPad").IsActive();
    bar.Find("chooseBtn").SetActive(by_pad);
    bar.Find("pointHint").SetActive(armed && !by_pad);
}

std::string TitleOf(const SkillCard& card) {
    if (!battle().doll_skill) return card.name + ManaSuffix(card);
    return Language::Get("GUARD SKILL") + ":" + card.name + (CostOf(card) > 0 ? " -" + NumberText(CostOf(card)) : "");
}

void PutItemBack() {
    ClearTargetButton();
    SetupQuickUseItem(false);
    RefreshDungeonRoom();
    ResetQuickUseBar();
}

}  // namespace

Node SkillBar() { return FindOnPage("Battleground/Skill_bar"); }

void OfferCard(const SkillCard& card) { GameManager::IsScrollCard(card) ? OpenScrollStrip() : Setup_skill_bar(card); }

void Setup_skill_bar(const SkillCard& card) {
    const Node bar = OpenSkillBar(CardIconPath(card), TitleOf(card), card.des);
    bar.Find("icon/Temp").SetActive(card.isTemp);
    bar.Find("cancelBtn").OnClick(ResetQuickUseBar);
    if (card.active) {
        SetupTargetBtn(card);
    } else {
        ClearTargetButton();
        ViewManager::PopUpMessage(RefusalOf(card));
    }
    ShowNextStep(bar, card.active);
}

void Set_item_target(const Ref<Item>& item) {
    if (battle().fighting && !battle().playerTurn) return ViewManager::PopUpMessage(Language::Get("item_wait_turn"));
    const Node bar = OpenSkillBar(ViewManager::ItemIconPath(*item), ItemManager::GetName(item->id),
                                  ItemManager::GetEffect(item->id));
    bar.Find("cancelBtn").OnClick(PutItemBack);
    const auto targets = ItemManager::Get_target(item->id);
    // A sanity item needs no target: it is used at once, and nothing is left armed should that be refused.
    if (std::ranges::count(targets, ItemTarget::Hero) > 0 && DungeonManager::checkIfUseDirectly(item->id)) {
        ClearTargetButton();
        ShowNextStep(bar, false);
        ItemManager::UseItemInDungeon(*item, DungeonManager::data().hero);
        return;
    }
    ArmItemTargets(item);
    ShowNextStep(bar, !targets.empty());
}

}  // namespace ViewDungeon
