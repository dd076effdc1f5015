// Packages that wait at home: those of the table, which have an id, and those that a full bag left over.
#pragma once

#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/records/delivery_package.h"
#include "economy/goods.h"

struct PackageRow {
    std::string name;
    std::string sender_chinese;
    std::string sender_english;
    std::string message;
    std::vector<Reward> contents;
};

namespace PackageManager {

void Init();
const Catalogue<PackageRow>& dataDict();

/// "Null" for an unknown id.
std::string GetName(const std::string& id);
std::string GetFromName(const std::string& id);
std::string GetDescription(const std::string& id);

/// Fills the package from the table's row `id`: texts in the current language, and equipment rolled anew.
void GetPackage(DeliveryPackage& package, const std::string& id);
/// Does that for every package in the mail that has an id. The mail window starts with it.
void RefreshTablePackages();
void DeleteReceived();

}  // namespace PackageManager

namespace GameManager {

/// Moves a package's goods into the bag, all or nothing, and saves; they are also appended to `collected`. False
/// when they do not fit, for which every item counts as a new stack. A received package is never paid again.
bool ReceiveDeliveryPackage(DeliveryPackage& package, Goods* collected = nullptr);

}  // namespace GameManager
