/*
 * Sorts the bench and lists of doll clips by the rarity in the doll catalogue, taking a clip's
 * doll from its id so that both share one key.
 */
#include "companions/doll_order.h"

#include <algorithm>
#include <functional>
#include <string>

#include "companions/dolls.h"
#include "core/player_data.h"
#include "engine/base/strings.h"

// An id of fewer than three parts names no doll and gives an empty string.
std::string DollOfClip(const Item& clip) {
    const std::vector<std::string> words = Split(clip.id, "_");
    return words.size() < 3 ? "" : words[1] + "_" + words[2];
}

namespace DataManager {

void SortDolls() {
    std::ranges::stable_sort(data().dolls, std::greater{},
                             [](const Ref<Doll>& doll) { return DollManager::Get_rare(doll->ID); });
}

void SortDolls(std::vector<Ref<Item>>& clips) {
    std::ranges::stable_sort(clips, std::greater{},
                             [](const Ref<Item>& clip) { return DollManager::Get_rare(DollOfClip(*clip)); });
}

}  // namespace DataManager
