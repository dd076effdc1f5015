/*
 * Trades clips for essence and essence for clips, at rates set by item class. The count functions
 * turn a slider's percentage into whole clips, the essence functions price them, and `Dissolve`
 * and `Forge` carry out the trade. Both check the holdings first and save last, so a refused trade
 * changes nothing.
 */
#include "companions/clip_exchange.h"

#include <cmath>
#include <string>

#include "core/player_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "items/inventory.h"

namespace ClipExchange {
namespace {

constexpr int kTopStar = 5;
constexpr int kHeroClipWorth = 2;

double Held(const std::string& id) {
    const Ref<Item> stack = DataManager::GetItem(id);
    return stack ? stack->num : 0;
}

// Rounds down to whole clips: 50 percent of 7 is 3.
double ShareOf(double whole, float percent) { return std::floor(whole * (percent / 100)); }

}  // namespace

double EssenceHeld() { return Held(kEssenceId); }

std::vector<Ref<Item>> SurplusClips() {
    std::vector<Ref<Item>> stacks;
    // Clips that aren't held are passed over, so the list has no null entries.
    const auto offer = [&stacks](const std::string& id) {
        if (const Ref<Item> stack = DataManager::GetItem(id)) stacks.push_back(stack);
    };
    const DataManager::Data& player = DataManager::data();
    for (const Ref<HeroData>& hero : player.heroList)
        if (hero->Star >= kTopStar) offer(Format("MemoryClip_{0}", hero->HeroClass));
    // Either list of dolls may have empty places, hence the null test below.
    for (const auto* dolls : {&player.dolls, &player.dollsTeam})
        for (const Ref<Doll>& doll : *dolls)
            if (doll && doll->star >= kTopStar) offer("Clip_" + doll->ID);
    return stacks;
}

double CountToDissolve(const Item& clip, float percent) { return ShareOf(Held(clip.id), percent); }

double EssenceFrom(const Item& clips) {
    // Three hero clips of class 4 give 3 * 4 * 2 = 24 essence; doll clips of the same class give
    // 12.
    return clips.num * clips.I_class * (Contains(clips.id, "Memory") ? kHeroClipWorth : 1);
}

bool Dissolve(const Item& clips) {
    if (clips.num < 1 || !DataManager::CheckIfItemEnough(clips)) return false;
    DataManager::AddItem(ItemOf(kEssenceId, EssenceFrom(clips)));
    DataManager::RemoveItem(clips);
    DataManager::SaveData();
    return true;
}

// The essence is first turned into whole affordable clips, then the share is taken. With a price
// of 4, 30 essence pays for 7, and half of that is 3.
double CountToForge(float percent) { return ShareOf(std::floor(EssenceHeld() / EssenceToForge(1)), percent); }

double EssenceToForge(double count) { return count * ItemOf(kForgedClipId, 1).I_class; }

Ref<Item> Forge(double count) {
    // The same price item is used for the check and the removal, so the two can't differ.
    const Item price = ItemOf(kEssenceId, EssenceToForge(count));
    if (count < 1 || !DataManager::CheckIfItemEnough(price)) return nullptr;
    const Ref<Item> clips = MakeItem(kForgedClipId, count);
    DataManager::RemoveItem(price);
    DataManager::ClaimListOfThings({clips}, {});
    DataManager::SaveData();
    return clips;
}

}  // namespace ClipExchange
