/*
 * Keeps at most two speakers of a dialogue on stage and shows which of them is talking.
 * PrepareImage finds the speaker's node, picks its variant, brings a newcomer in through Enter,
 * lights it through Spotlight and starts its movement last. The list imgstack_ keeps the order of
 * entry, which speaking again does not change. Reset has to come first, since it supplies the
 * panel that the other methods search and reorder.
 */
#include "shell/dialogue/portraits.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/game_data.h"
#include "core/player_data.h"
#include "dungeon/monsters.h"
#include "engine/widgets/animator.h"

namespace {

constexpr std::string_view kMonsterPrefix = "Mon_";
constexpr int kSceneryCount = 2;
constexpr size_t kMostOnStage = 2;
constexpr float kSideStep = 200;
constexpr float kListenerScale = 0.9f;
constexpr Color kListenerShade{0.62f, 0.58f, 0.74f, 1};
constexpr float kStepSeconds = 0.2f;
constexpr float kBelowStage = -2000;
constexpr float kEntranceSeconds = 0.5f;
constexpr Vec2 kShakeStrength{50, 50};
constexpr float kShakeSeconds = 0.5f;

std::string HeroFigure() {
    const int hero_class = DataManager::CurHero().HeroClass;
    return fmt::format("CA/CA_{}{}", hero_class, hero_class == 0 && GameManager::flags().IsOverseas ? "_en" : "");
}

// Dead when there is no such variant.
Node ShowVariant(const Node& speaker, int index) {
    Node shown;
    for (const Node& variant : speaker.Children())
        if (variant.SetActive(variant.SiblingIndex() == index).IsActive()) shown = variant;
    return shown;
}

void Move(const Node& speaker, const Node& variant, std::string_view anim) {
    auto* animator = variant.TryGet<Animator>();
    if (anim == "up") {
        speaker.TweenAnchorY(kBelowStage, kEntranceSeconds).From();
        if (animator) animator->Play("normal");
    } else if (anim == "shake") {
        speaker.ShakeAnchor(kShakeStrength, kShakeSeconds);
        if (animator) animator->SetTrigger("angry");
    }
}

}  // namespace

void Portraits::Reset(const Node& panel) {
    panel_ = panel;
    imgstack_.clear();
    for (int i = 0; i < panel.ChildCount() - kSceneryCount; ++i) panel.Child(i).Hide();
}

void Portraits::PrepareImage(std::string_view speaker, int imgIndex, std::string_view anim) {
    const Node figure = speaker.empty() ? Node() : panel_.TryFind(speaker);
    if (!figure) return;
    const Node variant = ShowVariant(figure.Show(), imgIndex - 1);
    const bool enters = std::ranges::find(imgstack_, figure) == imgstack_.end();
    if (enters) Enter(figure);
    Spotlight(figure);
    // Spotlight completes the figure's running tweens, so an entrance or a shake has to start
    // after it. A newcomer gets "up" whatever `anim` asks for.
    Move(figure, variant, enters ? "up" : anim);
}

// All of a speaker's variants stand in one place, so that a change of face is no jump across the stage.
void Portraits::Enter(const Node& speaker) {
    if (speaker.Name() == kPlayer) speaker.Child(0).SetSprite(HeroFigure());
    if (speaker.Name().starts_with(kMonsterPrefix))
        speaker.Child(0).SetSprite("Monster/" + MonsterManager::ImgName(speaker.Name()));
    // A third speaker pushes out the one who entered first, even if that one spoke last.
    if (imgstack_.size() == kMostOnStage) {
        imgstack_.front().Hide();
        imgstack_.erase(imgstack_.begin());
    }
    for (const Node& earlier : imgstack_)
        for (const Node& variant : earlier.Children()) variant.TweenAnchorX(-kSideStep, kStepSeconds);
    // Stops a slide left over from an earlier appearance, which would carry the variant away from
    // the place set here. Alone, a newcomer stands at 0; beside another, it stands at 200 while
    // the other slides to -200.
    for (const Node& variant : speaker.Children())
        variant.KillTweens(Tweened::Position).SetAnchorX(imgstack_.empty() ? 0 : kSideStep);
    imgstack_.push_back(speaker);
}

void Portraits::Spotlight(const Node& speaker) const {
    // The last place before the scenery: with 8 children that is index 5, and the scenery keeps 6
    // and 7.
    speaker.SetSiblingIndex(panel_.ChildCount() - kSceneryCount - 1);
    for (const Node& figure : imgstack_) {
        const bool speaks = figure == speaker;
        // An entrance or shake still running is finished first, or it would go on to overwrite the
        // position set to zero here.
        figure.CompleteTweens().SetAnchoredPosition({}).TweenScale(speaks ? 1 : kListenerScale, kStepSeconds);
        for (const Node& variant : figure.Children())
            variant.TweenColor(speaks ? kWhite : kListenerShade, kStepSeconds);
    }
}
