/*
 * Turns enum members and numbers into keys of the language table to get their display names, and
 * decides which element counters which.
 */
#include "core/constant.h"

#include "core/language.h"

namespace Constant {
namespace {

// The keys must stand in the order of the enum's members. A negative value turns into a huge
// index, so it too falls back to EnumName.
template <class Enum>
std::string NameFromKeys(Enum value, const std::array<std::string_view, 5>& keys) {
    const auto index = static_cast<std::size_t>(value);
    return index < keys.size() ? Language::Get(keys[index]) : EnumName(value);
}

std::string NumberedName(const std::string& prefix, auto number) {
    return Language::Get(prefix + std::to_string(static_cast<int>(number)));
}

}  // namespace

std::string GetNameForAttr(AttrType attr) {
    return NameFromKeys(attr, {"att_vit", "att_hel", "att_spi", "att_dex", "att_luc"});
}

std::string GetNameForItemType(ItemType type) {
    return NameFromKeys(
        type, {"item_type_spe", "item_type_inbat", "item_type_indun", "item_type_athome", "item_type_scroll"});
}

std::string GetNameForRareType(int rarity) { return NumberedName("rare_", rarity); }
std::string GetNameForEquipPos(int position) { return NumberedName("pos_", position); }
std::string GetNameForDmgType(DamageType type) { return NumberedName("DmgType_", type); }
std::string GetNameForEleType(ElementTag element) { return NumberedName("EleType_", element); }

std::optional<BuffType> GetBuffType(std::string_view name) { return ParseEnum<BuffType>(name); }

// Water counters Fire, Fire counters Wind and Wind counters Water, while Light and Dark counter
// each other. A taker without an element is countered by every element, and a giver without one
// counters nothing.
bool If_tag_conflict(ElementTag taker, ElementTag giver) {
    switch (taker) {
        case ElementTag::None: return giver != ElementTag::None;
        case ElementTag::Water: return giver == ElementTag::Wind;
        case ElementTag::Fire: return giver == ElementTag::Water;
        case ElementTag::Wind: return giver == ElementTag::Fire;
        case ElementTag::Light: return giver == ElementTag::Dark;
        case ElementTag::Dark: return giver == ElementTag::Light;
    }
    return false;
}

}  // namespace Constant
