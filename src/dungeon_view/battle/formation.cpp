#include "dungeon_view/battle/formation.h"

#include <algorithm>
#include <array>
#include <span>

#include "dungeon/monsters.h"

namespace {

constexpr Vec2 kHeaderAbove{0.5f, 1};
constexpr Vec2 kHeaderBelow{0.5f, 0};

struct Formation {
    Vec2 row;
    std::array<Vec2, kMonsterSlots> places;
    /// Where in the row each place is measured from. These spread the slots out and keep their feet on the room's
    /// floor.
    std::array<Vec2, kMonsterSlots> origins;
    float size_factor;
    Vec2 small_header_anchor;
    float large_header_y = 0;
};

// A lone monster keeps the places beside it for those that it may summon.
constexpr Formation kAlone{.row = {0, 150},
                           .places = {{{0, -604}, {220, -604}, {-220, -604}}},
                           .origins = {{{0, 50}, {120, 170}, {-120, 170}}},
                           .size_factor = 1.5f,
                           .small_header_anchor = kHeaderBelow,
                           .large_header_y = -130};
constexpr Formation kPair{.row = {0, 150},
                          .places = {{{160, -320}, {-220, -500}, {0, -604}}},
                          .origins = {{{70, -205}, {-20, -20}, {0, 0}}},
                          .size_factor = 1.2f,
                          .small_header_anchor = kHeaderAbove,
                          .large_header_y = -100};
constexpr Formation kTrio{.row = {0, -60},
                          .places = {{{0, 0}, {220, -210}, {-220, -270}}},
                          .origins = {{{0, -170}, {120, 30}, {-120, 100}}},
                          .size_factor = 1,
                          .small_header_anchor = kHeaderBelow,
                          .large_header_y = 80};

constexpr Vec2 kIdleAlone[] = {{0, -610}};
constexpr Vec2 kIdlePair[] = {{160, -415}, {-220, -530}};

constexpr float kTinyScale = 0.8f;
constexpr float kTinyThirdY = -250;
constexpr float kSmallThirdY = -300;

// From the top of a header.
constexpr Vec2 kHintAbove{0, 148};
constexpr Vec2 kHintBelow{0, -104};
constexpr Vec2 kHintBeside{366, 48};
constexpr float kHintLean = 60;
// A header is wider than its slot, to hold nine digits of health on each side of the slash. One far off to a side
// leans to the middle, so that the icons at its ends keep the page's margin: its middle is at most this far from the
// row's.
constexpr float kFarthestHeader = 286;

// Numbers start this share of the way from their slot to the middle, so that none jumps off the screen.
constexpr float kNumbersInward = 0.25f;

// At the scale 1.
constexpr float kFigureHeight = 400;
constexpr float kSlotWidth = 376;
constexpr float kSlotHeight = 550;
constexpr float kLargeSlotHeight = 600;

constexpr char kLargeSlot[] = "Boss";

float DisplayScale(const Fighter& monster) { return MonsterManager::ImgScale(monster->MonsterID); }

Formation WithPlaces(Formation formation, std::span<const Vec2> places) {
    std::ranges::copy(places, formation.places.begin());
    return formation;
}

Formation FormationOf(const std::vector<Fighter>& monsters, Staging staging) {
    const bool idle = staging == Staging::Idle;
    if (monsters.size() < 2) return idle ? WithPlaces(kAlone, kIdleAlone) : kAlone;
    if (monsters.size() == 2) return idle ? WithPlaces(kPair, kIdlePair) : kPair;

    Formation trio = kTrio;
    const float third = DisplayScale(monsters[2]);
    if (third < 1) trio.places[2].y = third < kTinyScale ? kTinyThirdY : kSmallThirdY;
    return trio;
}

void PlaceHints(const Node& header, Vec2 place) {
    for (const char* hint : {"dmg/MagicAttackInfo", "dmg/ElementAttackInfo"})
        header.Find(hint).SetAnchoredPosition(place);
    header.Find("Skill/SkillInfo").SetAnchoredPosition(place - header.Find("Skill").AnchoredPosition());
}

void PlaceSlot(const Node& slot, const Formation& formation) {
    const int index = slot.SiblingIndex();
    const Vec2 row_size = slot.Parent().Size();
    const Vec2 origin{0.5f + formation.origins[index].x / row_size.x, 0.5f + formation.origins[index].y / row_size.y};
    slot.CompleteTweens().SetAnchors(origin, origin).SetAnchoredPosition(formation.places[index]);

    const bool large = slot.Name() == kLargeSlot;
    const Vec2 anchor = large ? kHeaderAbove : formation.small_header_anchor;
    const float x = formation.origins[index].x + formation.places[index].x;
    const float lean = std::clamp(x, -kFarthestHeader, kFarthestHeader) - x;
    slot.Find("Header").SetAnchors(anchor, anchor).SetAnchoredPosition({lean, large ? formation.large_header_y : 0});
    // A hint above a side slot leans to the middle, clear of the page's corner buttons.
    const Vec2 above{x < 0 ? kHintLean : x > 0 ? -kHintLean : 0, kHintAbove.y};
    PlaceHints(slot.Find("Header"), large ? kHintBeside : anchor == kHeaderAbove ? above : kHintBelow);
    slot.Find("NumBox").SetAnchorX(-kNumbersInward * x);
}

// The figure is as large as it wants to be, unless that would take it out of the top of the row.
void SizeSlot(const Node& slot, float wanted_scale, bool is_escort) {
    const float headroom = slot.Parent().Size().y / 2 - slot.AnchoredPosition().y;
    const float scale = std::min(headroom / kFigureHeight, wanted_scale);
    const float base = slot.Name() == kLargeSlot ? kLargeSlotHeight : kSlotHeight;
    slot.SetSize({kSlotWidth, std::min(base + (scale - 1) * kFigureHeight, headroom)});
    SetFigureScale(slot, is_escort ? std::min(1.f, scale) : scale);
}

}  // namespace

void SetFigureScale(const Node& slot, float scale) {
    for (const char* part : {"Shadow", "Pointer", "Bone"}) slot.Find(part).SetScale(scale);
}

void ArrangeMonsterSlots(const Node& row, const MonsterSlots& monsters, RoomType room, Staging staging) {
    const std::vector<Fighter> present = Occupants(monsters);
    const Formation formation = FormationOf(present, staging);
    row.Find(kLargeSlot).SetSiblingIndex(present.size() % 2 == 1 ? 0 : kMonsterSlots - 1);
    row.SetAnchoredPosition(formation.row);

    for (int index = 0; index < kMonsterSlots; ++index) {
        const Node slot = row.Child(index);
        PlaceSlot(slot, formation);
        if (index < std::ssize(present))
            SizeSlot(slot, formation.size_factor * DisplayScale(present[index]), index > 0 && HasLeader(room));
    }
}
