#include "support/play/home_chores.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "companions/clip_draws.h"
#include "companions/doll_gifts.h"
#include "companions/doll_growth.h"
#include "companions/doll_team.h"
#include "companions/dolls.h"
#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "economy/shop_stock.h"
#include "economy/shopping.h"
#include "heroes/equip_catalogue.h"
#include "heroes/equip_growth.h"
#include "heroes/equip_slots.h"
#include "heroes/hero_growth.h"
#include "heroes/talent_learning.h"
#include "heroes/upgrade_checks.h"
#include "heroes/wearing.h"
#include "items/inventory.h"
#include "items/item_use.h"
#include "items/recipe_book.h"
#include "items/smith_levels.h"
#include "items/smithing.h"

namespace HomeChores {
namespace {

/// Coins kept back from the dolls and the equipment for the hero's next levels.
constexpr double kCoinReserveShare = 0.3;
/// Pieces of a worn one's kind kept in the bag for its stars, at most.
constexpr int kMostPiecesKeptForStars = 9;
/// Pieces made for the smith's experience between two runs, at most.
constexpr int kMostCraftsAtOnce = 40;

double Coins() { return DataManager::GetCoinNum(); }

/// The coins that the equipment's stars may take: some are kept back, and the hero's next star comes first.
double SpareCoins() {
    const double hero_star = GameManager::Can_star_up_hero() ? GameManager::HeroStarCoins() : 0;
    return Coins() * (1 - kCoinReserveShare) - hero_star;
}

bool IsOfKind(const Equipment& piece, const Equipment& other) {
    return &piece != &other && piece.E_pos == other.E_pos && piece.E_Class == other.E_Class;
}

/// Sees that the bag holds `count` pieces of the kind of `like` with that star, starring lesser ones up as needed.
bool MakeFeeds(const Equipment& like, int star, int count) {
    const auto held = [&] {
        return std::ranges::count_if(DataManager::data().equipInventory, [&](const Ref<Equipment>& piece) {
            return !piece->Pin && IsOfKind(*piece, like) && piece->E_Star == star;
        });
    };
    while (held() < count) {
        // One more of this star: a piece one star lower, and two feeds of that star.
        if (star == 0 || !MakeFeeds(like, star - 1, kFeedsForStar + 1)) return false;
        const auto lower = std::ranges::find_if(DataManager::data().equipInventory, [&](const Ref<Equipment>& piece) {
            return !piece->Pin && IsOfKind(*piece, like) && piece->E_Star == star - 1;
        });
        const Ref<Equipment> target = *lower;
        if (SpareCoins() < EquipManager::StarPrice(*target)) return false;
        const EquipFeeds feeds = GameManager::StarFeedsFor(*target);
        if (std::ssize(feeds) < kFeedsForStar ||
            !GameManager::BuyEquipStar(*target, {feeds.begin(), feeds.begin() + kFeedsForStar})) {
            return false;
        }
    }
    return true;
}

/// The next stars of the piece, while the bag holds two of its kind and star, or the makings of them.
void StarUp(Equipment& piece) {
    while (piece.E_Star < kTopEquipStar && SpareCoins() >= EquipManager::StarPrice(piece) &&
           MakeFeeds(piece, piece.E_Star, kFeedsForStar)) {
        const EquipFeeds feeds = GameManager::StarFeedsFor(piece);
        if (!GameManager::BuyEquipStar(piece, {feeds.begin(), feeds.begin() + kFeedsForStar})) return;
    }
}

/// A rarer piece takes a slot once it has as many stars as the one worn there, which then feeds it; until then the
/// bag's pieces of its kind are starred up towards that. The game's own choice goes by what the pieces give today.
void WearRarest() {
    HeroData& hero = DataManager::CurHero();
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        if (!IsSlotOpen(slot)) continue;
        const Ref<Equipment> worn = hero.equipOnBody[slot];
        const auto best_rarer = [&] {
            Ref<Equipment> best;
            for (const Ref<Equipment>& piece : DataManager::data().equipInventory) {
                if (piece->E_pos != PositionOfSlot(slot) || piece->E_level > hero.Level ||
                    (worn && piece->E_Class <= worn->E_Class)) {
                    continue;
                }
                if (!best || std::pair(piece->E_Class, piece->E_Star) > std::pair(best->E_Class, best->E_Star)) {
                    best = piece;
                }
            }
            return best;
        };
        Ref<Equipment> rarer = best_rarer();
        if (!rarer) continue;
        if (worn && rarer->E_Star < worn->E_Star && MakeFeeds(*rarer, worn->E_Star, 1)) rarer = best_rarer();
        if (!worn || rarer->E_Star >= worn->E_Star) GameManager::WearEquip(rarer, slot);
    }
}

/// Unlocks what coins allow of the equipment recipes on offer, and answers the list as it then stands.
Smithing::RecipeList UnlockRecipes() {
    for (;;) {
        const Smithing::RecipeList offered = Smithing::ListRecipes(Workshop::Equipment);
        const auto locked = std::ranges::find(offered.recipes, false, &Smithing::ListedRecipe::unlocked);
        if (locked == offered.recipes.end() || Coins() * kCoinReserveShare < locked->unlock_price ||
            !Smithing::UnlockForCoins(*locked)) {
            return offered;
        }
    }
}

/// The rarest unlocked recipe that the materials cover, of that body position if one is given, rarer than `above`.
std::optional<std::string> RarestRecipe(std::optional<int> position, int above) {
    std::optional<std::string> rarest;
    int rarity = above;
    for (const Smithing::ListedRecipe& recipe : UnlockRecipes().recipes) {
        const int own = Smithing::ProductRarity(Workshop::Equipment, recipe.product);
        if (!recipe.unlocked || own <= rarity || !Smithing::CanCraft(Workshop::Equipment, recipe.product, 1)) continue;
        if (position && EquipManager::EquipDict()[recipe.product].position != *position) continue;
        rarest = recipe.product;
        rarity = own;
    }
    return rarest;
}

bool HasBagRoom() { return std::ssize(DataManager::data().equipInventory) < DataManager::data().equipStorage; }

}  // namespace

void FeedTheCat() {
    for (int kind = 0; kind < OrvulanManager::kFoodKinds; ++kind) {
        const Ref<Item> food = DataManager::GetItem(fmt::format("CatFood_{}", kind));
        if (food && food->num > 0) ItemManager::UseItemAtHome(*food);
    }
}

void GrowTheHero() {
    while (GameManager::Can_lvl_up_hero() && !GameManager::IsHeroAtLevelCap() && GameManager::BuyHeroLevel()) {
    }
    while (GameManager::Can_star_up_hero() && Coins() >= GameManager::HeroStarCoins() && GameManager::StarUpHero()) {
    }
}

void LearnTalents() {
    for (bool learned = true; learned;) {
        learned = false;
        for (const TreeRowState& row : CurHeroTree()) {
            for (const TreeNode& node : row.nodes) {
                const int cost = row.is_centre ? kSkillPoints : kTalentPoints;
                if (!node.CanBeLearned() || DataManager::CurHero().TalentPoint < cost) continue;
                if (row.is_centre) {
                    GameManager::GetSkill(node.id, cost, node.route);
                } else {
                    GameManager::GetTalent(node.id, cost, node.route);
                }
                learned = true;
            }
        }
    }
}

void WearAndGrowEquipment() {
    GameManager::AutoEquip();
    WearRarest();
    const auto worn = [] { return DataManager::CurHero().equipOnBody; };
    for (const Ref<Equipment>& piece : worn()) {
        if (piece) StarUp(*piece);
    }
    EquipFeeds spare;
    std::vector<int> kept(kEquipSlots);
    for (const Ref<Equipment>& piece : DataManager::data().equipInventory) {
        if (piece->Pin) continue;
        const std::vector<Ref<Equipment>> on = worn();
        // Of the kind of a worn piece, or rarer and for the same slot.
        const auto kin = std::ranges::find_if(on, [&](const Ref<Equipment>& other) {
            return other && ((IsOfKind(*piece, *other) && piece->E_Star <= other->E_Star) ||
                             (piece->E_pos == other->E_pos && piece->E_Class > other->E_Class));
        });
        if (kin != on.end() && kept[kin - on.begin()] < kMostPiecesKeptForStars) {
            ++kept[kin - on.begin()];
        } else {
            spare.push_back(piece);
        }
    }
    std::vector<Ref<Equipment>> growing = worn();
    std::erase(growing, nullptr);
    std::ranges::sort(growing, {}, &Equipment::E_level);
    for (const Ref<Equipment>& piece : growing) {
        const int reachable = GameManager::Equip_lvl_up_to(*piece, spare);
        if (reachable <= piece->E_level) continue;
        // No more pieces than it takes to go as far as the whole heap would.
        EquipFeeds meal;
        while (!spare.empty() && GameManager::Equip_lvl_up_to(*piece, meal) < reachable) {
            meal.push_back(spare.back());
            spare.pop_back();
        }
        while (!meal.empty() && MealOf(meal).price > Coins() * (1 - kCoinReserveShare)) {
            spare.push_back(meal.back());
            meal.pop_back();
        }
        if (GameManager::Equip_lvl_up_to(*piece, meal) > piece->E_level) GameManager::LevelUpEquip(piece, meal);
    }
}

void Smith() {
    constexpr Workshop kSmithy = Workshop::Equipment;
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        const Ref<Equipment>& worn = DataManager::CurHero().equipOnBody[slot];
        if (!IsSlotOpen(slot)) continue;
        if (const std::optional<std::string> piece = RarestRecipe(PositionOfSlot(slot), worn ? worn->E_Class : 0)) {
            Smithing::Craft(kSmithy, *piece, 1);
        }
    }
    for (int crafts = 0; crafts < kMostCraftsAtOnce && HasBagRoom(); ++crafts) {
        const Smithing::RecipeList offered = UnlockRecipes();
        if (!Smithing::WhyNoLevelUp(kSmithy, offered)) {
            Smithing::BuyLevel(kSmithy, offered);
            continue;
        }
        const Smithing::Progress progress = Smithing::ProgressOf(kSmithy);
        if (progress.AtTop() || progress.exp >= progress.exp_needed) return;
        const std::optional<std::string> piece = RarestRecipe(std::nullopt, 0);
        if (!piece) return;
        Smithing::Craft(kSmithy, *piece, 1);
    }
}

void BuyFromTheBlackMarket() {
    const ShopManager::Data& stock = ShopManager::data();
    for (int index = 0; index < std::ssize(stock.costs); ++index) {
        if (ShopManager::CurrencyOfOffer(index) != OfferCurrency::Coin) continue;
        while (stock.storage[index] > 0 && stock.costs[index] <= Coins() * kCoinReserveShare) {
            const int before = stock.storage[index];
            ShopManager::BuyMarketOffer(index);
            if (stock.storage[index] == before) break;
        }
    }
}

void BuyDollSlot() {
    for (int slot = 0; slot < kDollTeamSize; ++slot) {
        if (DollManager::IsSlotForSale(slot) && !DataManager::data().dolls.empty() &&
            DataManager::GetGemNum() >= DollManager::SlotPrice(slot)) {
            DollManager::BuySlot(slot);
        }
    }
}

void SpendGems() {
    if (OrvulanManager::data().Level < ClipDraws::kCatLevel) return;
    while (DataManager::GetGemNum() >= ClipDraws::kGemsPerClip) {
        const bool hero_waits = GameManager::IsHeroExpFull() && !GameManager::IsHeroAtLevelCap();
        if (ClipDraws::Draw(hero_waits ? ClipDraws::Kind::Hero : ClipDraws::Kind::Doll, 1).empty()) return;
        if (hero_waits) GrowTheHero();
    }
}

void RaiseDolls() {
    for (const Doll& sleeping : DollManager::SleepingDolls()) DollManager::Summon(sleeping.ID);
    std::vector<Ref<Doll>>& team = DataManager::data().dollsTeam;
    for (int slot = 0; slot < kDollTeamSize; ++slot) {
        std::vector<Ref<Doll>>& bench = DataManager::data().dolls;
        if (team[slot] || !DollManager::IsSlotOpen(slot) || bench.empty()) continue;
        DollManager::ChooseForSlot(
            *std::ranges::max_element(
                bench, {},
                [](const Ref<Doll>& doll) { return DollManager::dataDict()[doll->ID].rarity * 100 + doll->lvl; }),
            slot);
    }
    for (const Ref<Doll>& doll : team) {
        if (!doll) continue;
        const DollGifts::Selection gifts = DollGifts::SelectEnough(*doll);
        if (std::ranges::any_of(gifts, [](int count) { return count > 0; })) DollGifts::Give(gifts, *doll);
        if (Coins() * (1 - kCoinReserveShare) >= DollManager::CostOfNextLevel(*doll).coins) {
            DollManager::BuyLevel(*doll);
        }
        DollManager::BuyStar(*doll);
        DollManager::BuySkillLevel(*doll);
    }
}

void Forge(Forge::Mode mode) {
    if (OrvulanManager::data().Level < Forge::kCatLevel) return;
    if (Forge::HasFreeMaterials()) Forge::ClaimFreeMaterials();
    for (int tier = Forge::kTiers; tier >= 1; --tier) {
        if (Forge::CanAfford(mode, tier)) {
            GameManager::Forgestuff(mode, tier);
            return;
        }
    }
}

}  // namespace HomeChores
