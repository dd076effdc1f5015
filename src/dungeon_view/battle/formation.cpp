#include "dungeon_view/battle/formation.h"

#include <algorithm>
#include <array>

#include "dungeon/monsters.h"

namespace {

constexpr Vec2 kHeaderAbove{0.5f, 1};
constexpr Vec2 kHeaderBelow{0.5f, 0};

struct Formation {
    Vec2 row;
    std::array<Vec2, kMonsterSlots> places;
    /// Where the two small slots carry their headers.
    Vec2 header_anchor;
    float size_factor;
    /// How far the large slot hangs below its place, so that a monster behind two others still stands on the floor.
    float large_slot_drop = 0;
};

// A lone monster keeps the places beside it for those that it may summon.
constexpr Formation kAlone{{0, 150}, {{{0, -604}, {220, -604}, {-220, -604}}}, kHeaderBelow, 1.5f};
constexpr Formation kPair{{0, 150}, {{{160, -320}, {-220, -500}, {0, -604}}}, kHeaderAbove, 1.2f};
constexpr Formation kTrio{{0, -60}, {{{0, 0}, {220, -210}, {-220, -270}}}, kHeaderBelow, 1, 180};

constexpr float kTinyScale = 0.8f;
constexpr float kTinyThirdY = -250;
constexpr float kSmallThirdY = -300;

// At the scale 1.
constexpr float kFigureHeight = 400;
constexpr float kSlotWidth = 376;
constexpr float kSlotHeight = 550;
constexpr float kLargeSlotHeight = 600;

constexpr float kHeaderStayingShare = 0.6f;

constexpr char kLargeSlot[] = "Boss";

float DisplayScale(const Fighter& monster) { return MonsterManager::ImgScale(monster->MonsterID); }

Formation FormationOf(const std::vector<Fighter>& monsters) {
    if (monsters.size() < 2) return kAlone;
    if (monsters.size() == 2) return kPair;

    Formation trio = kTrio;
    const float third = DisplayScale(monsters[2]);
    if (third < 1) trio.places[2].y = third < kTinyScale ? kTinyThirdY : kSmallThirdY;
    return trio;
}

// The header comes only part of the way, and so clears the figure's head.
void Lower(const Node& slot, float drop) {
    const Vec2 anchor{0.5f, 0.5f - drop / slot.Parent().Size().y};
    slot.SetAnchors(anchor, anchor).Find("Header").SetAnchorY(drop * kHeaderStayingShare);
}

// The figure is as large as it wants to be, unless that would take it out of the top of the row.
void SizeSlot(const Node& slot, float wanted_scale, bool is_escort) {
    const float headroom = slot.Parent().Size().y / 2 - slot.AnchoredPosition().y;
    const float scale = std::min(headroom / kFigureHeight, wanted_scale);
    const float base = slot.Name() == kLargeSlot ? kLargeSlotHeight : kSlotHeight;
    slot.SetSize({kSlotWidth, std::min(base + (scale - 1) * kFigureHeight, headroom)});
    slot.Find("Bone").SetScale(is_escort ? std::min(1.f, scale) : scale);
}

}  // namespace

void ArrangeMonsterSlots(const Node& row, const MonsterSlots& monsters, RoomType room) {
    const std::vector<Fighter> present = Occupants(monsters);
    const Formation formation = FormationOf(present);
    row.Find(kLargeSlot).SetSiblingIndex(present.size() % 2 == 1 ? 0 : kMonsterSlots - 1);
    row.SetAnchoredPosition(formation.row);

    for (int index = 0; index < kMonsterSlots; ++index) {
        const Node slot = row.Child(index).CompleteTweens().SetAnchoredPosition(formation.places[index]);
        if (slot.Name() == kLargeSlot) {
            Lower(slot, formation.large_slot_drop);
        } else {
            slot.Find("Header").SetAnchors(formation.header_anchor, formation.header_anchor).SetAnchoredPosition({});
        }
        if (index < std::ssize(present))
            SizeSlot(slot, formation.size_factor * DisplayScale(present[index]), index > 0 && HasLeader(room));
    }
}
