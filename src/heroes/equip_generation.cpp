/*
 * Turns catalogue rows into pieces of equipment and works out what their attribute lines come to.
 * GetAEquip takes the blank piece from GetAEquipTemp and rolls a number into its lines, and
 * GetRandomEquipByClass picks an id and goes the same way. A piece stores its rolls unscaled:
 * GetAttrList applies level and star to a copy, so growth never compounds. Runestone lines share
 * the list with the rolled ones and are recognised by name.
 */
#include "heroes/equip_generation.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "heroes/equip_catalogue.h"
#include "heroes/runestones.h"

namespace {

constexpr int kWeaponPosition = 0;
constexpr double kGrowthPerLevel = 0.25;
constexpr double kRunestonesAtFirst = 10;
constexpr char kNoRange[] = "0-0";

/// A roll above a threshold earns its element: Water, Fire, Wind, Light, Dark. Common weapons have none.
struct ElementOdds {
    int rarity;
    std::array<float, 5> thresholds;
};

constexpr std::array<ElementOdds, 4> kElementOdds{{
    {2, {80, 85, 90, 95, 97.5f}},
    {3, {60, 70, 80, 90, 95}},
    {4, {39, 54, 69, 84, 92}},
    {5, {20, 40, 60, 80, 90}},
}};

const Runestone* FindRunestone(std::string_view code) {
    const auto found = std::ranges::find(kRunestones, code, &Runestone::code);
    return found == kRunestones.end() ? nullptr : &*found;
}

/// The draw is rounded, so each end of a range comes up half as often as a value between.
double Roll(const RollRange& range) {
    return Round(Random::Float(static_cast<float>(Round(range.low)), static_cast<float>(Round(range.high))));
}

// Level adds a quarter of the first level's worth, and stars multiply by a square. Level 1 without
// stars gives 1; level 5 with 2 stars gives (1 + 4 * 0.25) * 9 = 18.
double LevelAndStarScale(const Equipment& piece) {
    const double stars = piece.E_Star + 1;
    return (1 + (piece.E_level - 1) * kGrowthPerLevel) * (stars * stars);
}

}  // namespace

namespace EquipManager {

Ref<Equipment> GetAEquipTemp(const std::string& id) {
    const EquipRow* row = EquipDict().Find(id);
    if (!row) return nullptr;

    Ref<Equipment> piece = New<Equipment>(id);
    piece->E_pos = row->position;
    piece->E_Class = row->rarity;
    for (const AttrType attr : kAttrTypes) {
        // An attribute without a range gets no line, which lets GetAEquip dereference the range of
        // each line it finds.
        if (const auto& range = row->attributes[static_cast<int>(attr)]) {
            piece->E_AttributeList.push_back({Constant::GetNameForAttr(attr), attr, 0, range->text});
        }
    }
    return piece;
}

Ref<Equipment> GetAEquip(const std::string& id) {
    Ref<Equipment> piece = GetAEquipTemp(id);
    if (!piece) return nullptr;

    const EquipRow& row = EquipDict()[id];
    for (Attr& line : piece->E_AttributeList) line.num = Roll(*row.attributes[static_cast<int>(line.id)]);
    if (row.shield) piece->Shield = Roll(*row.shield);
    if (row.position == kWeaponPosition) piece->E_tag = ElementForRoll(row.rarity, Random::Float(0, 100));
    return piece;
}

Ref<Equipment> GetRandomEquipByClass(int rarity) {
    const auto ids = EquipDict().IdsWhere([rarity](const EquipRow& row) { return row.rarity == rarity; });
    return ids.empty() ? nullptr : GetAEquip(Random::Pick(ids));
}

ElementTag ElementForRoll(int rarity, float roll) {
    const auto odds = std::ranges::find(kElementOdds, rarity, &ElementOdds::rarity);
    if (odds == kElementOdds.end()) return ElementTag::None;
    // The number of thresholds passed is itself the enum value, so ElementTag must keep their
    // order. At rarity 4 a roll of 75 passes 39, 54 and 69 and gives 3; a roll equal to a
    // threshold does not pass it.
    return static_cast<ElementTag>(std::ranges::count_if(odds->thresholds, [roll](float bar) { return roll > bar; }));
}

std::vector<Attr> GetAttrList(Equipment& piece) {
    for (const Runestone& stone : kRunestones) FindOrAddAttributToEquip(piece, std::string(stone.code));

    const double scale = LevelAndStarScale(piece);
    // A copy, because scaling the stored lines would scale them again on the next call.
    std::vector<Attr> lines = piece.E_AttributeList;
    for (Attr& line : lines) {
        const Runestone* stone = FindRunestone(line.name);
        // A runestone's amount lives in a field of the piece, reached through the member pointer,
        // while its line holds 0.
        line.num = stone ? line.num + piece.*stone->amount : Round(scale * line.num);
        line.range = kNoRange;
    }
    return lines;
}

void FindOrAddAttributToEquip(Equipment& piece, const std::string& code) {
    std::vector<Attr>& lines = piece.E_AttributeList;
    if (std::ranges::find(lines, code, &Attr::name) != lines.end()) return;
    if (const Runestone* stone = FindRunestone(code)) lines.push_back({code, stone->attr, 0, kNoRange});
}

// Level 1 without stars takes 10; level 3 with one star takes 10 * 1.5 * 4 = 60.
int GetEquipMaxRuneStoneAddTimes(const Equipment& piece) {
    return ToInt(kRunestonesAtFirst * LevelAndStarScale(piece));
}

}  // namespace EquipManager
