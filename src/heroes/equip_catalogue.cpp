/*
 * Init reads the equipment and recipe tables into shared application state, which the lookups and
 * prices then read, so it has to run before them. The sorting functions use only the pieces they
 * are given.
 */
#include "heroes/equip_catalogue.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/language.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "heroes/equip_experience.h"
#include "items/rarity_order.h"

namespace {

constexpr double kCoinsPerExp = 1.25;

// Vit to Luc must stay adjacent and in the order of AttrType, because ReadEquip finds an
// attribute's column by adding its index to Vit.
enum class Col { Name, Position, Rarity, Vit, Hel, Spi, Dex, Luc, Shield, Price, Group };

struct Tables {
    Catalogue<EquipRow> equipment;
    Catalogue<SmithRecipe> recipes;
};

// A cell "3/8" gives the bounds 3 and 8. A cell without parts gives no range silently; one part,
// or more than two, is reported and gives none either.
std::optional<RollRange> ReadRange(const Row& row, Column column) {
    const std::vector<std::string> bounds = row.List(column, '/');
    if (bounds.empty()) return std::nullopt;
    if (bounds.size() != 2) {
        row.Report("a range is written low/high");
        return std::nullopt;
    }
    return RollRange{row.ToDouble(bounds[0]), row.ToDouble(bounds[1]), Join(bounds, "-")};
}

EquipRow ReadEquip(const Row& row) {
    EquipRow equip;
    equip.name = row.Text(Col::Name);
    equip.position = row.Int(Col::Position);
    equip.rarity = row.Int(Col::Rarity);
    for (const AttrType attr : kAttrTypes) {
        const int index = static_cast<int>(attr);
        equip.attributes[index] = ReadRange(row, Column(Col::Vit) + index);
    }
    equip.shield = ReadRange(row, Col::Shield);
    equip.base_price = row.Double(Col::Price);
    equip.group = row.Text(Col::Group);
    return equip;
}

}  // namespace

namespace EquipManager {

void Init() { AppState<Tables>() = {{"CSV/Equip", ReadEquip}, LoadSmithRecipes("CSV/EquipSmith")}; }

const Catalogue<EquipRow>& EquipDict() { return AppState<Tables>().equipment; }

const Catalogue<SmithRecipe>& EquipSmithingDict() { return AppState<Tables>().recipes; }

std::string GetName(const std::string& id) {
    const EquipRow* row = EquipDict().Find(id);
    return row ? RowText(row->name, id + "_0") : "Null";
}

double GetBaseSellPrice(const std::string& id) { return EquipDict()[id].base_price; }

double GetSellPrice(const Equipment& piece) {
    // Exp_contain includes the need of the current level, which the piece has not yet met, so that
    // is taken off again. At level 1 and rarity 1 with 5 experience, 5 + 42 - 22 leaves 25, worth
    // 31.25 coins before rounding down.
    const double absorbed = piece.E_exp + Exp_contain(piece) - Exp_need(piece.E_level, piece.E_Class);
    return std::floor(GetBaseSellPrice(piece.ID) + absorbed * kCoinsPerExp);
}

std::string GetGroup(const std::string& id) { return EquipDict()[id].group; }

std::vector<std::string> GetEquipsOfGroup(const std::string& group) {
    return EquipDict().IdsWhere([&](const EquipRow& row) { return row.group == group; });
}

std::vector<Ref<Equipment>> Sort_by_class(const std::vector<Ref<Equipment>>& pieces, bool descending) {
    return GroupByRarity(pieces, &Equipment::E_Class, descending);
}

std::vector<Ref<Equipment>> Sort_by_lvl(const std::vector<Ref<Equipment>>& pieces) {
    // Reversing first lets the stable sort put later pieces ahead among equals: levels 3, 5, 3
    // come out as the second, third and first piece.
    std::vector<Ref<Equipment>> sorted(pieces.rbegin(), pieces.rend());
    std::ranges::stable_sort(sorted, std::greater{}, &Equipment::E_level);
    return sorted;
}

}  // namespace EquipManager
