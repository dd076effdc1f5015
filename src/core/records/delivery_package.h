#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"
#include "core/records/record.h"
#include "engine/base/clock.h"

// A package in the mail. One with an id takes its contents from the package table.
struct DeliveryPackage {
    std::string ID;
    std::string name = "default";
    std::string from = "default";
    DateTime time = Clock::Now();
    bool recieved = false;
    std::string msg = "default";
    std::vector<Ref<Item>> items;
    std::vector<Ref<Equipment>> equips;

    SAVED_FIELDS(ID, name, from, time, recieved, msg, items, equips);

    DeliveryPackage() = default;
    explicit DeliveryPackage(std::string_view id) : ID(id) {}

    bool IsEmpty() const { return items.empty() && equips.empty(); }
    bool IsSound() const { return AllPresent(items) && AllPresent(equips); }
};
