/*
 * Plays the two growth effects as coroutines run on scene nodes. For feeding, copies of the chosen
 * cells fly to the slot while a sequence on that slot waits for them, plays the light and then
 * hands over to the callback. For a new star, the overlay is reset, faded in, filled, lit up and
 * faded out again. The reset puts the overlay into the hidden, transparent state that the next run
 * starts from.
 */
#include "heroes/windows/equip_animations.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/time/sequence.h"
#include "heroes/windows/growth_animations.h"
#include "shell/details.h"
#include "shell/effects/effects.h"
#include "shell/item_slots.h"
#include "shell/touch_guard.h"
#include "shell/widgets/self_adap_content.h"

namespace ViewHome {
namespace {

constexpr std::array<const char*, 5> kRarityNames{"N", "R", "SR", "SSR", "UR"};
constexpr float kFlightSeconds = 1;
constexpr float kShrinkSeconds = 1.2f;
constexpr float kShrunkScale = 0.5f;
constexpr int kLightFrames = 12;

constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.8f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kSlotScaleAtFirst = 0.3f;
constexpr float kSlotScale = 1.3f;
constexpr float kTurnSeconds = 10;
/// With more stars than this, the stars take longer to light than the rows.
constexpr int kStarsLitBeforeRows = 2;

// A copy flies, outside the list's mask: the cell itself belongs to the recycled list.
void FlyInto(const Node& cell, const Node& target, const Node& sky) {
    const Node copy = cell.Clone().SetParent(sky);
    cell.Hide();
    // The shrink takes longer than the flight, so the copy is destroyed on arrival, before it is
    // down to kShrunkScale.
    copy.TweenScale(kShrunkScale, kShrinkSeconds);
    copy.TweenWorld(target.Find("Light").WorldPosition(), kFlightSeconds).Ease(Ease::Linear).OnComplete([copy] {
        copy.Destroy();
    });
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
Sequence Digest(Node light, std::string frames, Action result) {
    // Lives in the coroutine's frame, so taps stay blocked until the sequence has ended.
    const TouchGuard guard;
    co_await Seconds(kFlightSeconds);
    // With the light hidden the frames are skipped, but the result still runs.
    if (light.IsVisible()) co_await ViewManager::newSpritePlayer(frames, kLightFrames, light);
    Run(result);
}

Sequence LightRows(Node status) {
    for (const Node& row : status.Children()) co_await LvUpNextAnimation(row, row.Find("bg"));
}

void ClearOverlay(const Node& panel) {
    // Stopped before anything is hidden, or a running sequence could go on changing the parts
    // after the reset.
    for (const Node& part : panel.Subtree()) part.KillTweens().StopSequences();
    for (const Node& row : panel.Find("Status").Children()) row.Hide();
    for (const Node& star : panel.Find("ItemBlock/Star/light").Children()) star.Hide();
    panel.Find("ItemBlock").Hide();
    panel.Hide().SetOpacity(0);
}

void EquipStarAnimationEnd(const Node& panel) {
    // A fade still running on the panel would compete with this one for the opacity. The full
    // reset waits until the panel can no longer be seen.
    panel.KillTweens().TweenOpacity(0, kFadeOutSeconds).OnComplete([panel] { ClearOverlay(panel); });
}

void PresentStarredPiece(const Ref<Equipment>& equip, const Node& panel) {
    const Node block = panel.Find("ItemBlock");
    ViewManager::PresentItemHelper(equip, block);
    ViewManager::Equip_data_status(equip, panel.Find("Status"));
    block.SetScale(kSlotScaleAtFirst).TweenScale(kSlotScale, kGrowSeconds);
    const Node light = block.Find("Light").Show().SetSprite("Icon/Star_bg/" + NumberText(equip->E_Class));
    // Each loop goes on from the angle where the last one ended, which gives a steady turn without
    // a jump. It has no end of its own; ClearOverlay stops it.
    light.SetRotation(0).TweenRotation(-360, kTurnSeconds).Ease(Ease::Linear).Loops(kForever, Loop::Incremental);
}

Sequence Celebrate(Ref<Equipment> equip, Node panel) {
    panel.Show().TweenOpacity(1, kFadeInSeconds);
    co_await Seconds(kFadeInSeconds);
    PresentStarredPiece(equip, panel);
    co_await Seconds(kGrowSeconds);

    const Node stars = panel.Find("ItemBlock/Star");
    const Node status = panel.Find("Status");
    // Stars and rows light at the same time, and the one expected to take longer is awaited, so
    // the fade does not cut it short. With 3 stars the stars are awaited, with 2 the rows.
    if (equip->E_Star > kStarsLitBeforeRows) {
        status.Run(LightRows(status));
        co_await StarAnimation(stars, 0, equip->E_Star);
    } else {
        stars.Run(StarAnimation(stars, 0, equip->E_Star));
        co_await LightRows(status);
    }
    EquipStarAnimationEnd(panel);
}

}  // namespace

void EquipAnimationStart(const Node& list, const Node& target, const Equipment& equip, const Action& result) {
    for (const Node& cell : RecycledList(list).Tlist())
        if (cell.Find("Select").IsActive()) FlyInto(cell, target, list);
    // Classes 1 to 5 map to indices 0 to 4; a class of 0 is treated as 1 and one of 7 as 5. Class
    // 3 therefore plays "Animation/EquipLvUp/SR/SR".
    const char* rarity = kRarityNames[std::clamp<int>(equip.E_Class, 1, kRarityNames.size()) - 1];
    target.Run(Digest(target.Find("Light"), Format("Animation/EquipLvUp/{0}/{0}", rarity), result));
}

void EquipStarUpAnimation(const Ref<Equipment>& equip, const Node& panel) {
    ClearOverlay(panel);  // the last star's may still be playing
    panel.Run(Celebrate(equip, panel));
}

}  // namespace ViewHome
