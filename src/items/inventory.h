#pragma once

#include <string_view>
#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"
#include "core/records/record.h"

// A stack whose type and rarity come from the item table.
Item ItemOf(std::string_view id, double count);
Ref<Item> MakeItem(std::string_view id, double count);

// What the player holds at home. Gaining never saves; removing and spending save the player record.
namespace DataManager {

// The stored stack itself, or null.
Ref<Item> GetItem(std::string_view id);
// Merges a copy into the bag, whatever its capacity. Soul experience goes to the current hero instead.
void AddItem(const Item& item);
// Does not check that enough is held.
void RemoveItem(const Item& item);
bool CheckIfItemEnough(const Item& item);
bool IfHaveItem(std::string_view id);
// Whether strictly more than `count` are held, or any piece of equipment with this id.
bool CheakContainItem(std::string_view id, int count);

// Amounts are rounded down first.
double GetCoinNum();
void AddCoin(double amount);
bool SpendCoin(double amount);
double GetGemNum();
void AddGem(double amount);
bool SpendGem(double amount);

// Puts rewards into the bag and mails what does not fit. True when everything fitted.
bool ClaimListOfThings(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips);

bool IfHaveNewEquip();
bool IfHaveNewItem();
bool IfHaveNewSpItem();

}  // namespace DataManager
