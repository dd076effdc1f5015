/*
 * Plays the banner that opens a battle and the cut-in of a doll's skill, both through `Sweep`. A
 * strip slides in from the right, rests, and leaves to the left over a dimmed backdrop, after
 * which the given action runs.
 */
#include "dungeon_view/battle/banners.h"

#include "battle/skill_catalogue.h"
#include "core/game_data.h"
#include "dungeon_view/dungeon_screen.h"
#include "engine/time/sequence.h"
#include "shell/prices.h"

namespace ViewDungeon {
namespace {

constexpr float kOffScreen = 1350;
constexpr float kBackdropAlpha = 0.5f;
constexpr float kSlideSeconds = 0.25f;
constexpr double kSecondsUntilLeaving = 0.7;

// Nodes and action are taken by value, because the coroutine goes on after its caller has
// returned.
Sequence Sweep(Node backdrop, Node strip, Action then) {
    backdrop.Show().KillTweens().SetColor(kClear).TweenAlpha(kBackdropAlpha, kSlideSeconds);
    strip.KillTweens().SetAnchoredPosition({kOffScreen, 0}).TweenAnchorX(0, kSlideSeconds);
    // The wait includes the slide in: 0.7 - 0.25 leaves 0.45 seconds at rest, and `then` runs
    // after about 0.95.
    co_await Seconds(kSecondsUntilLeaving);
    backdrop.TweenAlpha(0, kSlideSeconds);
    strip.TweenAnchorX(-kOffScreen, kSlideSeconds);
    co_await Seconds(kSlideSeconds);
    backdrop.Hide();
    Run(then);
}

}  // namespace

void BattleBeginAnim(bool boss, const Action& action, const std::string& msg) {
    if (GameManager::data().autoBattle) {
        for (const char* path : {"quickUseItem", "Battleground/quickUseBar"}) FindOnPage(path).Hide();
    }
    const Node banner = FindOnPage("Battleground/begin");
    const Node warning = banner.Find("boss").SetActive(boss);
    const Node plain = banner.Find("normal").SetActive(!boss).SetText(msg);
    // A sweep still under way is stopped first, so that two do not move the same banner.
    banner.StopSequences().Run(Sweep(banner, boss ? warning : plain, action));
}

void DollSkillAnim(const std::string& id, const std::string& skill) {
    const Node cut_in = FindOnPage("Battleground/DollAnim");
    const Node content = cut_in.Find("content").SetText(ViewManager::Color_string(SkillManager::GetName(skill)));
    content.Find("mask/doll").SetSprite("Doll/" + id);
    cut_in.StopSequences().Run(Sweep(cut_in, content, {}));
}

}  // namespace ViewDungeon
