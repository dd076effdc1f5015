/*
 * Checks what the shop's exchange offers and charges, on a started game whose saved state must
 * come through a second Start.
 */
#include "economy/exchange.h"

#include <utility>

#include "core/key_value_store.h"
#include "core/player_data.h"
#include "items/inventory.h"
#include "support/home_rules.h"

namespace {

using Exchange = HomeRules;

TEST_F(Exchange, PaysThreeTimesTheBestHaulWithinBounds) {
    Start();
    EXPECT_EQ(ShopManager::CoinsOnOffer(), 900);
    // Three times the best haul, held between 900 and 299997: 1000 gives 3000, and text that is no
    // number gives the 900.
    for (const auto& [best, coins] : {std::pair{"many", 900}, {"1000", 3000}, {"5000000", 299997}}) {
        DataManager::Zr_SaveValue_InOtherKeyValueSavePairs("best_coin_overall", best);
        EXPECT_EQ(ShopManager::CoinsOnOffer(), coins) << best;
    }
}

TEST_F(Exchange, EnergyPassesItsCapAndIsSavedWithItsPayment) {
    Start();
    DataManager::data().energy = DataManager::data().maxEnergy;
    // One purchase costs 40 gems, so 79 leaves 39, one short of a second.
    Give(kGemId, 79);
    EXPECT_TRUE(ShopManager::BuyEnergy());
    EXPECT_FALSE(ShopManager::BuyEnergy());
    Start();
    EXPECT_EQ(DataManager::data().energy, DataManager::data().maxEnergy + 20);
    EXPECT_EQ(Held(kGemId), 39);
}

}  // namespace
