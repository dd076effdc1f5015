// Runestones add a flat amount to one attribute of a piece of equipment.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"

struct Runestone {
    std::string_view item_id;
    /// The name of its line on a piece, and the key of its attribute's name.
    std::string_view code;
    AttrType attr;
    float Equipment::*amount;
};

inline constexpr std::array<Runestone, 5> kRunestones{{
    {"Item_RUNE_1", "STR", AttrType::VIT, &Equipment::E_AddStr},
    {"Item_RUNE_2", "HEL", AttrType::HEL, &Equipment::E_AddHel},
    {"Item_RUNE_3", "SPI", AttrType::SPI, &Equipment::E_AddSpi},
    {"Item_RUNE_4", "LUC", AttrType::LUC, &Equipment::E_AddLuc},
    {"Item_RUNE_5", "DEX", AttrType::DEX, &Equipment::E_AddDex},
}};

namespace Runestones {

inline constexpr int kGain = 5;
inline constexpr int kPackGems = 180;
inline constexpr int kFewestInPack = 5;
inline constexpr int kMostInPack = 10;

int Owned(const Runestone& stone);
/// The coins that the piece's next runestone costs.
float Fee(const Equipment& piece);
/// The key of the text that says why the stone cannot be used on the piece; empty when it can.
std::string_view Refusal(const Equipment& piece, const Runestone& stone);
/// Pays, uses the stone and saves. For a use with no refusal.
void Enhance(Equipment& piece, const Runestone& stone);

/// The stones bought, in the order first drawn; none when the gems are short.
std::vector<Ref<Item>> BuyPack();
/// A save has only so many free stones, ever.
bool HasFreeStone();
Ref<Item> ClaimFreeStone();

}  // namespace Runestones
