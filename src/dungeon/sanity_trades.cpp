/*
 * Trades health, gems and watched videos against the run's sanity. Each trade checks its daily or
 * per-run counter first and takes payment second, so a refusal leaves both untouched. Only then
 * does it credit the gain, lower the counter and refresh the page.
 */
#include "dungeon/sanity_trades.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/movement.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "economy/ads.h"
#include "engine/base/format.h"
#include "engine/base/state.h"
#include "items/inventory.h"

namespace GameManager {
namespace {

void Toast(const char* key) { ViewManager::PopUpMessage(Language::Get(key)); }

bool HasExchangeLeft() {
    if (data().numOfDunExchange > 0) return true;
    Toast("info_105");
    return false;
}

bool PayGems(int gems) {
    if (DataManager::SpendGem(gems)) return true;
    Toast("no_gem");
    return false;
}

void Refill(int sanity) {
    DungeonManager::data().D_san += sanity;
    ViewManager::PopUpMessage(Format(Language::Get("info_221"), sanity));
}

}  // namespace

void Exchange_san_hp(int fromSan, int toHp) {
    if (!HasExchangeLeft() || !DungeonManager::SpendSan(fromSan)) return;
    HeroInDungeon& hero = *DungeonManager::data().hero;
    // `toHp` is a percentage of the maximum: 20 with a maximum of 212 heals floor(42.4) = 42, and
    // a hero at 180 stops at 212.
    const float share = static_cast<float>(toHp) / 100;
    hero.HP = std::min(hero.HP + std::floor(hero.H_maxHp * share), hero.H_maxHp);
    --data().numOfDunExchange;
    Port<DungeonPageView>().RefreshDungeonStatus();
    Toast("info_106");
}

void Exchange_gem_san(int fromDia, int toSan) {
    if (!HasExchangeLeft() || !PayGems(fromDia)) return;
    DungeonManager::data().D_san += toSan;
    --data().numOfDunExchange;
    Port<DungeonPageView>().RefreshDungeonRoom();
    Toast("info_107");
}

void OfferSanityVideo(Action on_refilled) {
    if (data().EneryNumOfFreeAd <= 0) return Toast("info_243");
    // The video is counted inside the reward's action, so declining the question costs nothing.
    // The caller's action runs after the sanity has been added and before the room is redrawn.
    const Action refill = [on_refilled = std::move(on_refilled)] {
        --data().EneryNumOfFreeAd;
        Refill(kSanityForVideo);
        Run(on_refilled);
        Port<DungeonPageView>().RefreshDungeonRoom();
    };
    ViewManager::PopUpYesOrNo(Language::Get("info_218"), [refill] { ShowRewardAd(refill); });
}

bool CanBuySanityRescue() { return data().EneryNumOfDiamond > 0; }

bool BuySanityRescue() {
    if (!CanBuySanityRescue() || !PayGems(kSanityRescue.pays)) return false;
    --data().EneryNumOfDiamond;
    Refill(kSanityRescue.gets);
    // The hero may walk again only if the purchase lifted sanity above zero.
    if (DungeonManager::data().D_san > 0) canMove() = true;
    Port<DungeonPageView>().RefreshDungeonBackground();
    Port<DungeonPageView>().RefreshDungeonRoom();
    return true;
}

}  // namespace GameManager
