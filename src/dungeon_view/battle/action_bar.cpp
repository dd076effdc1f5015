/*
 * Shows the cards of the hero's turn and leads from a tap to a target choice, a skill menu or a
 * doll's skill. `SetupQuickUseBar` stores the dealt cards in the screen's state, fills the bar and
 * opens it; the menus and later reopenings read the same stored cards. `CloseSkillcards` ends the
 * choice but leaves the bar visible, which is why taps check whose turn it is.
 */
#include "dungeon_view/battle/action_bar.h"

#include "battle/hero_turn.h"
#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon_view/battle/auto_battle.h"
#include "dungeon_view/battle/choice/battle_bag.h"
#include "dungeon_view/battle/choice/card_faces.h"
#include "dungeon_view/battle/choice/scroll_strip.h"
#include "dungeon_view/battle/choice/skill_bar.h"
#include "dungeon_view/battle/choice/skill_menus.h"
#include "dungeon_view/battle/choice/targets.h"
#include "dungeon_view/dungeon_screen.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "engine/layout/actions.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

using GameManager::battle;

constexpr char kDefenceHintKey[] = "showdefense_skill_hint";

struct DealtCards {
    std::vector<SkillCard> cards;
};

std::vector<SkillCard>& Dealt() { return ScreenState<DealtCards>().cards; }

Node Bar() { return FindOnPage("Battleground/quickUseBar"); }

// The bar stays on screen while the others act, so each of its controls has to ask first.
Action WhileChoosing(Action action) {
    // The turn is checked when the tap comes, not when the action is bound.
    return [action = std::move(action)] {
        if (battle().playerTurn) action();
    };
}

void HintAtDefenceOnce(const Node& face, const SkillCard& card) {
    const Ref<Skill>& skill = card.battleEvent->skill;
    if (!skill || skill->id != SkillType::Skill_Defence || battle().fightRoomType != RoomType::BossRoom) return;
    // The saved counter makes the hint appear once across battles, and only in a boss room. It is
    // raised as soon as the hint is shown.
    if (DataManager::Zr_GetInt_InOtherKeyValueSavePairs(kDefenceHintKey) >= 1) return;
    face.Find("SkillInfo").Show();
    DataManager::Zr_SaveAndAddInt_InOtherKeyValueSavePairs(kDefenceHintKey, 1);
}

void ShowWhyNot(const Node& face, const SkillCard& card) {
    face.Find("icon/img").SetColor(kGreyedOut);
    face.Find("icon").OnClick(WhileChoosing([card] { ViewManager::PopUpMessage(RefusalOf(card)); }));
    // Cards without a skill show their reason only when tapped. For the others the label tells the
    // rounds left, or the refusal itself when no waiting is involved.
    if (!card.battleEvent->skill) return;
    const int rounds = RoundsToWait(card);
    face.Find("cd").Show().SetText(
        rounds > 0 ? Language::Get("info_42") + ":" + NumberText(rounds) + Language::Get("info_38") : RefusalOf(card));
}

void DealCard(const Node& face, const SkillCard& card, bool first) {
    // The face is named after the card's action, and `OpenBar` later finds it by that name.
    face.SetName(ActionOf(card)).Find("icon/img").SetSprite(CardIconPath(card));
    face.Find("Temp").SetActive(card.isTemp);
    face.Find("name").SetText(card.name);
    face.Find("cost").SetActive(CostOf(card) > 0).SetText(Trim(ManaSuffix(card)));
    if (!card.active) return ShowWhyNot(face, card);

    HintAtDefenceOnce(face, card);
    // `OpenBar` has already armed the first card's targets, so tapping it just returns to that
    // state. The card is captured by value, as the tap may come long after the caller's list is
    // gone.
    face.Find("icon").OnClick(WhileChoosing([card, first] { first ? ResetQuickUseBar() : OfferCard(card); }));
}

void HideChoicePanels() {
    for (const char* panel : {"Skill_bar", "SkillCards", "ScrollSkill"}) FindOnPage("Battleground").Find(panel).Hide();
    FindOnPage("Skill_list").Hide();
}

void ShowActionBar() {
    Bar().Show();
    FindOnPage("quickUseItem").Show();
}

void ClearQuickUseSelectAni() {
    for (const Node& face : ListContent(Bar()).Children()) face.Find("frame").Hide();
}

void OpenBar() {
    // Drops a doll's skill that was picked but not played, so the next target belongs to the hero.
    battle().doll_skill = false;
    HideChoicePanels();
    ShowActionBar();
    Bar().Find("pointHint").Show();
    Bar().Find("Waiting").Hide();
    ClearQuickUseSelectAni();
    // The frame and the targets both follow the first card, so at least one card must have been
    // dealt.
    ListContent(Bar()).Find(ActionOf(Dealt().front())).Find("frame").Show();
    SetupTargetBtn(Dealt().front());
    FindOnPage("Status/Bag").SetInteractable(true).OnClick(WhileChoosing(OpenBagOnBattle));
}

}  // namespace

void SetupQuickUseBar(const std::vector<SkillCard>& cards) {
    // Stored before the bar opens, because `OpenBar` reads the first card from here.
    Dealt() = cards;
    FillList(ListContent(Bar()), cards,
             [&](const Node& face, const SkillCard& card) { DealCard(face, card, &card == &cards.front()); });
    OpenBar();
}

void ResetQuickUseBar() {
    // A late tap, after the fight or during another's turn, must not reopen the choice.
    if (!battle().fighting || !battle().playerTurn) return;
    OpenBar();
    RefreshDollSkill();
}

void CloseSkillcards() {
    ClearTargetButton();
    // The bar takes its place again at once, so that no gap opens while the others act.
    const bool displaced = SkillBar().IsActive() || FindOnPage("Battleground/SkillCards").IsActive();
    if (displaced && battle().fighting && !GameManager::data().autoBattle) ShowActionBar();
    HideChoicePanels();
    ClearQuickUseSelectAni();
    Bar().Find("pointHint").Hide();
    Bar().Find("Waiting").Show();
}

void RefreshDollSkill() {
    // Slot 0 is left out, as it is not a doll's.
    for (int slot = 1; slot < kHeroSlots; ++slot) {
        // Old taps are cleared before readiness is checked, so a doll that is no longer ready does
        // not keep last turn's action.
        const Node bubble = BubbleOf(slot).ClearClicks();
        const Fighter doll = GameManager::GetHeroesOnBat()[slot];
        if (!GameManager::IsDollSkillReady(doll)) continue;
        bubble.Show().Find("yes").Show();
        bubble.OnClick([doll] {
            battle().doll_skill = true;
            Setup_skill_bar(GameManager::DollSkillCard(doll));
        });
    }
}

void HideActionBar() {
    Bar().Hide();
    FindOnPage("quickUseItem").Hide();
}

void RegisterChoiceActions() {
    Actions::Register("ToggleAutoBattle", ToggleAutoBattle);
    Actions::Register("ResetQuickUseBar", ResetQuickUseBar);
    // The cards are fetched at the tap, so one registration serves every later deal.
    Actions::Register("ShowSkillCards", WhileChoosing([] { ShowSkillCards(Dealt()); }));
    Actions::Register("Setup_skill_list", WhileChoosing([] { Setup_skill_list(Dealt()); }));
    RegisterScrollSkillSnap();
}

}  // namespace ViewDungeon
