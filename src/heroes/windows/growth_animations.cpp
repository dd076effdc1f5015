/*
 * Plays the growth of a level or a star as coroutines that await one sprite strip after another. A
 * level runs in three stages: Kindle lights the fire and the rows, LvUpEndAnimation slides the
 * number over, and stopAnimation ends the loops before the caller's callback runs. A star flashes
 * the rows, lights one star and hides the window. The row and star steps are shared with other
 * panels, and the loops test visibility so that a closed window cuts them short.
 */
#include "heroes/windows/growth_animations.h"

#include "engine/base/numbers.h"
#include "shell/effects/effects.h"
#include "shell/prices.h"
#include "shell/touch_guard.h"

std::string LevelText(int level) { return ViewManager::Color_string(NumberText(level)); }

namespace ViewHome {
namespace {

constexpr float kSettleSeconds = 1;

struct Frames {
    const char* path;
    int count;
    float seconds;
};
constexpr Frames kFireStart{"Animation/LvUp/Fire_Start/火焰出现", 20, 0.005f};
constexpr Frames kFireLoop{"Animation/LvUp/Fire/火焰循环", 21, 0.05f};
constexpr Frames kRowStart{"Animation/LvUp/Num_Start/出现", 4, 0.08f};
constexpr Frames kRowLoop{"Animation/LvUp/Num_BG/循环", 15, 0.05f};
constexpr Frames kRowFlash{"Animation/StarUp/bg/出现", 4, 0.03f};
constexpr Frames kStar{"Animation/StarUp/star/star", 21, 0.03f};

/// Leaves the last frame on show.
Sequence PlayOnce(const Frames& frames, const Node& image) {
    return ViewManager::newSpritePlayer(
        frames.path, frames.count, image, [] {}, false, frames.seconds);
}

Sequence PlayForEver(const Frames& frames, const Node& image) {
    return ViewManager::newSpritePlayer(frames.path, frames.count, image, {}, true, frames.seconds);
}

// The node is taken by value because a coroutine outlives the call that made it, and a reference
// could dangle after the first wait. The guard lives in the coroutine's frame, so taps stay
// blocked until the last row is lit.
Sequence Kindle(Node win) {
    const TouchGuard guard;
    const Node fire = win.Find("title/lvlto/num/Fire");
    co_await PlayOnce(kFireStart, fire);
    // Run beside this coroutine and not awaited, since a loop without an end would hold up the
    // rows for good.
    fire.Run(PlayForEver(kFireLoop, fire));
    for (const Node& row : win.Find("nextStatus").Children()) {
        if (!win.IsVisible()) break;  // closed meanwhile: the taps are free at once, and the rest settles unseen
        co_await LvUpNextAnimation(row, row.Find("bg/BG"));
    }
}

Sequence LvUpEndAnimation(Node win, int lv) {
    const Node old_number = win.Find("title/lvl/num");
    const Node next_number = win.Find("title/lvlto/num");
    const Node fire = next_number.Find("Fire");
    // The copy is made before the text changes, so it carries the level just reached. For lv 8,
    // the old 7 fades, the copied 8 slides into its place, and the number on the right becomes 9.
    // The copy drops its children so that the fire does not travel along.
    const Node copy = next_number.Clone(old_number.Parent()).DestroyChildren();
    copy.SetWorldPosition(next_number.WorldPosition()).TweenLocal(old_number.LocalPosition(), kSettleSeconds);
    next_number.SetText(LevelText(lv + 1));

    old_number.TweenOpacity(0, kSettleSeconds);
    fire.TweenAlpha(0, kSettleSeconds);
    for (const Node& row : win.Find("nextStatus").Children()) {
        row.Find("Icon").TweenColor(kWhite, kSettleSeconds);
        row.Find("bg/BG").TweenAlpha(0, kSettleSeconds);
    }
    co_await Seconds(kSettleSeconds);
    // The copy now stands where the old number stood, so the old one can go.
    old_number.Destroy();
}

// Ends the loops that Kindle and LvUpNextAnimation left running; fading their images out did not
// stop them.
void stopAnimation(const Node& win) {
    win.Find("title/lvlto/num/Fire").StopSequences().Hide();
    for (const Node& row : win.Find("nextStatus").Children()) row.Find("bg/BG").StopSequences().Hide();
}

// The callback comes last because it may close or redraw the window that the earlier stages are
// still moving.
Sequence LevelUp(Node win, int lv, Action power_change) {
    co_await Kindle(win);
    co_await LvUpEndAnimation(win, lv);
    stopAnimation(win);
    Run(power_change);
}

Sequence NewStar(Node win, int starnum) {
    const TouchGuard guard;
    const Node rows = win.Find("nextStatus");
    co_await StarUpBGAnimation(rows);
    // Lights just the newest star: for starnum 4 the range runs from index 3 up to 4.
    co_await StarAnimation(win.Find("title/Stars"), starnum - 1, starnum);
    win.Hide();
    // The flash leaves its last frame on show, so the backgrounds are put away for the next time.
    for (const Node& row : rows.Children()) row.Find("bg").Hide();
}

}  // namespace

void LvUpAnimationStart(const Node& win, int lv, const Action& power_change) {
    win.Run(LevelUp(win, lv, power_change));
}

// Finishes once the glow has appeared, while the shimmer goes on as a sequence of its own. That
// lets a caller await the rows one by one.
Sequence LvUpNextAnimation(Node row, Node glow) {
    row.Show().Find("Icon").SetColor(kGrownRowMark);
    co_await PlayOnce(kRowStart, glow);
    glow.Run(PlayForEver(kRowLoop, glow));
}

Sequence StarUpBGAnimation(Node rows) {
    for (const Node& row : rows.Children()) {
        if (!rows.IsVisible()) co_return;
        co_await PlayOnce(kRowFlash, row.Show().Find("bg"));
    }
}

Sequence StarAnimation(Node stars, int first, int starnum) {
    // Indexes count from 0 and starnum is left out: from 0 to 3 lights children 0, 1 and 2, and
    // equal values light none.
    for (int i = first; i < starnum && stars.IsVisible(); ++i) co_await PlayOnce(kStar, stars.Find("light").Child(i));
}

void NewStarAnimation(const Node& win, int starnum) { win.Run(NewStar(win, starnum)); }

}  // namespace ViewHome
