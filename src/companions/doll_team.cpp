/*
 * Moves dolls between the bench and the team, and sells team slots. The team has a fixed place for
 * each slot, null when empty, while the bench is a sorted list. ChooseForSlot lets MoveFor name
 * the move: a swap stays inside the team, and the others go through Seat, which keeps a doll from
 * being in both places.
 */
#include "companions/doll_team.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "companions/doll_order.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "heroes/power_index.h"
#include "items/inventory.h"

namespace DollManager {
namespace {

constexpr std::array<int, kDollTeamSize> kSlotPrices = {0, 0, 300, 500, 1300, 2500};

std::vector<Ref<Doll>>& Team() { return DataManager::data().dollsTeam; }

/// Sends the slot's doll, if any, to the bench, and gives the slot to `newcomer`, who may be nobody.
void Seat(const Ref<Doll>& newcomer, int slot) {
    std::vector<Ref<Doll>>& bench = DataManager::data().dolls;
    if (Ref<Doll> leaver = std::exchange(Team().at(slot), newcomer)) bench.push_back(std::move(leaver));
    // The newcomer leaves the bench as it takes the slot. When it is null, no doll matches and
    // none is lost.
    std::erase(bench, newcomer);
    DataManager::SortDolls();
}

}  // namespace

bool IsSlotOpen(int slot) { return slot < DataManager::data().doll_slot_unlock; }

bool IsSlotForSale(int slot) {
    // The number of open slots is also the index of the lowest closed one: with 3 open, slot 3 is
    // for sale.
    return slot >= kFirstSlotForSale && slot < kDollTeamSize && slot == DataManager::data().doll_slot_unlock;
}

int SlotPrice(int slot) { return kSlotPrices.at(slot); }

bool BuySlot(int slot) {
    if (!IsSlotForSale(slot)) return false;
    if (!DataManager::SpendGem(SlotPrice(slot))) {
        ViewManager::PopUpMessage(Language::Get("no_gem"));
        return false;
    }
    ++DataManager::data().doll_slot_unlock;
    DataManager::SaveData();
    ViewManager::PopUpMessage(Language::Get("info_208"));
    return true;
}

TeamMove MoveFor(const Ref<Doll>& doll, int slot) {
    // Must be tested first, because the search below would find the doll in this slot too.
    if (Team().at(slot) == doll) return TeamMove::TakeOff;
    if (std::ranges::find(Team(), doll) != Team().end()) return TeamMove::Swap;
    return Team().at(slot) ? TeamMove::Replace : TeamMove::PutOn;
}

// Takes its own reference to the doll, since the caller's may lie in the very list that the move
// changes.
void ChooseForSlot(Ref<Doll> doll, int slot) {
    const double power_before = DataManager::Get_team_power();
    const TeamMove move = MoveFor(doll, slot);
    if (move == TeamMove::Swap) {
        std::swap(*std::ranges::find(Team(), doll), Team().at(slot));
    } else {
        Seat(move == TeamMove::TakeOff ? nullptr : doll, slot);
    }
    DataManager::SaveData();
    GameManager::Update_teampower_change(power_before);
}

}  // namespace DollManager
