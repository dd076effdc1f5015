/*
 * Loads the dream item table, makes item records from it and ages those a run holds. Init has to
 * fill the table first. GrantRandomDreamItem adds to D_DreamItems, and GoToNextLevel calls
 * AgeDreamItems to thin that list. Texts come from the table, or in English from the language
 * words under the id plus "_0" or "_1".
 */
#include "dungeon/dream_items.h"

#include <optional>
#include <vector>

#include "core/catalogue.h"
#include "core/language.h"
#include "dungeon/run.h"
#include "engine/base/random.h"
#include "engine/base/state.h"

namespace DreamItemManager {
namespace {

enum class Col { Name, Description, Floors, Buff };

struct DreamItemRow {
    std::string name;
    std::string description;
    int floors = 0;
    /// Still without its name, which depends on the language.
    std::optional<Buff> buff;
};

/// The cell reads "type/value/chance".
std::optional<Buff> ParseBuff(const Row& row) {
    const std::vector<std::string> parts = row.List(Col::Buff, '/');
    // An empty cell is valid and means no buff, so it goes unreported. A malformed one is
    // reported, and the item loads without a buff.
    if (parts.empty()) return std::nullopt;
    const std::optional<BuffType> type = Constant::GetBuffType(parts[0]);
    if (!type || parts.size() != 3) {
        row.Report("a buff is a known type, a value and a chance, joined by \"/\"");
        return std::nullopt;
    }
    Buff buff("", *type, -1);
    buff.num = row.ToDouble(parts[1]);
    buff.chance = row.ToDouble(parts[2]);
    return buff;
}

DreamItemRow ParseDreamItem(const Row& row) {
    return {row.Text(Col::Name), row.Prose(Col::Description), row.Int(Col::Floors), ParseBuff(row)};
}

Catalogue<DreamItemRow>& dataDict() { return AppState<Catalogue<DreamItemRow>>(); }

}  // namespace

void Init() { dataDict() = Catalogue<DreamItemRow>("CSV/DreamItem", ParseDreamItem); }

std::string GetName(const std::string& id) {
    if (!dataDict().Contains(id)) return "Null";
    return Language::IsEnglish() ? Language::GetWord(id + "_0") : dataDict()[id].name;
}

std::string GetDes(const std::string& id) {
    if (!dataDict().Contains(id)) return "Null";
    return Language::IsEnglish() ? Language::GetWord(id + "_1") : dataDict()[id].description;
}

Ref<DreamItem> GetADreamItem(const std::string& id) {
    const DreamItemRow* row = dataDict().Find(id);
    if (!row) return nullptr;
    const auto item = New<DreamItem>(id, row->floors);
    // The row's buff serves as a template: naming a copy leaves the table unchanged. The name
    // follows the language in use when the item is made.
    if (row->buff) item->buffs.emplace_back(row->buff->Copy())->name = Language::Get(id);
    return item;
}

Ref<DreamItem> GrantRandomDreamItem() {
    if (dataDict().empty()) return nullptr;
    // The draw ignores what the run already holds, so the same item can turn up twice.
    const auto row = dataDict().begin() + Random::Range(0, static_cast<int>(dataDict().size()));
    return DungeonManager::data().D_DreamItems.emplace_back(GetADreamItem(row->first));
}

void AgeDreamItems() {
    std::vector<Ref<DreamItem>>& held = DungeonManager::data().D_DreamItems;
    // An item with 2 floors falls to 1 and stays, then to 0 and goes. The count has to fall before
    // the test, or an item starting at 0 would be dropped at once.
    for (const Ref<DreamItem>& item : held) --item->floorLeft;
    // An item that starts with no floors goes below zero, and so lasts the whole run.
    std::erase_if(held, [](const Ref<DreamItem>& item) { return item->floorLeft == 0; });
}

}  // namespace DreamItemManager
