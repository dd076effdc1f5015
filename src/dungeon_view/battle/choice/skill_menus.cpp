/*
 * Offers the same cards as a turning wheel or as a list with descriptions. ShowSkillCards clones a
 * face for each card from the places on the wheel, presses the first and fits the turning pad to
 * their number. A tap on the wheel arms a card through SetupTargetBtn without opening the skill
 * bar, while the list and the scroll card go through OfferCard. Which wheel card is armed is
 * remembered only by its visible Focus.
 */
#include "dungeon_view/battle/choice/skill_menus.h"

#include <algorithm>

#include "battle/hero_turn.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/run_bag.h"
#include "dungeon_view/battle/action_bar.h"
#include "dungeon_view/battle/choice/card_faces.h"
#include "dungeon_view/battle/choice/skill_bar.h"
#include "dungeon_view/battle/choice/targets.h"
#include "dungeon_view/dungeon_screen.h"
#include "engine/base/numbers.h"
#include "shell/widgets/motion.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr int kPlacesOnWheel = 10;
constexpr int kCardsInSight = 4;
constexpr float kDegreesPerPlace = 360.0f / kPlacesOnWheel;
// The pad that turns the wheel is this wide, and longer for each card out of sight.
constexpr float kPadWidth = 1100;
// Seven cards leave three out of sight, so the pad is 1100 + 3 * 500 = 2600 wide and turns the
// wheel by 3 * 36 = 108 degrees.
constexpr float kPadWidthPerCard = 500;
constexpr Vec2 kPadStart{10, 0};
constexpr float kWheelScale = 0.7f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kSwingSeconds = 0.5f;
constexpr float kFocusTurnSeconds = 2;

// A visible Focus means that this card is already armed, so the tap explains it instead. The
// scroll card leaves before that test and opens the strip each time.
void TapWheelCard(const Node& face, const SkillCard& card) {
    if (GameManager::IsScrollCard(card)) return OfferCard(card);
    const Node focus = face.Find("Focus");
    if (focus.IsActive()) return ViewManager::PopUpInfo(card.name, card.des);
    SetupTargetBtn(card);
    // The Focus turns for ever, so its tween is killed as well as hidden. This also clears the
    // card's own, which is then started afresh.
    for (const Node& other : face.Parent().Children()) other.Find("Focus").KillTweens().Hide();
    focus.Show().TweenRotation(360, kFocusTurnSeconds).Relative().Ease(Ease::Linear).Loops(kForever);
}

void DrawWheelCard(const Node& face, const SkillCard& card) {
    face.Find("img").SetSprite(CardIconPath(card));
    face.Find("Name").SetText(card.name);
    // This counts stacks, not copies: two stacks of three scrolls read 2.
    face.Find("Info")
        .SetActive(GameManager::IsScrollCard(card))
        .SetText(std::to_string(DungeonManager::GetScrollSkills().size()));
    face.Find("Cost")
        .SetActive(card.battleEvent->skill != nullptr)
        .SetText(Language::Get("mp_bar") + " " + NumberText(CostOf(card)));
    face.Find("CoolDown").SetActive(RoundsToWait(card) > 0).Find("Num").SetText(NumberText(RoundsToWait(card)));
    // A card that is not active cannot be tapped, so the wheel gives no reason for refusing it.
    face.SetInteractable(card.active).OnClick([face, card] { TapWheelCard(face, card); });
}

void FitPadToCards(const Node& wheel, int count) {
    const float out_of_sight = static_cast<float>(std::max(count - kCardsInSight, 0));
    wheel.Find("Info_ro").SetActive(out_of_sight > 0);
    wheel.Find("RotatePad/Viewport/Content")
        .SetWidth(kPadWidth + out_of_sight * kPadWidthPerCard)
        .SetAnchoredPosition(kPadStart);
    RotatePad& pad = wheel.Find("Circle").Get<RotatePad>();
    // With four cards or fewer nothing is out of sight, and the angle is then 1 rather than 0.
    pad.TotalAngle = std::max(out_of_sight * kDegreesPerPlace, 1.0f);
    pad.OnPadMove(0);
}

void DrawListRow(const Node& row, const SkillCard& card, bool first) {
    row.Find("name").SetText(card.name);
    row.Find("des").SetText(card.des);
    row.Find("cost").SetText(Language::Get("info_44") + (card.battleEvent->skill ? NumberText(CostOf(card)) : " 0"));
    // Each row has two frames, and only the one that fits the card's state is shown and filled.
    const Node frame = row.Find(card.active ? "frame" : "frame_gray").Show();
    frame.Find("icon/img").SetSprite(CardIconPath(card));
    if (!card.active) {
        // A card that is cooling down says how many rounds are left; any other reason gets the one
        // general text.
        frame.Find("btn").SetText(RoundsToWait(card) > 0 ? RefusalOf(card) : Language::Get("info_45"));
        return;
    }
    // The plain attack is armed already.
    frame.Find("btn").SetActive(!first).OnClick([card] {
        // The list closes first, so that it does not cover the targets about to be armed.
        FindOnPage("Skill_list").Hide();
        OfferCard(card);
    });
}

}  // namespace

void ShowSkillCards(const std::vector<SkillCard>& cards) {
    HideActionBar();
    const Node wheel = FindOnPage("Battleground/SkillCards").Show();
    const Node faces = wheel.Find("Circle/skills").DestroyChildren();
    for (const SkillCard& card : cards) {
        const int index = faces.ChildCount();
        // Places are reused after the tenth: the card with index 11 is cloned from place 1, where
        // another card already lies, so it starts hidden.
        const Node face = wheel.Find("Circle/Pos").Child(index % kPlacesOnWheel).Clone(faces);
        DrawWheelCard(face.SetActive(index < kPlacesOnWheel), card);
    }
    // The press acts as a tap on the first card, so the list of cards must not be empty.
    faces.Child(0).Press();
    // The bag waits until the wheel is put away.
    FindOnPage("Status/Bag").SetInteractable(true).OnClick([] {});
    FitPadToCards(wheel, faces.ChildCount());
    // Reopening the wheel in mid-animation would leave old tweens running, so they are killed
    // before each new start value.
    wheel.Find("Circle").KillTweens().SetScale(0).TweenScale(kWheelScale, kGrowSeconds);
    faces.KillTweens().SetRotation(180).TweenRotation(0, kSwingSeconds);
}

void Setup_skill_list(const std::vector<SkillCard>& cards) {
    FillList(ListContent(FindOnPage("Skill_list").Show()), cards,
             [&](const Node& row, const SkillCard& card) { DrawListRow(row, card, &card == &cards.front()); });
}

}  // namespace ViewDungeon
