#include "shell/effects/skill_effects.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "core/hex_color.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/graphic.h"

namespace ViewManager {
namespace {

using Place = SkillEffectPlay::Place;

// An effect is drawn as its layout has it at the scale 100, and smaller the more monsters share the row.
constexpr float kFullSize = 100;
constexpr float kSizeAmongMonsters[] = {80, 60, 50};
constexpr Vec2 kGroundGlowPosition{0, -100};
constexpr Vec2 kBesideHero{300, -100};
constexpr int kBodyOfSlot = 2;  // the child of a monster's slot that effects aim at

constexpr float kThrownStartSize = 0.1f;
constexpr Vec2 kThrownLanding{0.3f, 1.5f};  // from the slot, in world units
constexpr float kFlightSeconds = 0.3f;
constexpr float kGrowthSeconds = 0.5f;

constexpr float kSecondsBetweenJolts = 1;
constexpr float kJoltSeconds = 0.3f;
constexpr Vec2 kJoltStrength{5, 0};
constexpr int kJoltVibrato = 15;

// It goes by itself, so that a player that is stopped early leaves nothing behind.
Node LoadFor(float seconds, std::string_view name, const Node& parent) {
    const Node effect = Layouts::Load(fmt::format("Animation/SkillEffects/{}.xml", name), parent);
    effect.After(seconds, [effect] { effect.Destroy(); });
    return effect;
}

// Dead when the effect is aimed at no monster of the row.
Node TargetSlot(const SkillEffectPlay& play, const Node& row, const std::vector<Ref<HeroInDungeon>>& monsters) {
    const auto target = std::ranges::find(monsters, play.target);
    if (!play.target || target == monsters.end()) return {};
    return row.Child(static_cast<int>(target - monsters.begin()));
}

float SizeOnOneOf(const std::vector<Ref<HeroInDungeon>>& monsters) {
    const auto count = std::ranges::count_if(monsters, [](const auto& monster) { return monster != nullptr; });
    return kSizeAmongMonsters[std::clamp<ptrdiff_t>(count, 1, std::ssize(kSizeAmongMonsters)) - 1];
}

void Throw(const Node& effect, const Node& from, const Node& to, float size) {
    effect.SetWorldPosition(from.WorldPosition()).SetScale(kThrownStartSize);
    effect.TweenWorld(to.WorldPosition() + kThrownLanding, kFlightSeconds).Ease(Ease::Linear);
    effect.TweenScale(size, kGrowthSeconds).Ease(Ease::Linear);
}

// Only the bolt and the storm are drawn in white, to take any colour.
void Tint(const Node& effect, const SkillEffectPlay& play) {
    if (play.tint.empty() || (play.name != SkillFx::kMagicBolt && play.name != SkillFx::kStorm)) return;
    for (Graphic* graphic : effect.GetAll<Graphic>()) graphic->SetColor(DataManager::HexToColor(play.tint));
}

}  // namespace

Sequence AnimationPlayer(SkillEffectPlay play, Node battleground, std::vector<Ref<HeroInDungeon>> monsters) {
    const Node hero = battleground.Find("Heroes/Charactor");
    const Node row = battleground.Find("Monsters");
    const Node slot = play.place == Place::Hero ? Node() : TargetSlot(play, row, monsters);
    const Node parent = play.place == Place::Hero ? hero : slot ? slot : row;
    const float size = slot ? SizeOnOneOf(monsters) : kFullSize;

    LoadFor(play.seconds, "Cube", parent).SetAnchoredPosition(kGroundGlowPosition);
    const Node effect = LoadFor(play.seconds, play.name, parent).SetScale(size);
    if (play.place == Place::Hero) effect.SetLocalPosition(kBesideHero);
    if (slot) effect.SetWorldPosition(slot.Child(kBodyOfSlot).WorldPosition());
    if (play.place == Place::Thrown) Throw(effect, hero, parent, size);
    Tint(effect, play);
    co_await Seconds(play.seconds);
}

Sequence Shake(Node slot, Ref<HeroInDungeon> monster) {
    while (true) {
        co_await Seconds(kSecondsBetweenJolts);
        if (!monster->GetBuffWithID(BuffType::Stun)) slot.ShakeAnchor(kJoltStrength, kJoltSeconds, kJoltVibrato, 0);
    }
}

}  // namespace ViewManager
