/*
 * Runs a room's scroll shop: it draws offers that suit the hero's career and level, sets prices,
 * and on a purchase takes the payment, bags the scroll and teaches its skill. The offers live in
 * three parallel lists of the room, where one index stands for one offer. Only shop ids are kept
 * there, and scroll and skill are looked up from the tables on each call.
 */
#include "dungeon/skill_shop.h"

#include <optional>

#include "battle/skill_catalogue.h"
#include "battle/weighted_draw.h"
#include "core/player_data.h"
#include "core/refusal.h"
#include "dungeon/gamble.h"
#include "dungeon/odds.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/numbers.h"
#include "heroes/talents.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"

namespace SkillShop {
namespace {

constexpr int kOffers = 4;
constexpr int kVeteranOffers = 6;
constexpr int kVeteranLevel = 50;
/// No scroll raises a skill beyond this.
constexpr int kTopSkillLevel = 3;

constexpr Odds kDiceOdds = {30, 99};
constexpr Span kDicePrice = {1, 2};
constexpr Span kGemPrice = {10, 79};

HeroInDungeon& Hero() { return *DungeonManager::data().hero; }

// Both are empty for an id that a saved room holds and the tables no longer do.
std::string ScrollOf(const std::string& shop_id) {
    const SkillShopRow* row = ItemManager::SkillShopDict().Find(shop_id);
    return row ? row->scroll : "";
}

std::string SkillOf(const std::string& scroll_id) {
    const std::string* skill_id = ItemManager::ScrollItemDict().Find(scroll_id);
    return skill_id ? *skill_id : "";
}

Ref<Skill> KnownSkill(const std::string& skill_id) {
    // Null means either that the id has no skill type or that the hero lacks the skill.
    const std::optional<SkillType> type = SkillManager::GetSkillTypeByID(skill_id);
    return type ? Hero().GetSkillWithID(*type) : nullptr;
}

/// The rows of the shop's table that suit the hero and have not been drawn.
class Pool {
public:
    Pool() {
        const int career = TalentManager::GetCareerType(DataManager::CurHero().HeroClass);
        const int level = ToInt(Hero().H_Lvl);
        for (const auto& [id, row] : ItemManager::SkillShopDict()) {
            // Both level limits are inclusive.
            if (row.career != career || level < row.min_level || level > row.max_level) continue;
            ids_.push_back(id);
            weights_.push_back(row.weight);
        }
    }

    int size() const { return static_cast<int>(ids_.size()); }

    // Needs a pool that is not empty. Id and weight are erased at the same index, which keeps the
    // two lists aligned and prevents the same row from being offered twice.
    std::string Take() {
        const int drawn = GameManager::RandWithMutiProb(weights_);
        std::string id = ids_[drawn];
        ids_.erase(ids_.begin() + drawn);
        weights_.erase(weights_.begin() + drawn);
        return id;
    }

private:
    std::vector<std::string> ids_;
    std::vector<int> weights_;
};

void DrawOffer(Pool& pool, Room& room) {
    // The flag is added even if the pool then runs out without an offer. Such extra flags can only
    // stand at the end, and `OffersOf` counts by `shopID`, so they are not read.
    room.scrollSold->push_back(false);
    while (pool.size() > 0) {
        const std::string shop_id = pool.Take();
        const Ref<Skill> known = KnownSkill(SkillOf(ScrollOf(shop_id)));
        // A skill at the top level uses up its row but not the offer, since the loop draws again.
        if (known && known->level >= kTopSkillLevel) continue;
        room.shopID->push_back(shop_id);
        room.skillLvl->push_back(known ? known->level : 0);
        return;
    }
}

void DrawOffers(Room& room) {
    room.shopID.emplace();
    room.skillLvl.emplace();
    room.scrollSold.emplace();
    const int most = Hero().H_Lvl < kVeteranLevel ? kOffers : kVeteranOffers;
    // The pool shrinks as the count grows, so a shop never shows more than about half of what it could.
    Pool pool;
    // With 5 suitable rows and no skill at the top level, the count meets pools of 5, 4 and 3,
    // then stops at 3 against 2, giving three offers.
    for (int made = 0; made < most && made < pool.size(); ++made) DrawOffer(pool, room);
}

bool Pay(ScrollPrice price) {
    if (price.isForDiamond) return DataManager::SpendGem(price.costNum);
    // The amount has to be checked here, because `RemoveItem` takes what there is and does not
    // report a shortage.
    if (DiceHeld() < price.costNum) return false;
    DungeonManager::RemoveItem(ItemOf(kDieItem, price.costNum));
    return true;
}

void Teach(const std::string& skill_id) {
    // A known skill is raised in place within the hero's list; a new one is appended. An id that
    // matches no skill teaches nothing.
    if (const Ref<Skill> known = KnownSkill(skill_id)) {
        ++known->level;
        known->isTemp = true;
    } else if (const Ref<Skill> learned = SkillManager::GetSkillByID(skill_id)) {
        learned->isTemp = true;
        Hero().skillList.push_back(learned);
    }
}

}  // namespace

std::vector<ScrollOffer> OffersOf(Room& room) {
    // One missing list is enough to draw all three again, since they are only valid together.
    if (!room.shopID || !room.skillLvl || !room.scrollSold) DrawOffers(room);
    std::vector<ScrollOffer> offers;
    for (int i = 0; i < std::ssize(*room.shopID); ++i) {
        const std::string scroll_id = ScrollOf(room.shopID->at(i));
        offers.push_back({i, scroll_id, SkillOf(scroll_id), room.skillLvl->at(i), room.scrollSold->at(i)});
    }
    return offers;
}

void ForgetOffers(Room& room) {
    room.shopID.reset();
    room.skillLvl.reset();
    room.scrollSold.reset();
}

ScrollPrice DrawPrice() {
    const bool dice = kDiceOdds.Roll();
    // The same roll picks the price range and the currency, so dice prices come from `kDicePrice`
    // and gem prices from `kGemPrice`.
    return {static_cast<double>((dice ? kDicePrice : kGemPrice).Draw()), !dice};
}

double DiceHeld() {
    const Ref<Item> dice = DungeonManager::GetItem(kDieItem);
    return dice ? dice->num : 0;
}

bool Buy(Room& room, int index, ScrollPrice price) {
    // An index outside the offers throws here, before anything is paid.
    const ScrollOffer offer = OffersOf(room).at(index);
    if (offer.sold) return Refuse("92");
    // Payment is the last step that can refuse; everything after it goes through to the save.
    if (!Pay(price)) return Refuse("no_mat");

    Item scroll = ItemOf(offer.scroll_id, 1);
    scroll.temp = true;
    DungeonManager::AddItem(scroll);
    Teach(offer.skill_id);
    room.scrollSold->at(index) = true;
    // Saved last, so that payment, scroll, skill and sold flag are all in place by then.
    DungeonManager::SaveData();
    return true;
}

}  // namespace SkillShop
