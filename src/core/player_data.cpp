/*
 * Keeps the player's record as one shared Data object, which the other functions here read and
 * change in place through data(). Init must fill it before the rest is used, either from the save
 * or as a fresh start. Changes last only once SaveData is called, which most functions here leave
 * to the caller.
 */
#include "core/player_data.h"

#include <cstddef>
#include <utility>

#include "core/language.h"
#include "core/save/archive_manager.h"
#include "engine/base/state.h"

namespace DataManager {
namespace {

constexpr std::size_t kRunShopSlots = 5;
constexpr std::size_t kRefreshableShops = 2;

constexpr int kFirstAreaDream = 24;
constexpr int kDreamsPerArea = 2;
constexpr int kDreamsPerDifficulty = 36;

bool HoldsDoll(const std::vector<Ref<Doll>>& dolls, std::string_view id) {
    return FindIn(dolls, [id](const Doll& doll) { return doll.ID == id; }) != nullptr;
}

}  // namespace

bool Data::IsSound() const {
    // CurHero indexes and dereferences without a check, so it rests on this range and on heroList
    // having no gaps.
    const bool has_current_hero = heroIndex >= 0 && std::cmp_less(heroIndex, heroList.size());
    const bool no_gaps = AllPresent(heroList) && AllPresent(equipInventory) && AllPresent(ItemInventory) &&
                         AllPresent(SpItemInventory) && AllPresent(packageList) && AllPresent(dolls);
    // The team is checked for size alone, because an unfilled team slot is null.
    const bool sizes_fit = dollsTeam.size() == kDollTeamSize && Shop_mat.size() == kRunShopSlots &&
                           Shop_equip.size() == kRunShopSlots && Shop_RefreshTimes.size() == kRefreshableShops;
    return has_current_hero && no_gaps && sizes_fit && !unlockArea.empty();
}

Data& data() { return AppState<Data>(); }

void Init() {
    if (!ArchiveManager::Load(SaveFile::Player, data())) InitDreamArea();
}

void InitDreamArea() {
    // One entry opens one area at difficulty 0 and leaves the higher difficulties closed.
    data().unlockArea = {1};
    data().dreamDict.clear();
}

void SaveData() { ArchiveManager::Save(SaveFile::Player); }

HeroData& CurHero() { return *data().heroList[static_cast<std::size_t>(data().heroIndex)]; }

Dream& GetDream(std::string_view id) {
    Dream* dream = data().dreamDict.Find(id);
    return dream ? *dream : data().dreamDict.Append(id, Dream(id));
}

std::string GetNameOfArea(int area) { return Language::Get("Area_" + std::to_string(area)); }

std::array<std::string, 2> GetDreamIDsOfArea(int area, int hard) {
    // Area 3 at difficulty 1 gives 24 + 6 + 36 = 66, so Dungeon_66 and Dungeon_67. Beyond area 18
    // the ids would run into those of the next difficulty.
    const int first = kFirstAreaDream + kDreamsPerArea * area + kDreamsPerDifficulty * hard;
    return {"Dungeon_" + std::to_string(first), "Dungeon_" + std::to_string(first + 1)};
}

bool IfRecipeUnlocked(std::string_view id) {
    if (const bool* unlocked = data().unlockedRecipe.Find(id)) return *unlocked;
    // Append needs a new key, which the failed Find has just shown. Later calls find the entry and
    // do not save again.
    data().unlockedRecipe.Append(id, false);
    SaveData();
    return false;
}

bool CheakContainDoll(std::string_view id) { return HoldsDoll(data().dolls, id); }

bool If_have_doll(std::string_view id) { return CheakContainDoll(id) || HoldsDoll(data().dollsTeam, id); }

bool IfHaveHero(int hero_class) {
    return FindIn(data().heroList, [hero_class](const HeroData& hero) { return hero.HeroClass == hero_class; }) !=
           nullptr;
}

}  // namespace DataManager
