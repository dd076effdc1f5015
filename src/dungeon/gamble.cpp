/*
 * Decides dice duels and tells them as dialogues. The dice are thrown before the conversation
 * starts, so the lines only announce the result, and what follows runs as the conversation's
 * closing callback. DuelForAnotherTry hands the result to its caller, while the throws for life
 * lead to Gamble_win, to the offer of a second throw, or to GameOver.
 */
#include "dungeon/gamble.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "battle/scheduler.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/blessings.h"
#include "dungeon/entering.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "items/inventory.h"

namespace GameManager {
namespace {

constexpr int kDieFaces = 6;
constexpr double kRevivedShare = 0.5;

// The upper bound is excluded, hence the 1 added to reach a six.
int ThrowDie() { return Random::Range(1, kDieFaces + 1); }

using Lines = std::vector<std::string>;

Lines AnnounceDice(DiceThrow dice, const char* won_key, const char* lost_key) {
    return {Format(Language::Get("gambling_8"), dice.house), Format(Language::Get("gambling_9"), dice.player),
            Language::Get(dice.Won() ? won_key : lost_key)};
}

Lines AnnounceThrowForLife(DiceThrow dice) { return AnnounceDice(dice, "gambling_11", "gambling_10"); }

Lines WithOpening(Lines lines) {
    lines.insert(lines.begin(), {Language::Get("gambling_6"), Language::Get("gambling_7")});
    return lines;
}

}  // namespace

DiceThrow ThrowDice() { return {.house = ThrowDie(), .player = ThrowDie()}; }

DiceThrow ThrowOwnDie() {
    DungeonManager::RemoveItem(ItemOf(kDieItem, 1));
    DiceThrow dice = ThrowDice();
    const Ref<Bless> loaded_die = DungeonManager::data().hero->GetBless("Bless_Dice6");
    if (loaded_die && loaded_die->num == 0) {
        // The blessing is spent even if the throw was a six anyway, and it does not ensure a win:
        // a six from the house still ties, which loses.
        loaded_die->num = 1;
        dice.player = kDieFaces;
    }
    return dice;
}

bool DuelForAnotherTry(std::function<void(bool won)> on_end) {
    DungeonManager::Data& run = DungeonManager::data();
    // Both payments are checked before either is taken. With a cost of 5, a sanity of 5 is
    // refused.
    if (!DungeonManager::IfHaveItem(kDieItem) || run.D_san <= kDuelSanityCost) {
        ViewManager::PopUpMessage(Language::Get("no_mat"));
        return false;
    }
    run.D_san -= kDuelSanityCost;
    const DiceThrow dice = ThrowOwnDie();
    Port<DungeonPageView>().RefreshDungeonStatus();
    ConversationManager::StartConversation(WithOpening(AnnounceDice(dice, "gambling_13", "gambling_12")),
                                           [on_end = std::move(on_end), dice] { on_end(dice.Won()); });
    return true;
}

void GamblePlay() {
    const DiceThrow dice = ThrowOwnDie();
    // Set for a lost throw as well as a won one.
    data().numOfDunExchange = kSanityExchanges;
    const Action offer_second_throw = [] { Port<DungeonPageView>().Gamble_again(); };
    ConversationManager::StartConversation(WithOpening(AnnounceThrowForLife(dice)),
                                           dice.Won() ? Action(Gamble_win) : offer_second_throw);
}

void PlaySecondThrow(DiceThrow dice) {
    const Action lose_run = [] { GameOver(false); };
    ConversationManager::StartConversation(AnnounceThrowForLife(dice), dice.Won() ? Action(Gamble_win) : lose_run);
}

void Gamble_win() {
    DungeonManager::Data& run = DungeonManager::data();
    HeroInDungeon& hero = *run.hero;
    battle().fighting = true;
    battle().heroesInBattle.front() = run.hero;
    // The maximum itself is halved and then filled: 300 becomes 150 of 150, and another revival
    // would make it 75.
    hero.HP = hero.H_maxHp *= kRevivedShare;
    hero.MP = hero.H_maxMp *= kRevivedShare;

    const auto debt = New<Bless>("Bless_DeathDebt", BlessManager::kLasting);
    // One shared object goes into both lists, so a change through either is seen in the other.
    hero.BlessList.push_back(debt);
    run.D_BlessList.push_back(debt);
    Port<DungeonPageView>().RefreshDungeonStatus();
    StartOneRoundBattle();
}

}  // namespace GameManager
