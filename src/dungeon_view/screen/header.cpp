/*
 * Writes the run's figures into the header at the top of the page, reading them afresh from the
 * game and run data on each call. Nothing here follows changes by itself, so callers must redraw
 * after sanity, coins or health change.
 */
#include "dungeon_view/screen/header.h"

#include "core/game_data.h"
#include "core/language.h"
#include "dungeon/dreams.h"
#include "dungeon/run.h"
#include "dungeon_view/dungeon_screen.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "shell/prices.h"

namespace {

// The hint to trade sanity for health needs this much of the one, and no more than this share of the other.
constexpr double kSanityToSpare = 10;
// With a maximum of 200 health, the hint shows at 80 or less, provided that sanity is at least 10.
constexpr double kLowHealthShare = 0.4;

}  // namespace

namespace ViewDungeon {

void ShowFloorInHeader() {
    const GameManager::Data& game = GameManager::data();
    FindOnPage("Header/name").SetTextKey(game.dreamID + "_0");
    // A maximum of 0 floors means there is no total to show, so a fixed text takes the place of
    // "3/10".
    const int floors = DungeonManager::GetMaxFloorOfDungeon();
    FindOnPage("Header/lvl")
        .SetText(floors == 0 ? Language::Get("info_24")
                             : Format("<color=#F99235>{0:N0}</color>/{1:N0}", game.dreamlvl, floors));
}

// This overwrites the same label as `ShowFloorInHeader`, so the later call wins.
void UpdateWaveNum(const std::string& count) {
    FindOnPage("Header/lvl").SetText(Language::Get("info_25") + count + Language::Get("info_26"));
}

void ShowSanityInHeader() {
    FindOnPage("Header/san/Num").SetText(ViewManager::Color_string(NumberText(DungeonManager::data().D_san)));
}

void RefreshHeader() {
    const DungeonManager::Data& run = DungeonManager::data();
    const Node header = FindOnPage("Header");
    ShowSanityInHeader();
    header.Find("Coins/Num").SetText(NumberText(run.D_coins));
    header.Find("san/Hint/hint")
        .SetActive(run.D_san >= kSanityToSpare && run.hero->HP <= kLowHealthShare * run.hero->H_maxHp);
}

}  // namespace ViewDungeon
