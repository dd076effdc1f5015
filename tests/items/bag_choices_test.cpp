/*
 * Checks the order and the filters of the equipment list against one fixed bag of four pieces,
 * written as a string of their ids.
 */
#include "items/bag_choices.h"

#include <string>

#include <gtest/gtest.h>

#include "core/player_data.h"

namespace {

Ref<Equipment> Piece(const char* id, int position, int rarity, int stars, int level) {
    const auto piece = New<Equipment>(id);
    piece->E_pos = position;
    piece->E_Class = rarity;
    piece->E_Star = stars;
    piece->E_level = level;
    return piece;
}

std::string Listed(const EquipFilter& filter) {
    const std::vector bag = {Piece("a", 0, 4, 0, 5), Piece("b", 2, 5, 1, 5), Piece("c", 0, 4, 5, 1),
                             Piece("d", 3, 4, 2, 7)};
    std::string ids;
    for (const Ref<Equipment>& piece : ListEquipment(bag, filter)) ids += piece->ID;
    return ids;
}

TEST(BagChoices, ListsByRarityUntilTheOrderIsSwitchedToLevel) {
    // Rarity puts b first. By level d leads with 7, and b comes before a, both at 5, because it is
    // rarer.
    EXPECT_EQ(Listed({}), "bacd");
    ToggleEquipSort();
    EXPECT_EQ(Listed({}), "dbac");

    DataManager::data().equip_sort = 7;
    ToggleEquipSort();
    EXPECT_EQ(DataManager::data().equip_sort, 7);
    EXPECT_EQ(Listed({}), "bacd");
}

TEST(BagChoices, APieceMustPassEveryFilterThatIsOn) {
    EXPECT_EQ(Listed({0, {}, {}}), "ac");
    // The stars let a, b and c through and the rarity a, c and d, so a and c remain. An empty list
    // filters nothing.
    EXPECT_EQ(Listed({EquipFilter::kAnyPosition, {0, 1, 5}, {4}}), "ac");
    EXPECT_EQ(Listed({0, {}, {5}}), "");
}

}  // namespace
