#include "dungeon_view/battle/fighter_anims.h"

#include <algorithm>
#include <cmath>

#include "core/hex_color.h"
#include "dungeon/run.h"
#include "dungeon_view/battle/battleground.h"
#include "dungeon_view/battle/monster_figure.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/doll_cards.h"
#include "engine/base/format.h"
#include "engine/base/visual_chance.h"
#include "engine/scene/stage.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/text.h"
#include "shell/canvases.h"
#include "shell/effects/effects.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

using enum FighterAnim;

constexpr float kPunchSeconds = 0.2f;
constexpr float kStrongPunch = 0.2f;
constexpr float kLightPunch = 0.05f;
constexpr float kPaleSeconds = 0.1f;

constexpr float kLungeShare = 0.9f;
constexpr float kLungeSeconds = 0.1f;
constexpr float kFlinchStrength = 0.5f;
constexpr int kFlinchVibrato = 20;

// Measured like kBlowOnHero.
constexpr Vec2 kCharmOnHero{1.2f, 1.5f};
constexpr Vec2 kHealAbove{0, 5.5f};

constexpr int kRemarkSize = 96;
constexpr Color kPhysicalFace = Color::Hex(0xFFD95E);
constexpr Color kMagicalFace = Color::Hex(0xA8E9FF);
constexpr Color kHealFace = Color::Hex(0xA6FF9E);
constexpr float kNumberPunch = 1.5f;
constexpr float kNumberJumpSeconds = 0.3f;
constexpr float kNumberJumpWidth = 200;
constexpr float kNumberJumpHeight = 100;
constexpr float kNumberFall = -100;
constexpr float kNumberFadeSeconds = 0.5f;
// What numbers keep clear of at the screen's edges, where a wide window's side bars reach a little into it.
constexpr float kNumberMargin = 20;
// How far a fighter's place may grow about its middle while a number floats over it: a doll's card flinches and the
// hero's panel is punched, and the numbers on them grow with them.
constexpr float kCardSwell = 1 + kFlinchStrength;
constexpr float kPanelSwell = 1 + kLightPunch;

Tween Punch(const Node& node, Vec2 amount) { return node.CompleteTweens().PunchScale(amount, kPunchSeconds, 1, 0); }
Tween Punch(const Node& node, float amount) { return Punch(node, {amount, amount}); }

// The frames that go with an animation, if any.
void Flash(FighterAnim anim, Vec2 place) {
    if (anim == BasicAttack) {
        ViewManager::PlayEffect(AnimName(Attack), place);
    } else if (anim == Heal || anim == Buff || anim == Debuff || anim == Attack1 || anim == Attack2 ||
               anim == Attack3) {
        ViewManager::PlayEffect(AnimName(anim), place);
    }
}

void Pose(const Node& figure, FighterAnim anim) { figure.Get<Animator>().Play(AnimName(anim)); }

void AnimateHero(const Node& panel, FighterAnim anim) {
    const Vec2 head = panel.Find("Head").WorldPosition();
    MoveHero(DungeonPage(), anim);
    if (anim == Hurt) Flash(BasicAttack, head + kBlowOnHero);
    Flash(anim, head + (anim == Heal ? kHealAbove : anim == Buff || anim == Debuff ? kCharmOnHero : kBlowOnHero));
}

void AnimateDoll(const Node& card, FighterAnim anim) {
    MoveDoll(card, anim);
    if (anim != BasicAttack) Flash(anim, card.Find("NumBox").WorldPosition());
}

void AnimateMonster(const Node& slot, FighterAnim anim) {
    MoveMonster(slot, anim);
    Flash(anim == Death ? BasicAttack : anim,
          slot.Find("Bone").WorldPosition() + (anim == Heal ? kHealAbove : kOnMonster));
}

std::string Small(const std::string& words) {
    return words.empty() ? "" : Format("<size={0}>{1}</size>", kRemarkSize, words);
}

// The amount is what a player reads at a glance, so the remarks around it ("Crit!") are written small.
std::string WithAmountStandingOut(const std::string& text, size_t first_digit) {
    const bool has_sign = first_digit > 0 && (text[first_digit - 1] == '-' || text[first_digit - 1] == '+');
    const size_t begin = has_sign ? first_digit - 1 : first_digit;
    const size_t end = std::min(text.find_first_not_of("0123456789.,", first_digit), text.size());
    return Small(text.substr(0, begin)) + text.substr(begin, end - begin) + Small(text.substr(end));
}

Color FaceColor(TextTint tint) {
    switch (tint) {
        case TextTint::Physical: return kPhysicalFace;
        case TextTint::Magical: return kMagicalFace;
        case TextTint::Heal: return kHealFace;
        default: return kWhite;
    }
}

// Amounts take the tint and its mark; words such as a miss stay white.
void WriteNumber(const Node& label, const std::string& number, TextTint tint) {
    const size_t first_digit = number.find_first_of("0123456789");
    if (first_digit == std::string::npos) {
        label.Find("Word").Show().SetText(number);
        return;
    }
    const std::string amount = WithAmountStandingOut(number, first_digit);
    label.Find("Num").Show().SetText(amount).SetColor(DataManager::HexToColor(TintHex(tint)));
    label.Find("Num/Face").SetText(amount).SetColor(FaceColor(tint));
    label.Find("P_ATK").SetActive(tint == TextTint::Physical);
    label.Find("M_ATK").SetActive(tint == TextTint::Magical);
}

// The way of a floating number across the screen, in window pixels.
struct Flight {
    float scale = 1;   // at rest
    float middle = 0;  // at rest, where it starts
    float start = 0;   // of the point that it grows about
    bool rightwards = true;
};

// A number `width` wide at rest and centred on `centre` jumps `jump` to the side drawn, growing by kNumberPunch on
// the way, and keeps between `left` and `right` all along: a long one is drawn smaller, one near an edge jumps to
// the other side or stands inward, and one that would grow past an edge grows away from it.
Flight PlanFlight(float centre, float width, float jump, bool rightwards, float left, float right) {
    Flight flight;
    flight.scale = std::clamp((right - left - jump) / (width * (1 + kNumberPunch)), 0.f, 1.f);
    const float rest = width * flight.scale;
    // What it covers at rest, from its start to its landing.
    const auto low_end = [&](float middle, bool to_right) { return middle - rest / 2 - (to_right ? 0 : jump); };
    const auto inward = [&](bool to_right) {
        const float low = low_end(centre, to_right);
        return Inward(low, low + rest + jump, left, right);
    };
    flight.rightwards = std::abs(inward(!rightwards)) < std::abs(inward(rightwards)) ? !rightwards : rightwards;
    flight.middle = centre + inward(flight.rightwards);
    const float low = low_end(flight.middle, flight.rightwards);
    const float high = low + rest + jump;
    // The share of its width that it grows about, as near its middle as the edges allow.
    float pivot = 0.5f;
    if (const float growth = rest * kNumberPunch; growth > 0)
        pivot = std::max(1 - (right - high) / growth, std::min(pivot, (low - left) / growth));
    flight.start = flight.middle + (pivot - 0.5f) * rest;
    return flight;
}

// The outline of the digits reaches beyond their box.
float InkBeyondBox(const Node& label) {
    float reach = 0;
    for (const char* part : {"Num", "Word"}) {
        const TextStyle& style = label.Find(part).Get<Text>().Style();
        if (label.Find(part).IsActive()) reach = std::max(reach, style.outline * style.size);
    }
    return reach;
}

// Sizes the number and sets where it starts and grows about, so that it stays whole between the screen's edges, or a
// wide window's side bars, also while the place that it floats over grows by `swell`. Gives the side it jumps to.
bool KeepOnScreen(const Node& label, const Node& place, float swell, bool rightwards) {
    const Rect box = Stage::PixelRect(label);
    // A word with nothing to draw has nothing to keep whole.
    if (box.Width() <= 0) return rightwards;
    const float pixels_per_unit = box.Width() / label.Size().x;
    const float ink = InkBeyondBox(label) * pixels_per_unit;
    // Growing about its middle, the place takes the number out by as much as it takes the screen's edges in.
    const Rect frame = Stage::PixelRect(MainCanvas().Find("AdjustFrame"));
    const float margin = kNumberMargin * Stage::PixelsPerUnit();
    const float middle = Stage::PixelRect(place).Center().x;
    const float left = middle + (frame.min.x + margin - middle) / swell;
    const float right = middle + (frame.max.x - margin - middle) / swell;
    const Flight flight =
        PlanFlight(box.Center().x, box.Width() + 2 * ink, kNumberJumpWidth * pixels_per_unit, rightwards, left, right);
    // A new pivot keeps the anchored position, and so lies where the middle of the box was.
    label.SetPivot({0.5f + (flight.start - flight.middle) / (box.Width() * flight.scale), 0.5f})
        .SetScale(flight.scale)
        .SetAnchoredPosition(label.AnchoredPosition() + Vec2{(flight.start - box.Center().x) / pixels_per_unit, 0});
    return flight.rightwards;
}

void FloatNumber(const Node& place, const std::string& number, TextTint tint, float swell) {
    const Node label = AddEntry(place.Find("NumBox"));
    WriteNumber(label, number, tint);
    const bool rightwards = KeepOnScreen(label, place, swell, VisualChance(0, 1) > 0.5f);
    label.PunchScale(kNumberPunch * label.Scale().x, kNumberJumpSeconds, 1, 1);

    const Vec2 landing{label.AnchoredPosition().x + (rightwards ? kNumberJumpWidth : -kNumberJumpWidth), 0};
    label.JumpAnchor(landing, kNumberJumpHeight, 1, kNumberJumpSeconds).OnComplete([label] {
        label.TweenAnchorY(kNumberFall, kNumberFadeSeconds).OnComplete([label] { label.Destroy(); });
    });
    label.TweenOpacity(0, kNumberFadeSeconds).Delay(kNumberJumpSeconds).Ease(Ease::InCubic);
}

}  // namespace

void MoveHero(const Node& page, FighterAnim anim) {
    if (anim != Attack && anim != Hurt) return;
    const Node portrait = page.Find("Status/Head/ca");
    const float direction = anim == Attack ? 1 : -1;
    for (const char* part : {"Status", "Header"}) Punch(page.Find(part), direction * kLightPunch);
    Punch(portrait, direction * kStrongPunch).OnComplete([portrait] { portrait.TweenColor(kWhite, kPaleSeconds); });
    Pose(page.Find("Battleground/Heroes/Charactor/figure"), anim);
    if (anim == Hurt) portrait.KillTweens(Tweened::Color).SetColor(kRed);
}

void MoveDoll(const Node& card, FighterAnim anim) {
    if (anim == Attack) {
        card.TweenAnchorX(kLungeShare * card.AnchoredPosition().x, kLungeSeconds).Loops(2, Loop::Yoyo);
        Pose(card.Find("frame2"), anim);
    } else if (anim == Hurt || anim == Death) {
        card.ShakeScale(kFlinchStrength, kPunchSeconds, kFlinchVibrato);
    }
}

void MoveMonster(const Node& slot, FighterAnim anim) {
    const Node bone = slot.Find("Bone");
    if (anim == Attack) {
        PlayMonsterAttack(bone);
        Punch(slot.Find("Header"), kLightPunch);
    } else if (anim == Hurt) {
        PlayMonsterHurt(bone);
        Punch(slot.Find("Header"), {kStrongPunch, -kStrongPunch});
    } else if (anim == Death) {
        PlayMonsterDeath(bone);
    }
}

void BattleAnim(const Fighter& actor, FighterAnim anim, const std::string& number, TextTint tint) {
    if (!actor) return;
    const BattleState& fight = GameManager::battle();
    Node place;
    float swell = 1;
    // A blessing can heal the hero before any fight has filled the slots.
    if (actor == DungeonManager::data().hero) {
        place = FindOnPage("Status").CompleteTweens();
        swell = kPanelSwell;
        AnimateHero(place, anim);
    } else if (const int card = SlotOf(fight.heroesInBattle, actor); card != kNoSlot) {
        place = PartySlot(card).CompleteTweens();
        swell = kCardSwell;
        AnimateDoll(place, anim);
    } else if (const int slot = SlotOf(fight.monstersInBattle, actor); slot != kNoSlot) {
        place = MonsterSlot(slot).Show().CompleteTweens();
        if (anim == Switch) ShowNewcomer(place, *actor);
        AnimateMonster(place, anim);
    }
    if (place && !number.empty()) FloatNumber(place, number, tint, swell);
}

}  // namespace ViewDungeon
