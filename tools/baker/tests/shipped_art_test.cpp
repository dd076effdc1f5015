// Checks of the game's own recipes, which need the icon sets that the build installs.
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "composer.h"

namespace {

// Families in which each sprite stands for one thing that the player must know from the others.
constexpr std::string_view kOneThingEach[] = {"ItemIcon/",  "EquipIcon/",  "DreamItem/", "Skill/", "BuffIcon/",
                                              "BlessIcon/", "TalentIcon/", "Monster/",   "CA/CA_", "Doll/Doll_"};

bool IsPlainAlias(const Recipe& recipe) {
    return recipe.call.name == "sprite" && recipe.call.attributes.size() == 1 && recipe.call.children.empty();
}

TEST(ShippedArt, ReadsWithoutFaultAndGivesEveryThingAPictureOfItsOwn) {
    Sources sources;
    sources.ReadFolder(SHIPPED_ART);
    ASSERT_TRUE(sources.errors.empty()) << sources.errors.front().where << ": " << sources.errors.front().what();

    std::map<std::string, std::string> first_with_svg;
    std::set<std::string_view> families_seen;
    for (const Recipe& recipe : sources.recipes) {
        const auto family =
            std::ranges::find_if(kOneThingEach, [&](auto name) { return recipe.path.starts_with(name); });
        if (family == std::end(kOneThingEach) || IsPlainAlias(recipe)) continue;
        families_seen.insert(*family);
        const Picture picture = Compose(recipe, sources, SHIPPED_ICONS);
        const auto [first, is_new] = first_with_svg.emplace(picture.svg, recipe.path);
        EXPECT_TRUE(is_new) << recipe.path << " is drawn just as " << first->second;
    }
    EXPECT_EQ(families_seen.size(), std::size(kOneThingEach));
}

}  // namespace
