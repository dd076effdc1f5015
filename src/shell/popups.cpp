/*
 * Puts short notices and shared panels on the tool canvas. A toast is a throwaway clone of one
 * template, so several can overlap, while the achievement banner and the claim panel are single
 * nodes that a new call takes over and refills. The banner waits behind the loading mask in a
 * sequence, and spaced toasts share an app-wide flag that drops whatever comes too soon. Currency
 * and conversation calls are passed straight on to the code that does the work.
 */
#include "shell/popups.h"

#include <utility>

#include "devtools/debug_flags.h"
#include "engine/base/state.h"
#include "engine/time/sequence.h"
#include "shell/canvases.h"
#include "shell/dialogue/conversation_manager.h"
#include "shell/prices.h"
#include "shell/reward_list.h"
#include "shell/window_parts.h"

namespace {

constexpr float kToastSeconds = 1.5f;
constexpr float kSpacedToastSeconds = 1;
constexpr double kToastGapSeconds = 2;
constexpr float kToastFadeInSeconds = 0.1f;
constexpr float kToastMoveSeconds = 0.2f;
constexpr float kToastRestY = 200;
constexpr float kToastGoneY = 300;

constexpr float kBannerShownY = -150;
constexpr float kBannerMoveSeconds = 0.25f;
constexpr float kBannerSeconds = 2;

constexpr float kTallestClaimList = 860;

// True from the moment a spaced toast appears until its gap has run out. It lives in the app's
// state, so callers share one gap.
struct ToastGap {
    bool isWaiting = false;
};

Node Overlay(std::string_view name) { return ToolCanvas().Find("AdjustFrame").Find(name); }

void SlideBannerIn(const Node& banner) {
    banner.Show().TweenAnchorY(kBannerShownY, kBannerMoveSeconds);
    // The way back is set up at once, and its 2 second delay includes the 0.25 seconds of sliding
    // in, so the banner rests for about 1.75 seconds.
    banner.TweenAnchorY(0, kBannerMoveSeconds).Delay(kBannerSeconds).OnComplete([banner] { banner.Hide(); });
}

// Takes the node by value, because the sequence goes on after its caller has returned.
Sequence SlideInAfterLoading(Node banner) {
    while (Overlay("LoadingMask").IsVisible()) co_await NextFrame();
    SlideBannerIn(banner);
}

void ShowToast(const std::string& text, float seconds) {
    const Node toast = ToolCanvas().Find("PopUpMsg").Clone().SetText(text).Show();
    toast.TweenOpacity(1, kToastFadeInSeconds);
    toast.TweenAnchorY(kToastRestY, kToastMoveSeconds);
    // Fading out and moving off start together after `seconds` and take 0.2 more, so an ordinary
    // toast is destroyed about 1.7 seconds after it appeared.
    toast.TweenOpacity(0, kToastMoveSeconds).Delay(seconds);
    toast.TweenAnchorY(kToastGoneY, kToastMoveSeconds).Delay(seconds).OnComplete([toast] { toast.Destroy(); });
}

}  // namespace

void PopUpNotices::PopUpMessage(const std::string& text) { ShowToast(text, kToastSeconds); }

void PopUpNotices::PopUpMessageWithGap(const std::string& text) {
    // Sets the flag and reads its old value in one step. A message that comes during the gap is
    // dropped, not queued.
    if (std::exchange(AppState<ToastGap>().isWaiting, true)) return;
    ShowToast(text, kSpacedToastSeconds);
    // The gap runs from the toast's appearance. The toast is gone after 1.2 seconds, which leaves
    // about 0.8 seconds of quiet.
    AppSequences().After(kToastGapSeconds, [] { AppState<ToastGap>().isWaiting = false; });
}

void PopUpNotices::Show_claim_item(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips,
                                   const Action& on_ok) {
    const Node panel = Overlay("ClaimItemPanel");
    const Node list = ClearList(ListContent(panel));
    AddRewards(list, items);
    AddRewards(list, equips);
    panel.Find("OkBtn").OnClick([on_ok] { Run(on_ok); });
    // Comes after the filling, since the height is taken from the rows: 400 units of rows give a
    // view of 400, while 1200 give 860 and scroll.
    FitListHeight(PopOpen(panel).Find("ScrollView"), kTallestClaimList);
}

void PopUpNotices::HideClaimPanel() { Overlay("ClaimItemPanel").Hide(); }

void PopUpNotices::AchievePop(const std::string& text) {
    // Stops a slide that still waits for the loading mask and finishes running tweens, so that an
    // earlier achievement can't move or hide the banner under the new text.
    const Node banner = Overlay("AchievePop").StopSequences().CompleteTweens().SetText(text);
    // One that a screen's loading earned slides in once the loading screen has gone.
    if (Overlay("LoadingMask").IsVisible()) {
        banner.Hide().Run(SlideInAfterLoading(banner));
        return;
    }
    SlideBannerIn(banner);
}

void PopUpNotices::UpdateTagUI(std::string_view tag) { ViewManager::RefreshCurrencyLabels(tag, true); }

void PopUpNotices::UpdateAllTagUI() {
    // No punch here, as this also runs whenever a refreshing node comes into view, when no amount
    // need have changed.
    for (const char* tag : {kCoinTag, kGemTag, kEnergyTag}) ViewManager::RefreshCurrencyLabels(tag, false);
}

void PopUpNotices::StartConversation(const std::string& scene, const Action& on_end) {
    ConversationManager::PlayScene(scene, on_end);
}

void PopUpNotices::StartConversationLines(const std::vector<std::string>& lines, const Action& on_end) {
    ConversationManager::PlayLines(lines, on_end);
}

void ViewManager::Show_dmg_info() {
    const Node help = Overlay("dmgInfoPop").Show();
    SwipeBetween(help.Find("SlideArea"), help.Find("panel1"), help.Find("panel2"));
}

void ViewManager::OpenDebugWindow() {
    const Node page = Overlay("DebugConfigPage").Show();
    const auto& flags = GameManager::debug();
    // The first of each pair is the name of a row in the page, so its spelling must match the
    // layout. The flags are read once per call, and later changes don't reach the marks by
    // themselves.
    const std::pair<const char*, bool> marks[] = {
        {"Fight", flags.debug_winFight},    {"Immute", flags.debug_immute},         {"Cheat", flags.debug_cheat},
        {"map", flags.debug_showmap},       {"exit", flags.debug_showexit},         {"speedup", flags.debug_speedup},
        {"sancheat", flags.debug_sancheat}, {"console", flags.debug_ingameConsole}, {"threat", flags.debug_ShowThreat},
    };
    for (const auto& [row, on] : marks) page.Find(row).Find("select").SetActive(on);
}
