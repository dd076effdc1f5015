/*
 * Draws clips for heroes or dolls and reveals them one by one or all at once. Cat_lotter_panel
 * picks the kind and binds the two draw buttons; a draw passes its clips to Cat_lotter_present,
 * which stores them as screen state, empties the result page and reveals the first. The reveal
 * functions then advance a shared counter, which also decides which buttons are shown. Closing the
 * panel refreshes what the new clips may have changed elsewhere.
 */
#include "companions/windows/draws.h"

#include <vector>

#include "companions/clip_draws.h"
#include "companions/dolls.h"
#include "companions/orvulan.h"
#include "companions/windows/doll_case.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "heroes/talents.h"
#include "home/home_page.h"
#include "home/red_dot_checks.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

using ClipDraws::Kind;

constexpr float kPortraitAwayX = 1200;
constexpr float kPortraitX = 200;
constexpr float kRevealSeconds = 0.2f;
constexpr int kHeroNameSize = 50;

// The count revealed is also the index of the next clip to reveal, so it runs from 0 up to the
// number of clips.
struct DrawResult {
    std::vector<Ref<Item>> clips;
    int revealed = 0;
};

/// The hero or doll that a clip belongs to.
struct Owner {
    std::string name;
    std::string portrait;
};

Node Panel() { return FindWindow("LotterPanel"); }
Node ResultPage() { return Panel().Find("resultPanel"); }

// The number of parts in the ID tells the kinds apart: "Clip_Doll_7" has three and belongs to
// "Doll_7". Otherwise the last part is read as a hero class, so 3 gives the portrait "CA/CA_3"; it
// must be a number, or stoi throws. Class 0 has a portrait of its own overseas.
Owner OwnerOf(const Item& clip) {
    const std::vector<std::string> parts = Split(clip.id, "_");
    const std::string& number = parts.back();
    if (parts.size() == 3) return {DollManager::GetName("Doll_" + number), "Doll/Doll_" + number};
    const int hero_class = std::stoi(number);
    const bool overseas = hero_class == 0 && GameManager::flags().IsOverseas;
    return {TalentManager::GetNameForHeroClass(hero_class, kHeroNameSize), "CA/CA_" + number + (overseas ? "_en" : "")};
}

void Lotter_present_helper(const Item& item, const Node& block) {
    const Node page = ResultPage();
    const Owner owner = OwnerOf(item);
    // Finishing the light's tween before killing it lets an interrupted reveal still put its clip
    // in its slot. That ending starts new tweens, so the light's are killed after it, and the
    // portrait's on the next line.
    const Node light = page.Find("light").Show().CompleteTweens().KillTweens();
    const Node portrait = page.Find("mask/ca").KillTweens().SetSprite(owner.portrait).SetAnchorX(kPortraitAwayX);
    // The light grows over the slot for 0.2 seconds, and only then do the item and name appear
    // while the portrait slides in and the light shrinks. The callback captures copies, the item
    // included, so it does not depend on the stored result.
    light.SetScale(0).SetWorldPosition(block.WorldPosition()).TweenScale(1, kRevealSeconds).OnComplete([=] {
        ViewManager::PresentItemHelper(item, block);
        page.Find("title/name/Text").SetText(owner.name);
        page.Find("title/name/rare").Show().SetSprite(Format("ItemRare/{0}", item.I_class));
        page.Find("title/des/Text").SetText(Language::Get("info_180"));
        portrait.TweenAnchorX(kPortraitX, kRevealSeconds);
        light.TweenScale(0, kRevealSeconds);
    });
}

/// "btn1" reveals, "btn2" draws again or leaves.
void ShowResultButtons() {
    const DrawResult& result = ScreenState<DrawResult>();
    const bool more = result.revealed < std::ssize(result.clips);
    ResultPage().Find("btn1").SetActive(more);
    ResultPage().Find("btn2").SetActive(!more);
}

// Needs a clip still unrevealed, or at() throws; ShowResultButtons hides the reveal buttons once
// none is left.
void RevealNext() {
    DrawResult& result = ScreenState<DrawResult>();
    Lotter_present_helper(*result.clips.at(result.revealed), ListContent(ResultPage()).Child(result.revealed));
    ++result.revealed;
    ShowResultButtons();
}

// Starts where the single reveals stopped, so after one of ten it fills the other nine, without
// light or portrait.
void RevealAll() {
    DrawResult& result = ScreenState<DrawResult>();
    for (; result.revealed < std::ssize(result.clips); ++result.revealed)
        ViewManager::PresentItemHelper(result.clips[result.revealed], ListContent(ResultPage()).Child(result.revealed));
    ShowResultButtons();
}

void ClearResultPage(int count) {
    const Node page = ResultPage();
    page.Find("mask/ca").KillTweens().SetAnchoredPosition({kPortraitAwayX, 0});
    page.Find("title/des/Text").SetText("");
    page.Find("title/name/Text").SetText("");
    page.Find("title/name/rare").Hide();
    page.Find("light").KillTweens().Hide();
    for (const Node& slot : ListContent(page).Children()) {
        ViewManager::PresentGeneralItem("Empty", 0, slot);
        // The slots are reused between draws: a draw of one leaves only slot 0 visible, and the
        // list must hold as many slots as the largest draw.
        slot.SetActive(slot.SiblingIndex() < count);
    }
}

/// A refused draw has no clips, and shows nothing.
void Cat_lotter_present(const std::vector<Ref<Item>>& items, Kind kind) {
    if (items.empty()) return;
    const int count = static_cast<int>(items.size());
    const Node page = ResultPage().Show();
    // Replacing the whole result also sets the counter back to 0, which RevealNext relies on
    // below.
    ScreenState<DrawResult>() = {items};
    ClearResultPage(count);
    page.Find("btn2/again/cost/Text").SetText(std::to_string(count * ClipDraws::kGemsPerClip));
    // Repeats the same kind and count. If that draw is refused, the early return leaves the
    // previous result on the page.
    page.Find("btn2/again").OnClick([kind, count] { Cat_lotter_present(ClipDraws::DrawAgain(kind, count), kind); });
    page.Find("btn1/jump").OnClick(RevealAll);
    page.Find("btn1/next").OnClick(RevealNext);
    RevealNext();
}

void BindDraw(const Node& button, Kind kind, int count) {
    button.Find("cost/Text").SetText(std::to_string(count * ClipDraws::kGemsPerClip));
    button.OnClick([kind, count] { Cat_lotter_present(ClipDraws::Draw(kind, count), kind); });
}

void ClosePanel() {
    CheckDollReddot();
    CheckHeroClipReddot();
    // An open doll case is rebuilt to show the new clip counts, and keeps the header's shop
    // hidden. Otherwise the shop that Cat_lotter_panel hid is brought back.
    FindWindow("DollCase").IsActive() ? Open_doll_case() : ShowHeaderShop(true);
    Panel().Hide();
}

}  // namespace

// The cat's level is checked before anything is shown. Any name without "doll" in it opens the
// hero side.
void Cat_lotter_panel(const std::string& panel) {
    if (OrvulanManager::data().Level < ClipDraws::kCatLevel)
        return ViewManager::PopUpMessage(Language::Get("Orvulan5级后解锁护卫功能"));
    ShowHeaderShop(false);
    FindWindow("Header").Show();
    const Node window = Panel().Show();
    ViewManager::UpdateAllTagUI();

    const Kind kind = Contains(panel, "doll") ? Kind::Doll : Kind::Hero;
    for (const char* part : {"bg1", "nav/hero/select"}) window.Find(part).SetActive(kind == Kind::Hero);
    for (const char* part : {"bg2", "nav/doll/select"}) window.Find(part).SetActive(kind == Kind::Doll);
    BindDraw(window.Find("one"), kind, 1);
    BindDraw(window.Find("ten"), kind, ClipDraws::kBigDraw);
    window.Find("BackBtn").OnClick(ClosePanel);
}

}  // namespace ViewHome
