/*
 * Turns table rows into packages in the player's list and moves their goods into the bag.
 * GetPackage writes texts and rolled goods into an existing package, and RefreshTablePackages
 * repeats that over the whole list. ReceiveDeliveryPackage only marks a package as received; it
 * stays in the list until DeleteReceived drops it.
 */
#include "economy/mail.h"

#include "core/game_data.h"
#include "core/language.h"
#include "core/player_data.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "items/inventory.h"

namespace {

// Column numbers of the sheet, counted from 0; column 5 is not read.
enum class Col { Name, SenderChinese, Message, Equipment, Items, SenderEnglish = 6 };

PackageRow ReadPackage(const Row& row) {
    PackageRow package{
        .name = row.Text(Col::Name),
        .sender_chinese = row.Text(Col::SenderChinese),
        .sender_english = row.Text(Col::SenderEnglish),
        .message = row.Text(Col::Message),
        .contents = ReadItemRewards(row, Col::Items, '#'),
    };
    // Pieces are parted by ';' and whatever follows a '#' is dropped: "A#3;B" gives one A and one
    // B.
    for (const std::string& entry : SplitNonEmpty(row.Text(Col::Equipment), ";")) {
        package.contents.push_back({Reward::Kind::Equip, CutAt(entry, '#').before, 1});
    }
    return package;
}

bool FitsInBag(const DeliveryPackage& package) {
    const DataManager::Data& player = DataManager::data();
    // Items and equipment have separate limits and both must hold. With 48 of 50 item places
    // taken, two items fit and three do not.
    return std::ssize(player.ItemInventory) + std::ssize(package.items) <= player.itemStorage &&
           std::ssize(player.equipInventory) + std::ssize(package.equips) <= player.equipStorage;
}

template <class List>
void Append(List& list, const List& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

namespace PackageManager {

void Init() { AppState<Catalogue<PackageRow>>() = {"CSV/DeliveryPackage", ReadPackage}; }

const Catalogue<PackageRow>& dataDict() { return AppState<Catalogue<PackageRow>>(); }

std::string GetName(const std::string& id) {
    const PackageRow* row = dataDict().Find(id);
    return row ? RowText(row->name, id + "_0") : "Null";
}

std::string GetFromName(const std::string& id) {
    const PackageRow* row = dataDict().Find(id);
    if (!row) return "Null";
    return Language::IsEnglish() ? row->sender_english : row->sender_chinese;
}

std::string GetDescription(const std::string& id) {
    const PackageRow* row = dataDict().Find(id);
    return row ? RowText(row->message, id + "_1") : "Null";
}

void GetPackage(DeliveryPackage& package, const std::string& id) {
    package.name = GetName(id);
    package.from = GetFromName(id);
    package.msg = GetDescription(id);
    // The rolled lists replace the old ones, so filling a package again does not double its
    // contents.
    Goods goods = RollGoods(dataDict()[id].contents);
    package.items = std::move(goods.items);
    package.equips = std::move(goods.equips);
}

void RefreshTablePackages() {
    for (const Ref<DeliveryPackage>& package : DataManager::data().packageList) {
        // A package without an id has no row to be rebuilt from, so its goods must stay as they
        // are. The received mark is not touched here.
        if (!package->ID.empty()) GetPackage(*package, package->ID);
    }
}

void DeleteReceived() {
    std::erase_if(DataManager::data().packageList,
                  [](const Ref<DeliveryPackage>& package) { return package->recieved; });
}

}  // namespace PackageManager

bool GameManager::ReceiveDeliveryPackage(DeliveryPackage& package, Goods* collected) {
    // This counts as success, but nothing is appended to `collected`.
    if (package.recieved) return true;
    // Tested before the first change, so a refusal leaves both bag and package as they were.
    if (!FitsInBag(package)) return false;

    for (const Ref<Item>& item : package.items) DataManager::AddItem(*item);
    Append(DataManager::data().equipInventory, package.equips);
    if (collected) {
        Append(collected->items, package.items);
        Append(collected->equips, package.equips);
    }
    package.recieved = true;
    // The mark must be set before saving, so that the goods and the mark that they were paid are
    // saved together.
    SaveGame();
    return true;
}
