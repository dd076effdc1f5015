/*
 * Shows the human form's page, either with her entry or with the figure and menu at once. The
 * entry hides the figure, plays a clip in its place, and then swaps the figure in and offers two
 * choices. One choice slides in the menu of four buttons, the other closes the window.
 */
#include "companions/windows/orvulan/parts.h"
#include "companions/windows/orvulan_window.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/widgets/animator.h"
#include "home/room.h"
#include "items/windows/forge.h"
#include "shell/widgets/frames.h"

namespace ViewHome {
namespace {

constexpr Vec2 kEntryPosition{60, -217};
constexpr float kBesideMenuX = -64;
constexpr float kMenuStartX = 400;
constexpr float kMenuStagger = 0.1f;
constexpr int kPokeLines = 4;

Node Page() { return OrvulanWindow().Find("bg-human"); }
Node Figure() { return Page().Find("Charactor/orvulan"); }

void OpenMenu() {
    Page().Find("choose").Hide();
    const Node menu = Page().Find("buttons").Show();
    float delay = 0;
    for (const char* name : {"PowerBtn", "StatusBtn", "FeedBtn", "ForgeBtn"}) {
        // The buttons slide from x 400 to 0, starting at 0, 0.1, 0.2 and 0.3 seconds. Killing the
        // tweens first keeps an unfinished slide from pulling against the new one.
        menu.Find(name).KillTweens().SetAnchorX(kMenuStartX).TweenAnchorX(0, 0.2f).Ease(Ease::OutBack).Delay(delay);
        delay += kMenuStagger;
    }
    Figure().TweenLocalX(kBesideMenuX, 0.4f);
    if (Page().IsActive()) CatSays("cat_says_menu", "smug");
}

void Poke() {
    // CatSays puts the figure in the "angry" state, so further taps go unanswered until the
    // animator plays "normal" again.
    if (Figure().IsActive() && Figure().Get<Animator>().IsPlaying("normal"))
        CatSays(Format("cat_says_poked_{0}", Random::Range(0, kPokeLines)), "angry");
}

void BindButtons(const Node& page) {
    page.Find("buttons/StatusBtn").OnClick(ShowCatStatus);
    page.Find("buttons/PowerBtn").OnClick(ShowCatBlessings);
    page.Find("buttons/FeedBtn").OnClick(Cat_ShowFeedCatFoodPanel);
    page.Find("buttons/ForgeBtn").OnClick([] { OpenForgePanel("Equip"); });
    page.Find("choose/btn1").OnClick(OpenMenu);
    page.Find("choose/btn2").OnClick([] { OrvulanWindow().Hide(); });
    page.Find("Charactor/clickArea").OnClick(Poke);
}

void ShowFigure() {
    Figure().Show();
    Page().Find("Charactor/anim").Hide();
}

void PlayEntry(const Node& page) {
    // Undoes the step aside that OpenMenu makes, even if that tween is still running.
    Figure().KillTweens().SetLocalPosition(kEntryPosition).Hide();
    page.Find("Saying").KillTweens().SetOpacity(0).TweenOpacity(1, 1);
    page.Find("Charactor/anim").Show().Get<SpritePlayer>().Play([page] {
        ShowFigure();
        // The clip may end before the one-second fade does, so the rest of the fade is cut to 0.3
        // seconds.
        page.Find("Saying").KillTweens().TweenOpacity(1, 0.3f);
        // This runs when the clip ends, so the choices stay hidden if the menu or the feeding
        // panel has been opened meanwhile.
        page.Find("choose").SetActive(!page.Find("buttons").IsActive() && !page.Find("../FeedPanel").IsActive());
    });
}

}  // namespace

void Cat_HumanPage(bool anim) {
    const Node page = Page().Show();
    OrvulanWindow().Find("bg-cat").Hide();
    page.Find("choose").Hide();
    page.Find("buttons").SetActive(!anim);
    PresentCatLevel();
    BindButtons(page);
    anim ? PlayEntry(page) : ShowFigure();
    CatSays(IsDaytime() ? "cat_says_day" : "cat_says_night");
}

}  // namespace ViewHome
