#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/delivery_package.h"
#include "core/records/dictionary.h"
#include "core/records/doll.h"
#include "core/records/dream.h"
#include "core/records/equipment.h"
#include "core/records/hero_data.h"
#include "core/records/item.h"
#include "core/records/record.h"

namespace DataManager {

// Everything the player owns.
struct Data {
    float AdjustFrameValue = 0;
    int LanguageChoose = 0;  // 0 Chinese, 1 English; applied only by the language switch
    int energy = 21;
    int maxEnergy = 21;
    int inDungeon = 0;  // 1 while a run is open
    int heroIndex = 0;
    std::vector<Ref<HeroData>> heroList = {New<HeroData>()};
    std::vector<Ref<Equipment>> equipInventory;  // without the worn pieces
    std::vector<Ref<Item>> ItemInventory;
    std::vector<Ref<Item>> SpItemInventory;  // Special items, coins and gems among them
    int equipStorage = 60;
    int itemStorage = 60;
    int dunBagStorage = 15;
    int equip_sort = 1;
    std::vector<int> Shop_mat = {10, 10, 10, 10, 10};  // stock of the shop room inside a run
    std::vector<int> Shop_equip = {10, 10, 10, 10, 10};
    std::vector<int> Shop_RefreshTimes = {0, 0};  // today's paid refreshes: black market, material shop
    std::vector<Ref<DeliveryPackage>> packageList;
    Dictionary<Dream> dreamDict;
    std::vector<int> unlockArea;  // opened areas, by difficulty
    std::string AreaUnlockMsg;
    std::string otherKeyValueSavePairs;  // see core/key_value_store.h
    Dictionary<bool> unlockedRecipe;
    std::vector<Ref<Doll>> dolls;  // without those in the team
    std::vector<Ref<Doll>> dollsTeam = std::vector<Ref<Doll>>(kDollTeamSize);
    int doll_slot_unlock = 0;
    std::array<int, 3> Setting = {1, 1, 1};                     // Music, Sound, Shake
    std::array<double, 5> att_per = {0.2, 0.2, 0.2, 0.2, 0.2};  // shares of automatic level-up points

    SAVED_FIELDS(AdjustFrameValue, LanguageChoose, energy, maxEnergy, inDungeon, heroIndex, heroList, equipInventory,
                 ItemInventory, SpItemInventory, equipStorage, itemStorage, dunBagStorage, equip_sort, Shop_mat,
                 Shop_equip, Shop_RefreshTimes, packageList, dreamDict, unlockArea, AreaUnlockMsg,
                 otherKeyValueSavePairs, unlockedRecipe, dolls, dollsTeam, doll_slot_unlock, Setting, att_per);

    bool IsSound() const;
};

Data& data();

// Loads the record, or starts a fresh one.
void Init();
// Back to the first area, with no dream played.
void InitDreamArea();
// Saves this record alone, at the end of the frame.
void SaveData();

HeroData& CurHero();

// Created on first use.
Dream& GetDream(std::string_view id);
// The number of areas open at a difficulty; 0 at one that is still closed.
inline int OpenAreas(int hard) {
    return hard >= 0 && hard < std::ssize(data().unlockArea) ? data().unlockArea[hard] : 0;
}
std::string GetNameOfArea(int area);
std::array<std::string, 2> GetDreamIDsOfArea(int area, int hard);

// Notes a recipe not seen before as locked, and saves.
bool IfRecipeUnlocked(std::string_view id);

// Looks only outside the team.
bool CheakContainDoll(std::string_view id);
bool If_have_doll(std::string_view id);
bool IfHaveHero(int hero_class);

}  // namespace DataManager
