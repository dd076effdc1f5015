/*
 * Shows the scrolls in a horizontal strip and takes the one nearest the mark in hand.
 * OpenScrollStrip rebuilds the entries and snaps to one, and ScrollSkillSnap does the same snap
 * after a drag. Snapping presses the nearest entry, so taps and drags both end in PickScroll,
 * which centres the entry and calls Setup_skill_bar. The choice is not stored here but worked out
 * from positions.
 */
#include "dungeon_view/battle/choice/scroll_strip.h"

#include <algorithm>
#include <cmath>

#include "battle/hero_turn.h"
#include "dungeon/run_bag.h"
#include "dungeon_view/battle/choice/card_faces.h"
#include "dungeon_view/battle/choice/skill_bar.h"
#include "dungeon_view/dungeon_screen.h"
#include "engine/base/numbers.h"
#include "engine/input/pointer.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/scroll_view.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

// The sample and two blanks come before the scrolls, and two blanks after, so that each can reach the middle.
constexpr int kChildrenBefore = 3;
constexpr int kChildrenAfter = 2;
// An entry 2 world units from the mark is drawn at 0.7 of its size; beyond about 3.3 units it
// stays at the smallest scale.
constexpr float kShrinkPerWorldUnit = 0.15f;
constexpr float kSmallestScale = 0.5f;
constexpr float kSnapSeconds = 0.15f;

Node Strip() { return FindOnPage("Battleground/ScrollSkill"); }

// The five fixed children must be there, or the two iterators would cross. With just those five,
// the result is empty.
std::vector<Node> Entries() {
    const std::vector<Node> children = ListContent(Strip()).Children();
    return {children.begin() + kChildrenBefore, children.end() - kChildrenAfter};
}

// In world units; positive for an entry to the left of the mark.
float WayToMark(const Node& entry) {
    return Strip().Find("ScrollView/Pointer").WorldPosition().x - entry.WorldPosition().x;
}

void ScaleEntries() {
    for (const Node& entry : Entries()) {
        entry.SetScale(std::max(1 - kShrinkPerWorldUnit * std::abs(WayToMark(entry)), kSmallestScale));
    }
}

void PickScroll(const Node& entry, const SkillCard& card) {
    // A slide still under way is stopped, or two tweens would pull the content to different
    // places.
    const Node content = entry.Parent().KillTweens();
    // The distance is in world units and the anchor is not, hence the factor. For an entry to the
    // right of the mark it is negative, which moves the content left.
    content.TweenAnchorX(content.AnchoredPosition().x + WayToMark(entry) * kUnitsPerWorldUnit, kSnapSeconds);
    Setup_skill_bar(card);
    // The strip lies over the party.
    if (card.pointer == TargetKind::Ally) Strip().Hide();
}

void ScrollSkillScrolling() {
    const std::vector<Node> entries = Entries();
    const auto nearest =
        std::ranges::min_element(entries, {}, [](const Node& entry) { return std::abs(WayToMark(entry)); });
    // With no scrolls the search returns the end, and nothing is pressed.
    if (nearest != entries.end()) nearest->Press();
}

void AddScroll(const Node& content, const Item& scroll) {
    const SkillCard card = GameManager::ScrollCard(scroll.id);
    // A scroll without an event gets no entry, since its icon and its play both depend on one.
    if (!card.battleEvent) return;
    const Node entry = AddEntry(content).SetName(scroll.id);
    // The entry goes in front of the trailing blanks. The first scroll makes six children, so it
    // gets index 6 - 1 - 2 = 3, right after the leading three.
    entry.SetSiblingIndex(content.ChildCount() - 1 - kChildrenAfter);
    entry.Find("img").SetSprite(CardIconPath(card)).SetColor(card.active ? kWhite : kGreyedOut);
    entry.Find("num").SetText("×" + NumberText(scroll.num));
    entry.OnClick([entry, card] { PickScroll(entry, card); });
}

class ScrollSkillSnap : public ComponentOf<ScrollSkillSnap> {
public:
    void OnStart() override {
        node().Get<ScrollView>().on_scroll.Add(ScaleEntries);
        Pointer::Watch(node(), [view = node()](const PointerEvent& event) {
            if (!event.hit.IsInside(view)) return;
            // A slide in progress jumps to its end, so that the drag starts from a settled
            // position.
            if (event.phase == PointerEvent::Phase::Down) view.Get<ScrollView>().Content().CompleteTweens();
            // Travel of 10 or less is no drag; it is left to the entry's own click.
            if (event.phase == PointerEvent::Phase::Up && std::abs(event.Travel().x) > kLeastDrag) OnEndDrag();
        });
    }

private:
    static constexpr float kLeastDrag = 10;

    // The strip has no inertia, so it is at rest and ready to snap as soon as it is let go.
    static void OnEndDrag() { ScrollSkillScrolling(); }
};

}  // namespace

void OpenScrollStrip() {
    for (const Node& entry : Entries()) entry.Destroy();
    const Node content = ListContent(Strip().Show());
    for (const Ref<Item>& scroll : DungeonManager::GetScrollSkills()) AddScroll(content, *scroll);
    // The position is reset before scaling and snapping, because both measure where the entries
    // now stand.
    Strip().Find("ScrollView").Get<ScrollView>().SetHorizontalPosition(0);
    ScaleEntries();
    ScrollSkillScrolling();
}

void RegisterScrollSkillSnap() {
    Layouts::RegisterComponent("scroll-skill-snap",
                               [](const Node& node, Layouts::Attributes&) { node.Add<ScrollSkillSnap>(); });
}

}  // namespace ViewDungeon
