/*
 * Draws the party on the battleground, with the hero in slot 0 and the dolls in the slots after
 * it. Refresh_dolls goes through the doll slots, hides the empty ones and brings threat and health
 * up to date on the others. With `init` it also dresses the cards and binds their clicks, and
 * without it the fuel is redrawn instead. The row and its cards move between two stances, one for
 * exploring and one for a fight.
 */
#include "dungeon_view/screen/doll_cards.h"

#include <algorithm>

#include "battle/skill_catalogue.h"
#include "battle/threat.h"
#include "companions/dolls.h"
#include "core/player_data.h"
#include "devtools/debug_flags.h"
#include "dungeon/run.h"
#include "dungeon_view/battle/fighter_details.h"
#include "dungeon_view/dungeon_screen.h"
#include "engine/base/numbers.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr Color kFallenTint{0.5f, 0.5f, 0.5f, 1};

struct Stance {
    float card_x;  // towards the middle
    float row_y;
};

// For a fight the cards close in around the hero, and the row makes way for the action bar.
constexpr Stance kExploring{30, 0};
constexpr Stance kFighting{100, 290};
constexpr float kStepSeconds = 0.3f;

Node PartyRow() { return FindOnPage("Battleground/Heroes"); }

void TakeStance(const Node& row, Stance stance) {
    row.KillTweens().TweenAnchorY(stance.row_y, kStepSeconds);
    // Starts at 1 because slot 0 is the hero, around whom the cards close in.
    for (int slot = 1; slot < kHeroSlots; ++slot) {
        const Node card = row.Child(slot).CompleteTweens();
        // The name's ending tells the side: for a fight a card ending in "_L" goes to x 100 and
        // the others to -100, so both move towards the middle. A renamed card would step the wrong
        // way.
        card.TweenAnchorX(card.Name().ends_with("_L") ? stance.card_x : -stance.card_x, kStepSeconds);
    }
}

void ShowFuel(int slot, const HeroInDungeon& doll) {
    const Ref<Skill> skill = doll.skillList.empty() ? nullptr : doll.skillList.front();
    // Fuel is shown for the doll's first skill. A fallen doll, one without skills or one whose
    // first skill is not active gets an empty bar and no text.
    if (doll.HP <= 0 || !skill || !SkillManager::IsActive(std::string(EnumName(skill->id))))
        return Helper_fuel_bar(slot, 0, "", true);
    // Fuel of 10 for a cost of 25 fills 0.4 of the bar and reads "10/25". Passing true sets the
    // size at once instead of sliding to it.
    Helper_fuel_bar(slot, static_cast<float>(doll.skillfuel / skill->mpCost),
                    NumberText(doll.skillfuel) + "/" + NumberText(skill->mpCost), true);
}

void InitCard(int slot, const Fighter& doll) {
    const Node card = PartySlot(slot);
    DressDollCard(card, doll);
    card.Find("frame2").OnClick([doll] { Show_doll_status(doll); });
    Helper_fuel_bar(slot, 0, "", true);
}

void ShowHeroFigure() {
    const Node figure = PartySlot(0).Find("figure");
    figure.SetSprite(ViewManager::HeroFigurePath(DataManager::CurHero().HeroClass));
    // The figure is not tinted like a doll's head but made half transparent, with the tint's 0.5
    // as its opacity.
    figure.SetOpacity(GameManager::Battle_isAlive(DungeonManager::data().hero) ? 1 : kFallenTint.r);
}

}  // namespace

Node PartySlot(int slot) { return PartyRow().Child(slot); }

void DressDollCard(const Node& card, const Fighter& doll) {
    card.Show();
    card.Find("frame2/mask/ca").SetSprite("Doll/head/" + doll->Name);
    card.Find("frame2/career").SetSprite(ViewManager::DamageIconPath(DollManager::Get_dmg_type(doll->Name)));
    card.Find("frame2/tag").SetSprite(ViewManager::ElementIconPath(DollManager::Get_element_tag(doll->Name)));
    CloseBubble(card);
    SetBar(card.Find("TLine"), 0);
}

void ShowDollHealth(const Node& card, const Fighter& doll) {
    // A card is too narrow for both numbers on one line.
    card.Find("HP/TMP").SetText(NumberText(doll->HP) + "\n/" + NumberText(doll->H_maxHp));
    // A maximum of 0 gives an empty bar instead of a division by zero.
    TweenBar(card.Find("HP"), doll->H_maxHp > 0 ? doll->HP / doll->H_maxHp : 0);
    const bool standing = GameManager::Battle_isAlive(doll);
    card.Find("frame2/mask/ca").SetColor(standing ? kWhite : kFallenTint);
    card.Find("frame2/Fallen").SetActive(!standing);
}

void Refresh_dolls(bool init) {
    const std::vector<Fighter>& dolls = DungeonManager::data().dollsOnBat;
    for (int slot = 1; slot < kHeroSlots; ++slot) {
        const Node card = PartySlot(slot);
        // Slot 1 takes dolls[0]. A slot past the end of the list and a null entry both give no
        // doll, and the card is hidden.
        const Fighter doll = slot <= std::ssize(dolls) ? dolls[slot - 1] : nullptr;
        if (!doll) {
            card.Hide();
            continue;
        }
        if (init) {
            // InitCard leaves the fuel bar empty, so the real amount appears with a later call
            // without `init` or through Helper_fuel_bar.
            InitCard(slot, doll);
        } else {
            ShowFuel(slot, *doll);
        }
        ShowThreat(card, slot);
        ShowDollHealth(card, doll);
    }
    ShowHeroFigure();
    // During a fight the cards keep their forward stance even when they are dressed anew.
    if (init && !GameManager::battle().fighting) StepHeroesBack();
}

void Helper_fuel_bar(int no, float per, std::string_view txt, bool init) {
    const Node card = PartySlot(no);
    const Node fuel = card.Find("frame/fuel").KillTweens();
    // The height is a share of the parent's: 0.25 of 80 gives 20. A share above 1 is cut to a full
    // bar, and a negative one or a NaN fails the test and gives an empty bar.
    const Vec2 size{0, fuel.Parent().Size().y * (per > 0 ? std::min(per, 1.f) : 0)};
    if (init) {
        fuel.SetSizeDelta(size);
    } else {
        fuel.TweenSizeDelta(size, kBarSeconds);
    }
    card.Find("bubble/Fuel/TMP").SetText(txt);
}

void CloseBubble(const Node& card) {
    for (const Node& part : card.Find("bubble").Children()) part.Hide();
}

void ShowThreat(const Node& panel, int slot) {
    const bool fighting = GameManager::battle().fighting;
    panel.Find("aggro").SetActive(fighting && GameManager::IfAggro(slot));
    const Node number = panel.Find("Threat").SetActive(fighting && GameManager::debug().debug_ShowThreat);
    // The threat is worked out just when its number is on show, which takes both a fight and the
    // debug flag.
    if (number.IsActive()) number.SetText(NumberText(GameManager::GetHeroThreat(slot)));
}

// Takes the row as an argument, so that a row other than the one on the battleground can take the
// same stance.
void StepForward(const Node& row) { TakeStance(row, kFighting); }

void StepDollsForward() { StepForward(PartyRow()); }

void StepHeroesBack() {
    TakeStance(PartyRow(), kExploring);
    // A monster that was fled from would leave its flames hanging in the room.
    MainCanvas().Find("EffectPanel (1)").Hide();
}

}  // namespace ViewDungeon
