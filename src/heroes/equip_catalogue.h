// Every kind of equipment, and the questions the game asks about a kind or a list of pieces.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/records/equipment.h"
#include "items/recipes.h"

/// The bounds between which a value of a new piece is rolled.
struct RollRange {
    double low = 0;
    double high = 0;
    /// As the player reads it: "3-8".
    std::string text;
};

struct EquipRow {
    std::string name;
    /// 0 is a weapon; 2, 3 and 4 are worn in the slot of that number.
    int position = 0;
    int rarity = 1;
    /// In the order of `Constant::AttrType`.
    std::array<std::optional<RollRange>, 5> attributes;
    std::optional<RollRange> shield;
    double base_price = 0;
    /// Empty when the piece belongs to no set.
    std::string group;
};

namespace EquipManager {

void Init();
const Catalogue<EquipRow>& EquipDict();
/// The equipment smith's recipes, by product.
const Catalogue<SmithRecipe>& EquipSmithingDict();

/// "Null" for an unknown id.
std::string GetName(const std::string& id);
double GetBaseSellPrice(const std::string& id);
/// The base price plus something for all the experience the piece has been fed.
double GetSellPrice(const Equipment& piece);

/// The set that the id belongs to, or the empty text.
std::string GetGroup(const std::string& id);
std::vector<std::string> GetEquipsOfGroup(const std::string& group);

/// A stable order by rarity, highest first with `descending`. Pieces with no rarity from 1 to 5 are left out.
std::vector<Ref<Equipment>> Sort_by_class(const std::vector<Ref<Equipment>>& pieces, bool descending);
/// Highest level first; among equals, the later piece first.
std::vector<Ref<Equipment>> Sort_by_lvl(const std::vector<Ref<Equipment>>& pieces);

}  // namespace EquipManager
