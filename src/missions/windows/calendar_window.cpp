/*
 * Shows achievements or one group of routines in the same window. Each opener pairs its list of
 * goals with a Ledger, which holds the claim test, the payment and the way to open that list
 * again. The rows' buttons act only through the ledger, so the drawing code need not know which
 * kind it shows. After a claim the window is opened anew, which rebuilds the rows from the new
 * counts.
 */
#include "missions/windows/calendar_window.h"

#include <functional>
#include <string>
#include <vector>

#include "core/language.h"
#include "core/notices.h"
#include "core/red_dots.h"
#include "economy/ads.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "home/home_page.h"
#include "items/inventory.h"
#include "missions/achievements.h"
#include "missions/goal_lists.h"
#include "missions/routines.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr float kTabPitch = 282;

/// What sets the two kinds of list apart when a reward is claimed.
struct Ledger {
    bool (*can_claim)(const std::string& id);
    void (*pay)(const std::string& id, bool watched_ad);
    // A std::function, unlike the two pointers above, because the routine list has to remember its
    // group.
    std::function<void()> reopen;

    // Does no test of its own and relies on pay to refuse. Paying comes first so that the reopened
    // list shows the new state.
    void Claim(const std::string& id, bool watched_ad) const {
        pay(id, watched_ad);
        reopen();
    }
};

// Tests before the video, so nobody watches one for a reward that cannot be claimed. The callback
// holds copies and does not depend on this call's arguments.
void ClaimTripled(const Ledger& ledger, const std::string& id) {
    if (!ledger.can_claim(id)) return ViewManager::PopUpMessage(Language::Get("info_279"));
    GameManager::ShowRewardAd([ledger, id] { ledger.Claim(id, true); });
}

void ShowReward(const Node& tag, const Reward& reward, bool tripled = false) {
    const bool energy = reward.kind == Reward::Kind::Energy;
    // The item is made only to find its icon; its count of 1 is not the number shown.
    tag.Find("icon").SetSprite(energy ? "UI/Icon_63" : ViewManager::ItemIconPath(ItemOf(reward.id, 1)));
    // A reward of 5 reads "x15" when tripled. Routines are paid with the same RewardFactor, which
    // keeps label and payment in step.
    tag.Find("num").SetText("x" + NumberText(reward.count * RewardFactor(tripled)));
}

Node ShowFace(const Node& row, const Goal& goal) {
    // Indexed by the value of Goal::State, so the order here must follow that enum.
    constexpr const char* kFaces[] = {"yellow", "white", "gray"};
    const Node face = row.Find(kFaces[static_cast<int>(goal.state)]);
    // Switches the other faces off as well, so exactly one shows whatever the row displayed
    // before.
    for (const Node& other : row.Children()) other.SetActive(other == face);
    const bool claimed = goal.state == Goal::State::Claimed;
    face.Find("Title").SetText(goal.name);
    // A goal at 3 of 10 ends in "(3/10)"; a claimed one shows no count.
    face.Find("Des").SetText(goal.description + (claimed ? "" : Format("({0:N0}/{1:N0})", goal.count, goal.required)));
    return face;
}

// Only a complete goal gets buttons, one for the plain reward and one for the tripled reward.
// Their handlers copy the ledger and the id, since they run long after the goal list is gone.
void FillRow(const Node& row, const Goal& goal, const Ledger& ledger) {
    const Node face = ShowFace(row, goal);
    switch (goal.state) {
        case Goal::State::Complete:
            ShowReward(face.Find("Right").OnClick([ledger, id = goal.id] { ledger.Claim(id, false); }), goal.reward);
            ShowReward(face.Find("Right_Ad").OnClick([ledger, id = goal.id] { ClaimTripled(ledger, id); }), goal.reward,
                       true);
            break;
        case Goal::State::Ongoing:
            ShowReward(face.Find("Left"), goal.reward);
            // The bar takes a fraction: 3 of 10 gives 0.3.
            SetBar(face.Find("Progress"), goal.count / goal.required);
            break;
        case Goal::State::Claimed: ShowReward(face.Find("Right"), goal.reward); break;
    }
}

Node ShowWindow(bool routines) {
    const Node window = FindWindow("CalendarWindow").Show();
    RedDotManager::UpdateRedDot("Achievement", false);
    ShowHeaderShop(false);
    window.Find("NavBar").SetActive(routines);
    window.Find("Title_r").SetActive(routines);
    window.Find("Title_a").SetActive(!routines);
    return window;
}

void ShowGoals(const Node& window, const std::vector<Goal>& goals, const char* empty_key, const Ledger& ledger) {
    window.Find("Hint").SetActive(goals.empty()).SetTextKey(empty_key);
    PresentList(window.Find("ScrollView"), goals, [ledger](Node row, const Goal& goal) { FillRow(row, goal, ledger); });
}

}  // namespace

void OpenAchieveWindow() {
    ShowGoals(ShowWindow(false), ListAchievements(), "info_184",
              {AchieveManager::CanClaim, GameManager::GetAchievementReward, OpenAchieveWindow});
}

void OpenRoutineWindow(int group) {
    const Node window = ShowWindow(true);
    FindWindow("Header").Hide();
    // Groups count from 1, so group 1 puts the focus at 0 and group 2 at 282.
    window.Find("NavBar/focus").SetAnchorX(static_cast<float>(group - 1) * kTabPitch);
    // Capturing the group brings the player back to the same tab after a claim.
    ShowGoals(window, ListRoutines(group), group == kDailyRoutines ? "info_186" : "info_185",
              {RoutineManager::CanClaim, GameManager::GetRoutineReward, [group] { OpenRoutineWindow(group); }});
}

}  // namespace ViewHome
