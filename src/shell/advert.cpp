/*
 * Plays a poster with a countdown and reports through `done` whether it ran to the end.
 */
#include "shell/advert.h"

#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "shell/canvases.h"
#include "shell/window_parts.h"

namespace {

constexpr float kAdvertSeconds = 4;

struct AdvertRota {
    int shown = 0;
};

void ShowNextPoster(const Node& posters) {
    // The counter lives in the app state, so the rota goes on between adverts: three posters give
    // 0, 1, 2, 0. At least one poster is needed, as their count is the divisor.
    const int next = AppState<AdvertRota>().shown++ % posters.ChildCount();
    for (const Node& poster : posters.Children()) poster.SetActive(poster.SiblingIndex() == next);
}

}  // namespace

void PlayAdvert(std::function<void(bool watched)> done) {
    const Node card = ToolCanvas().Find("Advert").KillTweens().Show();
    const auto finish = [card, done = std::move(done)](bool watched) {
        // The countdown stops and the card hides before `done` runs, so the callback may open
        // something else.
        card.KillTweens().Hide();
        done(watched);
    };
    const auto show_time = [bar = card.Find("Frame/Time")](float seconds) {
        SetBar(bar, seconds / kAdvertSeconds);
        // Rounded up, so 1.2 seconds in, the remaining 2.8 reads 3.
        bar.SetText(NumberText(CeilToInt(kAdvertSeconds - seconds)));
    };

    ShowNextPoster(card.Find("Frame/Posters"));
    show_time(0);
    card.Find("Frame/BackBtn").OnClick([finish] { finish(false); });
    card.TweenValue(0, kAdvertSeconds, kAdvertSeconds, show_time).Ease(Ease::Linear).OnComplete([finish] {
        finish(true);
    });
}
