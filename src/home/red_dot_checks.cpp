/*
 * Decides which red dots are lit by comparing what the player holds with what the next step asks
 * for. Most checks write both states, so running one again also puts out a dot that no longer
 * applies; the hero's level and talent dots are only ever lit here. CheckHomeReddots runs the
 * checks for the page in turn and needs its nodes, but it leaves out Check_equip_reddot, which has
 * to be called separately.
 */
#include "home/red_dot_checks.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "companions/doll_growth.h"
#include "companions/orvulan.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "core/stored_time.h"
#include "core/time_text.h"
#include "economy/ads.h"
#include "engine/base/format.h"
#include "heroes/equip_slots.h"
#include "heroes/power_index.h"
#include "heroes/upgrade_checks.h"
#include "home/home_page.h"
#include "home/room.h"
#include "items/forge.h"
#include "items/inventory.h"
#include "shell/screens.h"

namespace ViewHome {
namespace {

constexpr int kLastAnnouncedHero = 3;
constexpr int kTalentCatLevel = 2;

// An item without a stack counts as not held, even for a count of 0.
bool Holds(const std::string& id, double count) {
    const Ref<Item> stack = DataManager::GetItem(id);
    return stack && stack->num >= count;
}

bool CanWake(const Doll& doll) { return DollManager::HeldClips(doll.ID) >= DollManager::SummonCost(doll.ID); }

// An empty slot is bettered by any piece; a worn one only by greater power, so a tie does not
// count.
bool Betters(const Ref<Equipment>& piece, int slot) {
    const Ref<Equipment>& worn = DataManager::CurHero().equipOnBody[slot];
    return !worn || DataManager::Get_equip_power(piece) > DataManager::Get_equip_power(worn);
}

/// These two are put out by the windows that act on them.
void LightHeroReddots() {
    if (GameManager::Can_lvl_up_hero()) RedDotManager::UpdateRedDot("status_lvlup", true);
    if (DataManager::CurHero().TalentPoint > 0 && OrvulanManager::data().Level >= kTalentCatLevel)
        RedDotManager::UpdateRedDot("status_talent", true);
}

bool MarketGiftWaits() {
    if (!IsDaytime()) return false;
    // A stored time that cannot be parsed is replaced by the present one before the gift is asked
    // about. At night the function has already returned, so nothing is written then.
    if (!ParseDateTime(DataManager::Zr_GetValue_InOtherKeyValueSavePairs(PrefKey::MarketFreeItem, "")))
        DataManager::StoreTime(PrefKey::MarketFreeItem, Clock::Now());
    return GameManager::MarketGiftIsReady();
}

}  // namespace

void Cat_check_reddot() {
    bool any_food = false;
    for (int food = 0; food < OrvulanManager::kFoodKinds; ++food) {
        const bool held = Holds(Format("CatFood_{0}", food), 1);
        RedDotManager::UpdateRedDot(Format("Cat_Feed_Food{0}", food), held);
        any_food |= held;
    }
    // The dots are updated on any screen, but the hint is a node of the home page and can be
    // reached only while that is loaded.
    if (ViewManager::IsHomeLoaded()) HomeRoot().Find("CatView/hint").SetText(any_food ? Language::Get("info_176") : "");
}

void CheckDollReddot() {
    RedDotManager::UpdateRedDot("Home_Doll", std::ranges::any_of(DollManager::SleepingDolls(), CanWake));
}

void CheckHeroClipReddot() {
    // Covers classes 1 to 3; class 0 is left out. A hero already owned gets no dot, however many
    // clips are held.
    for (int hero_class = 1; hero_class <= kLastAnnouncedHero; ++hero_class) {
        const bool affordable = Holds(Format("MemoryClip_{0}", hero_class), GameManager::HeroUnlockClips(hero_class));
        RedDotManager::UpdateRedDot(Format("heros_{0}", hero_class),
                                    affordable && !DataManager::IfHaveHero(hero_class));
    }
}

// The result may repeat a slot: two better pieces for slot 3 give 3 twice. A piece of position 0
// that beats what is worn in both hands adds 0 and then kOffHandSlot, provided that slot is open.
std::vector<int> Check_equip_reddot() {
    std::vector<int> bettered;
    for (const Ref<Equipment>& piece : DataManager::data().equipInventory) {
        if (Betters(piece, piece->E_pos)) bettered.push_back(piece->E_pos);
        const bool fits_second_hand = piece->E_pos == 0 && IsSlotOpen(kOffHandSlot);
        if (fits_second_hand && Betters(piece, kOffHandSlot)) bettered.push_back(kOffHandSlot);
    }
    for (int slot = 0; slot < int(kEquipSlots); ++slot) {
        const Ref<Equipment>& worn = DataManager::CurHero().equipOnBody[slot];
        // `worn` is tested first because an empty slot holds null and both calls dereference it.
        const bool can_grow = worn && (GameManager::Can_lvl_up_equip(*worn) || GameManager::Can_star_up_equip(*worn));
        RedDotManager::UpdateRedDot(Format("status_equip{0}", slot),
                                    can_grow || std::ranges::count(bettered, slot) > 0);
    }
    return bettered;
}

void CheckHomeReddots() {
    Cat_check_reddot();
    CheckDollReddot();
    CheckHeroClipReddot();
    LightHeroReddots();
    if (OrvulanManager::data().Level >= Forge::kCatLevel) Update_forge_reddot();
    HomeRoot().Find("bg/HomeBtn-Far/WindowLook/reddot").SetActive(MarketGiftWaits());
}

}  // namespace ViewHome
