/*
 * Reads the blessing table, draws the blessings to offer and applies the one the player takes. A
 * run fills D_BlessToGive from GetUnlockBlessList; BlessToOffer draws from that list without
 * changing it, and AddBless removes a blessing that cannot repeat once it is granted. The table
 * lives in the application state behind dataDict(), so Init has to run before a lookup can find a
 * row.
 */
#include "dungeon/blessings.h"

#include <algorithm>
#include <limits>

#include "battle/weighted_draw.h"
#include "core/catalogue.h"
#include "core/language.h"
#include "dungeon/blessing_effects.h"
#include "dungeon/odds.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon/run_hero.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"

namespace BlessManager {
namespace {

enum class Col {
    ChineseName,
    Type,
    Repeat,
    Note,
    ChineseDescription,
    UnlockLevel,
    MinHeroLevel,
    MaxHeroLevel,
    Weight,
    EnglishName,
    EnglishDescription
};

struct BlessRow {
    std::string chinese_name = "Null";
    std::string english_name = "Null";
    std::string chinese_description = "Null";
    std::string english_description = "Null";
    int type = kInstant;
    bool repeats = false;
    int unlock_level = 0;
    int min_hero_level = -1;
    int max_hero_level = -1;
    int weight = 0;
};

BlessRow ParseBless(const Row& row) {
    // A "/" in this column means no upper limit. It becomes the largest int, so the plain range
    // check in SuitsLevel needs no special case.
    const bool open_ended = row.Text(Col::MaxHeroLevel) == "/";
    return {
        .chinese_name = row.Text(Col::ChineseName),
        .english_name = row.Text(Col::EnglishName),
        .chinese_description = row.Prose(Col::ChineseDescription),
        .english_description = row.Prose(Col::EnglishDescription),
        .type = row.Int(Col::Type),
        .repeats = row.Int(Col::Repeat) != 0,
        .unlock_level = row.Int(Col::UnlockLevel),
        .min_hero_level = row.Int(Col::MinHeroLevel),
        .max_hero_level = open_ended ? std::numeric_limits<int>::max() : row.Int(Col::MaxHeroLevel),
        .weight = row.Int(Col::Weight),
    };
}

Catalogue<BlessRow>& dataDict() { return AppState<Catalogue<BlessRow>>(); }

}  // namespace

void Init() { dataDict() = Catalogue<BlessRow>("CSV/Bless", ParseBless); }

std::string GetName(const std::string& id) {
    return Language::IsEnglish() ? dataDict()[id].english_name : dataDict()[id].chinese_name;
}

std::string GetDes(const std::string& id) {
    return Language::IsEnglish() ? dataDict()[id].english_description : dataDict()[id].chinese_description;
}

// An unknown id yields type 0, the same as kInstant, so the type test alone would call it a
// blessing; the Contains test rules that out.
std::string GetTag(const std::string& id) {
    const int type = GetType(id);
    if (!dataDict().Contains(id) || type < kScroll || type > kInstant) return "Null";
    return Language::Get(type == kScroll ? "scroll" : "bless");
}

int GetType(const std::string& id) { return dataDict()[id].type; }

bool GetRepeat(const std::string& id) { return dataDict()[id].repeats; }

int GetUnlockLvl(const std::string& id) { return dataDict()[id].unlock_level; }

int GetMinEmergeLvl(const std::string& id) { return dataDict()[id].min_hero_level; }

int GetMaxEmergeLvl(const std::string& id) { return dataDict()[id].max_hero_level; }

int GetWeight(const std::string& id) { return dataDict()[id].weight; }

std::vector<Ref<Bless>> GetUnlockBlessList(int companion_level) {
    std::vector<Ref<Bless>> unlocked;
    for (const auto& [id, row] : dataDict()) {
        // Scroll blessings stay out whatever their unlock level. At companion level 3, unlock
        // levels 1 to 3 pass, while 0 and 4 do not.
        if (row.type == kScroll || row.unlock_level <= 0 || row.unlock_level > companion_level) continue;
        unlocked.push_back(New<Bless>(id, row.type));
    }
    return unlocked;
}

std::vector<Ref<Bless>> Get_all_bless_list() {
    std::vector<Ref<Bless>> all = GetUnlockBlessList(std::numeric_limits<int>::max());
    std::ranges::stable_sort(all, {}, [](const Ref<Bless>& bless) { return GetUnlockLvl(bless->ID); });
    return all;
}

// The blessing comes by value, so the handle stays valid even if the caller passes an element of
// D_BlessToGive and the erase removes that element.
void AddBless(Ref<Bless> bless, int scroll_count) {
    DungeonManager::Data& run = DungeonManager::data();
    if (!GetRepeat(bless->ID)) std::erase(run.D_BlessToGive, bless);

    const int type = GetType(bless->ID);
    // Scrolls become a temporary bag item under the blessing's id, and the return keeps them out
    // of both blessing lists.
    if (type == kScroll) {
        Item scrolls(bless->ID, scroll_count, ItemType::Scroll, 1);
        scrolls.temp = true;
        return DungeonManager::AddItem(scrolls);
    }
    run.hero->BlessList.push_back(bless);
    run.D_BlessList.push_back(bless);
    // Lasting blessings stop here. For an instant one the effect comes first, so that the status
    // update works with its result.
    if (type != kInstant) return;
    ApplyInstantEffect(bless->ID);
    DungeonManager::UpdateHeroStatus();
}

}  // namespace BlessManager

namespace GameManager {
namespace {

constexpr Odds kRepeatableOdds = {76, 100};
/// So many scrolls on offer at once are too many: the first gives way to this blessing.
constexpr int kTooManyScrolls = 3;
constexpr char kStandInBlessing[] = "Bless_vitBlessS";

// The two vectors are parallel: a blessing and its weight share an index. Take erases from both,
// which keeps them aligned and stops a second draw of the same entry. Call it on a non-empty pool.
class BlessPool {
public:
    bool empty() const { return blessings_.empty(); }

    void Add(const Ref<Bless>& bless) {
        blessings_.push_back(bless);
        weights_.push_back(BlessManager::GetWeight(bless->ID));
    }

    Ref<Bless> Take() {
        const int index = RandWithMutiProb(weights_);
        Ref<Bless> taken = blessings_[index];
        blessings_.erase(blessings_.begin() + index);
        weights_.erase(weights_.begin() + index);
        return taken;
    }

private:
    std::vector<Ref<Bless>> blessings_;
    std::vector<int> weights_;
};

bool SuitsLevel(const Bless& bless, int level) {
    return BlessManager::GetMinEmergeLvl(bless.ID) <= level && level <= BlessManager::GetMaxEmergeLvl(bless.ID);
}

}  // namespace

std::vector<Ref<Bless>> BlessToOffer(int count) {
    const int level = ToInt(DungeonManager::data().hero->H_Lvl);
    BlessPool repeatable;
    BlessPool once_only;
    for (const Ref<Bless>& bless : DungeonManager::data().D_BlessToGive) {
        if (SuitsLevel(*bless, level)) (BlessManager::GetRepeat(bless->ID) ? repeatable : once_only).Add(bless);
    }

    std::vector<Ref<Bless>> offers;
    while (std::ssize(offers) < count && !(repeatable.empty() && once_only.empty())) {
        // The roll favours the repeatable pool, 76 in 100, but an empty pool hands the draw to the
        // other. The loop condition ensures that one of them still has an entry for Take.
        const bool repeats = (kRepeatableOdds.Roll() || once_only.empty()) && !repeatable.empty();
        offers.push_back((repeats ? repeatable : once_only).Take());
    }
    if (std::ranges::count(offers, BlessManager::kScroll, &Bless::type) >= kTooManyScrolls) {
        offers.front() = New<Bless>(kStandInBlessing, BlessManager::GetType(kStandInBlessing));
    }
    return offers;
}

}  // namespace GameManager
