#include "support/play/story_bot.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "companions/clip_draws.h"
#include "companions/doll_gifts.h"
#include "companions/doll_growth.h"
#include "companions/doll_team.h"
#include "companions/dolls.h"
#include "companions/orvulan.h"
#include "core/energy.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "dungeon/dream_economy.h"
#include "dungeon/dreams.h"
#include "dungeon/preparation/dream_choice.h"
#include "economy/shop_stock.h"
#include "economy/shopping.h"
#include "engine/base/clock.h"
#include "heroes/equip_catalogue.h"
#include "heroes/equip_growth.h"
#include "heroes/equip_slots.h"
#include "heroes/hero_growth.h"
#include "heroes/power_index.h"
#include "heroes/talent_learning.h"
#include "heroes/upgrade_checks.h"
#include "heroes/wearing.h"
#include "home/door.h"
#include "items/forge.h"
#include "items/inventory.h"
#include "items/item_use.h"
#include "items/recipe_book.h"
#include "items/smith_levels.h"
#include "items/smithing.h"
#include "missions/mission_catalogue.h"
#include "missions/mission_progress.h"
#include "missions/story.h"
#include "shell/screens.h"
#include "support/play/node_paths.h"
#include "support/play/run_bot.h"
#include "support/play/tutorial_bot.h"

namespace {

using DungeonManager::kMapDreams;
using Goal = MissionGoal;

constexpr int kMostPauses = 400;
constexpr int kMostHandIns = 8;
/// Past this, a dream is no longer a challenge but a wall.
constexpr int kLongestDreamDays = 3;
constexpr int kHardDifficulty = 1;

constexpr char kMissionStrip[] = "HomePage/BotLine/mission/icon";

/// What closes whatever the home shows after a chore, a hand-in or a run, in the order tried.
constexpr const char* kAnswers[] = {
    "DialogWindow/ChoosePanel/1", "DialogWindow",        "ClaimItemPanel/OkBtn",          "PopUpWindow/Info/OKBtn",
    "PopUpWindow/Info/YesBtn",    "MissionWindow/OkBtn", "TempHomePage/BotLine/Continue",
};
constexpr std::string_view kWaysOut[] = {"BackBtn", "closeBtn", "cancelBtn"};

/// The goals that only a run through the mission's own dream can meet.
constexpr Goal kGoalsInTheirDream[] = {Goal::Kill_Monster,      Goal::Kill_MonsterSP, Goal::Clear_Dungeon,
                                       Goal::Monster_Item,      Goal::Boss_Item,      Goal::Have_Item,
                                       Goal::Reach_DungeonFloor};

/// Coins kept back from the dolls and the equipment for the hero's next levels.
constexpr double kCoinReserveShare = 0.3;
/// Pieces of a worn one's kind kept in the bag for its stars, at most.
constexpr int kMostPiecesKeptForStars = 9;
/// Pieces made for the smith's experience between two runs, at most.
constexpr int kMostCraftsAtOnce = 40;

bool IsCleared(int number) { return DataManager::GetDream(DungeonManager::DreamId(number)).firstPass; }

int ClearedDreams() {
    int cleared = 0;
    while (cleared < kMapDreams && IsCleared(cleared)) ++cleared;
    return cleared;
}

double Coins() { return DataManager::GetCoinNum(); }

class StoryBot {
public:
    explicit StoryBot(Driver& driver) : driver_(driver), start_(Clock::Now()), dream_started_(start_) {}

    void Play(int dreams) {
        if (GameManager::data().toturIndex != "null") {
            PlayTutorial(driver_, "null");
            PlayRun(driver_);
        } else {
            noted_ = ClearedDreams();
            // A game saved during a run goes on with it.
            if (DataManager::data().inDungeon != 0) {
                Answer();
                PlayRun(driver_);
            }
        }
        Note();
        while (!IsDone(dreams)) {
            Settle();
            DoChores();
            HandInMissions();
            if (IsDone(dreams)) break;
            const int dream = ChooseDream();
            if ((Clock::Now() - dream_started_).TotalDays() > kLongestDreamDays) {
                throw StepFailure(fmt::format("dream {} still stands after {} days and {} attempts, at power {:.0f}",
                                              ClearedDreams() + 1, kLongestDreamDays, attempts_[ClearedDreams()],
                                              DataManager::Get_team_power()));
            }
            ComeBackWithEnergy(dream);
            Settle();
            ++attempts_[dream];
            PlayRun(driver_, dream);
            Note();
        }
        if (dreams >= kMapDreams) OpenTheDoor();
        fmt::print("the story {} on day {}, after {} runs\n", GameManager::IsStoryOver() ? "is over" : "goes on", Day(),
                   runs_);
    }

private:
    bool IsDone(int dreams) const {
        if (ClearedDreams() < dreams) return false;
        if (dreams < kMapDreams) return true;
        return GameManager::IsStoryOver() && DataManager::OpenAreas(kHardDifficulty) > 0;
    }

    int Day() const { return static_cast<int>((Clock::Now() - start_).TotalDays()) + 1; }

    /// Prints the dreams that the last run cleared.
    void Note() {
        ++runs_;
        for (int cleared = ClearedDreams(); noted_ < cleared; ++noted_) {
            fmt::print("dream {:2}  day {:3}  sitting {:3}  attempts {:3}  power {:8.0f}  {}\n", noted_ + 1, Day(),
                       sittings_, std::max(attempts_[noted_], 1), DataManager::Get_team_power(), Growth());
            dream_started_ = Clock::Now();
        }
        std::fflush(stdout);
    }

    /// The hero's level and star, the cat's and the smith's levels, the dolls' levels, the worn pieces' levels and
    /// stars, the coins, the gems and the mission.
    static std::string Growth() {
        const HeroData& hero = DataManager::CurHero();
        std::string dolls;
        for (const Ref<Doll>& doll : DataManager::data().dollsTeam) {
            if (doll) dolls += fmt::format("{}{:.0f}", dolls.empty() ? "" : "/", doll->lvl);
        }
        std::string pieces;
        for (const Ref<Equipment>& piece : hero.equipOnBody) {
            if (piece) pieces += fmt::format("{}{}*{}", pieces.empty() ? "" : "/", piece->E_level, piece->E_Star);
        }
        return fmt::format("hero {}*{}  cat {:.0f}  smith {}  dolls {}  pieces {}  coins {:.0f}  gems {:.0f}  {}",
                           hero.Level, hero.Star, OrvulanManager::data().Level,
                           Smithing::ProgressOf(Workshop::Equipment).level, dolls.empty() ? "-" : dolls,
                           pieces.empty() ? "-" : pieces, Coins(), DataManager::GetGemNum(),
                           GameManager::IsStoryOver() ? "story over" : GameManager::StoryMissionId());
    }

    /// The mission's own dream while its goal needs it, else the first dream not yet cleared.
    int ChooseDream() const {
        const MissionRow& mission = MissionManager::Current();
        const int frontier = std::min(ClearedDreams(), kMapDreams - 1);
        if (!GameManager::HasMission() || std::ranges::count(kGoalsInTheirDream, mission.goal) == 0) return frontier;
        for (int number = 0; number <= frontier; ++number) {
            if (DungeonManager::DreamId(number) == mission.location) return number;
        }
        return frontier;
    }

    /// Quits and comes back once there is energy enough for a run through the dream, rather than settle for a
    /// cheaper one.
    void ComeBackWithEnergy(int dream) {
        const int short_by =
            DataManager::EnterDungeonEnergyCost(DungeonManager::DreamId(dream)) - DataManager::data().energy;
        if (short_by <= 0) return;
        ++sittings_;
        driver_.Restart(short_by * GameManager::kMinutesPerEnergy * 60.0 + 1);
    }

    /// Answers what the home shows until its bed can be tapped.
    void Settle() {
        for (int pauses = 0; !IsHomeIdle(); ++pauses) {
            if (pauses == kMostPauses) throw StepFailure("the home page never came back" + Trail());
            if (!Answer()) BackOut();
            driver_.Wait(kBotPause);
        }
    }

    static bool IsHomeIdle() {
        return ViewManager::IsHomeLoaded() && DataManager::data().inDungeon == 0 &&
               Driver::TapPoint(FindForScript(kBed)).has_value();
    }

    bool Answer() {
        if (Driver::TapPoint(FindForScript("StartPage/startButton"))) {
            if (!FindForScript("StartPage/policy/check").IsVisible()) Tap("StartPage/policy/checkButton");
            return Tap("StartPage/startButton");
        }
        return std::ranges::any_of(kAnswers, [&](const char* path) { return Tap(path); });
    }

    void BackOut() {
        for (const Node& control : Driver::Controls()) {
            if (std::ranges::count(kWaysOut, control.Name()) > 0 && Tap(control)) return;
        }
    }

    bool Tap(const Node& node) {
        if (!Driver::TapPoint(node) || !node.IsInteractable()) return false;
        driver_.Tap(node);
        return true;
    }
    bool Tap(const std::string& path) { return Tap(FindForScript(path)); }

    static std::string Trail() {
        std::string trail = "\nwithin reach:";
        for (const Node& control : Driver::Controls()) trail += "\n  " + PathForScript(control);
        return trail;
    }

    /// Hands in what is done and takes up what follows, from the mission strip, as a player would.
    void HandInMissions() {
        for (int hand_ins = 0; hand_ins < kMostHandIns; ++hand_ins) {
            const bool finished = GameManager::HasMission() && GameManager::IfMissionFinished();
            const bool waiting = !GameManager::HasMission() && !GameManager::IsStoryOver();
            if (!finished && !waiting) return;
            driver_.Tap(kMissionStrip);
            driver_.Wait(kBotPause);
            Settle();
            DoMissionChores();
        }
    }

    // --- The home's growth, by its rules

    void DoChores() {
        FeedTheCat();
        GrowTheHero();
        LearnTalents();
        DoMissionChores();
        Smith();
        WearAndGrowEquipment();
        BuyFromTheBlackMarket();
        FeedTheCat();
        BuyDollSlot();
        SpendGems();
        RaiseDolls();
        GrowTheHero();
        Settle();
    }

    /// Today's offers for coins, while the coins are plenty: cat food, clips, favour gifts and potions.
    void BuyFromTheBlackMarket() {
        const ShopManager::Data& stock = ShopManager::data();
        for (int index = 0; index < std::ssize(stock.costs); ++index) {
            if (ShopManager::CurrencyOfOffer(index) != OfferCurrency::Coin) continue;
            while (stock.storage[index] > 0 && stock.costs[index] <= Coins() * kCoinReserveShare) {
                const int before = stock.storage[index];
                ShopManager::BuyMarketOffer(index);
                if (stock.storage[index] == before) break;
            }
        }
    }

    /// A further place on the team once a doll waits on the bench for one.
    void BuyDollSlot() {
        for (int slot = 0; slot < kDollTeamSize; ++slot) {
            if (DollManager::IsSlotForSale(slot) && !DataManager::data().dolls.empty() &&
                DataManager::GetGemNum() >= DollManager::SlotPrice(slot)) {
                DollManager::BuySlot(slot);
            }
        }
    }

    /// Gems go to clips: the hero's while its next level or star waits on them, the dolls' otherwise.
    void SpendGems() {
        if (OrvulanManager::data().Level < ClipDraws::kCatLevel) return;
        while (DataManager::GetGemNum() >= ClipDraws::kGemsPerClip) {
            const bool hero_waits = GameManager::IsHeroExpFull() && !GameManager::IsHeroAtLevelCap();
            if (ClipDraws::Draw(hero_waits ? ClipDraws::Kind::Hero : ClipDraws::Kind::Doll, 1).empty()) return;
            if (hero_waits) GrowTheHero();
        }
    }

    /// What the current mission asks that no run gives.
    void DoMissionChores() {
        if (!GameManager::HasMission()) return;
        const MissionRow& mission = MissionManager::Current();
        if (mission.goal == Goal::Lotter && !GameManager::IfMissionFinished()) {
            ClipDraws::Draw(ClipDraws::Kind::Doll, 1);
        }
        if (mission.goal == Goal::Forge && !GameManager::IfMissionFinished()) {
            Forge(mission.demand.subject == "Item" ? Forge::Mode::Item : Forge::Mode::Equip);
        }
        Settle();
    }

    void FeedTheCat() {
        for (int kind = 0; kind < OrvulanManager::kFoodKinds; ++kind) {
            const Ref<Item> food = DataManager::GetItem(fmt::format("CatFood_{}", kind));
            if (food && food->num > 0) ItemManager::UseItemAtHome(*food);
        }
    }

    void GrowTheHero() {
        while (GameManager::Can_lvl_up_hero() && !GameManager::IsHeroAtLevelCap() && GameManager::BuyHeroLevel()) {
        }
        while (GameManager::Can_star_up_hero() && Coins() >= GameManager::HeroStarCoins() &&
               GameManager::StarUpHero()) {
        }
    }

    void LearnTalents() {
        for (bool learned = true; learned;) {
            learned = false;
            for (const TreeRowState& row : CurHeroTree()) {
                for (const TreeNode& node : row.nodes) {
                    const int cost = row.is_centre ? kSkillPoints : kTalentPoints;
                    if (!node.CanBeLearned() || DataManager::CurHero().TalentPoint < cost) continue;
                    if (row.is_centre) {
                        GameManager::GetSkill(node.id, cost, node.route);
                    } else {
                        GameManager::GetTalent(node.id, cost, node.route);
                    }
                    learned = true;
                }
            }
        }
    }

    /// The worn pieces are starred as far as the bag allows, and spare pieces feed them. Pieces of a worn one's kind
    /// are kept back as the makings of its next stars.
    void WearAndGrowEquipment() {
        GameManager::AutoEquip();
        WearRarest();
        const auto worn = [] { return DataManager::CurHero().equipOnBody; };
        for (const Ref<Equipment>& piece : worn()) {
            if (piece) StarUp(*piece);
        }
        EquipFeeds spare;
        std::vector<int> kept(kEquipSlots);
        for (const Ref<Equipment>& piece : DataManager::data().equipInventory) {
            if (piece->Pin) continue;
            const std::vector<Ref<Equipment>> on = worn();
            // Of the kind of a worn piece, or rarer and for the same slot.
            const auto kin = std::ranges::find_if(on, [&](const Ref<Equipment>& other) {
                return other && ((IsOfKind(*piece, *other) && piece->E_Star <= other->E_Star) ||
                                 (piece->E_pos == other->E_pos && piece->E_Class > other->E_Class));
            });
            if (kin != on.end() && kept[kin - on.begin()] < kMostPiecesKeptForStars) {
                ++kept[kin - on.begin()];
            } else {
                spare.push_back(piece);
            }
        }
        std::vector<Ref<Equipment>> growing = worn();
        std::erase(growing, nullptr);
        std::ranges::sort(growing, {}, &Equipment::E_level);
        for (const Ref<Equipment>& piece : growing) {
            const int reachable = GameManager::Equip_lvl_up_to(*piece, spare);
            if (reachable <= piece->E_level) continue;
            // No more pieces than it takes to go as far as the whole heap would.
            EquipFeeds meal;
            while (!spare.empty() && GameManager::Equip_lvl_up_to(*piece, meal) < reachable) {
                meal.push_back(spare.back());
                spare.pop_back();
            }
            while (!meal.empty() && MealOf(meal).price > Coins() * (1 - kCoinReserveShare)) {
                spare.push_back(meal.back());
                meal.pop_back();
            }
            if (GameManager::Equip_lvl_up_to(*piece, meal) > piece->E_level) GameManager::LevelUpEquip(piece, meal);
        }
    }

    /// The coins that the equipment's stars may take: some are kept back, and the hero's next star comes first.
    static double SpareCoins() {
        const double hero_star = GameManager::Can_star_up_hero() ? GameManager::HeroStarCoins() : 0;
        return Coins() * (1 - kCoinReserveShare) - hero_star;
    }

    static bool IsOfKind(const Equipment& piece, const Equipment& other) {
        return &piece != &other && piece.E_pos == other.E_pos && piece.E_Class == other.E_Class;
    }

    /// The next stars of the piece, while the bag holds two of its kind and star, or the makings of them.
    static void StarUp(Equipment& piece) {
        while (piece.E_Star < kTopEquipStar && SpareCoins() >= EquipManager::StarPrice(piece) &&
               MakeFeeds(piece, piece.E_Star, kFeedsForStar)) {
            const EquipFeeds feeds = GameManager::StarFeedsFor(piece);
            if (!GameManager::BuyEquipStar(piece, {feeds.begin(), feeds.begin() + kFeedsForStar})) return;
        }
    }

    /// Sees that the bag holds `count` pieces of the kind of `like` with that star, starring lesser ones up as needed.
    static bool MakeFeeds(const Equipment& like, int star, int count) {
        const auto held = [&] {
            return std::ranges::count_if(DataManager::data().equipInventory, [&](const Ref<Equipment>& piece) {
                return !piece->Pin && IsOfKind(*piece, like) && piece->E_Star == star;
            });
        };
        while (held() < count) {
            // One more of this star: a piece one star lower, and two feeds of that star.
            if (star == 0 || !MakeFeeds(like, star - 1, kFeedsForStar + 1)) return false;
            const auto lower =
                std::ranges::find_if(DataManager::data().equipInventory, [&](const Ref<Equipment>& piece) {
                    return !piece->Pin && IsOfKind(*piece, like) && piece->E_Star == star - 1;
                });
            const Ref<Equipment> target = *lower;
            if (SpareCoins() < EquipManager::StarPrice(*target)) return false;
            const EquipFeeds feeds = GameManager::StarFeedsFor(*target);
            if (std::ssize(feeds) < kFeedsForStar ||
                !GameManager::BuyEquipStar(*target, {feeds.begin(), feeds.begin() + kFeedsForStar})) {
                return false;
            }
        }
        return true;
    }

    /// A rarer piece takes a slot once it has as many stars as the one worn there, which then feeds it; until then the
    /// bag's pieces of its kind are starred up towards that. The game's own choice goes by what the pieces give today.
    static void WearRarest() {
        HeroData& hero = DataManager::CurHero();
        for (int slot = 0; slot < kEquipSlots; ++slot) {
            if (!IsSlotOpen(slot)) continue;
            const Ref<Equipment> worn = hero.equipOnBody[slot];
            const auto best_rarer = [&] {
                Ref<Equipment> best;
                for (const Ref<Equipment>& piece : DataManager::data().equipInventory) {
                    if (piece->E_pos != PositionOfSlot(slot) || piece->E_level > hero.Level ||
                        (worn && piece->E_Class <= worn->E_Class)) {
                        continue;
                    }
                    if (!best || std::pair(piece->E_Class, piece->E_Star) > std::pair(best->E_Class, best->E_Star)) {
                        best = piece;
                    }
                }
                return best;
            };
            Ref<Equipment> rarer = best_rarer();
            if (!rarer) continue;
            if (worn && rarer->E_Star < worn->E_Star && MakeFeeds(*rarer, worn->E_Star, 1)) rarer = best_rarer();
            if (!worn || rarer->E_Star >= worn->E_Star) GameManager::WearEquip(rarer, slot);
        }
    }

    void RaiseDolls() {
        for (const Doll& sleeping : DollManager::SleepingDolls()) DollManager::Summon(sleeping.ID);
        std::vector<Ref<Doll>>& team = DataManager::data().dollsTeam;
        for (int slot = 0; slot < kDollTeamSize; ++slot) {
            std::vector<Ref<Doll>>& bench = DataManager::data().dolls;
            if (team[slot] || !DollManager::IsSlotOpen(slot) || bench.empty()) continue;
            DollManager::ChooseForSlot(
                *std::ranges::max_element(
                    bench, {},
                    [](const Ref<Doll>& doll) { return DollManager::dataDict()[doll->ID].rarity * 100 + doll->lvl; }),
                slot);
        }
        for (const Ref<Doll>& doll : team) {
            if (!doll) continue;
            const DollGifts::Selection gifts = DollGifts::SelectEnough(*doll);
            if (std::ranges::any_of(gifts, [](int count) { return count > 0; })) DollGifts::Give(gifts, *doll);
            if (Coins() * (1 - kCoinReserveShare) >= DollManager::CostOfNextLevel(*doll).coins) {
                DollManager::BuyLevel(*doll);
            }
            DollManager::BuyStar(*doll);
            DollManager::BuySkillLevel(*doll);
        }
    }

    /// The smith's level raised whenever its experience and materials allow, with every recipe on offer unlocked as
    /// that asks; for each slot the rarest piece that the materials cover, when it is rarer than the one worn; and
    /// experience from the rarest pieces on offer, which feed the worn ones, while the bag has room for them.
    void Smith() {
        constexpr Workshop kSmithy = Workshop::Equipment;
        for (int slot = 0; slot < kEquipSlots; ++slot) {
            const Ref<Equipment>& worn = DataManager::CurHero().equipOnBody[slot];
            if (!IsSlotOpen(slot)) continue;
            if (const std::optional<std::string> piece = RarestRecipe(PositionOfSlot(slot), worn ? worn->E_Class : 0)) {
                Smithing::Craft(kSmithy, *piece, 1);
            }
        }
        for (int crafts = 0; crafts < kMostCraftsAtOnce && HasBagRoom(); ++crafts) {
            const Smithing::RecipeList offered = UnlockRecipes();
            if (!Smithing::WhyNoLevelUp(kSmithy, offered)) {
                Smithing::BuyLevel(kSmithy, offered);
                continue;
            }
            const Smithing::Progress progress = Smithing::ProgressOf(kSmithy);
            if (progress.AtTop() || progress.exp >= progress.exp_needed) return;
            const std::optional<std::string> piece = RarestRecipe(std::nullopt, 0);
            if (!piece) return;
            Smithing::Craft(kSmithy, *piece, 1);
        }
    }

    /// Unlocks what coins allow of the equipment recipes on offer, and answers the list as it then stands.
    static Smithing::RecipeList UnlockRecipes() {
        for (;;) {
            const Smithing::RecipeList offered = Smithing::ListRecipes(Workshop::Equipment);
            const auto locked = std::ranges::find(offered.recipes, false, &Smithing::ListedRecipe::unlocked);
            if (locked == offered.recipes.end() || Coins() * kCoinReserveShare < locked->unlock_price ||
                !Smithing::UnlockForCoins(*locked)) {
                return offered;
            }
        }
    }

    /// The rarest unlocked recipe that the materials cover, of that body position if one is given, rarer than `above`.
    static std::optional<std::string> RarestRecipe(std::optional<int> position, int above) {
        std::optional<std::string> rarest;
        int rarity = above;
        for (const Smithing::ListedRecipe& recipe : UnlockRecipes().recipes) {
            const int own = Smithing::ProductRarity(Workshop::Equipment, recipe.product);
            if (!recipe.unlocked || own <= rarity || !Smithing::CanCraft(Workshop::Equipment, recipe.product, 1))
                continue;
            if (position && EquipManager::EquipDict()[recipe.product].position != *position) continue;
            rarest = recipe.product;
            rarity = own;
        }
        return rarest;
    }

    static bool HasBagRoom() {
        return std::ssize(DataManager::data().equipInventory) < DataManager::data().equipStorage;
    }

    /// At the dearest tier that the materials cover, after taking what the forge gives for free.
    void Forge(Forge::Mode mode) {
        if (OrvulanManager::data().Level < Forge::kCatLevel) return;
        if (Forge::HasFreeMaterials()) Forge::ClaimFreeMaterials();
        for (int tier = Forge::kTiers; tier >= 1; --tier) {
            if (Forge::CanAfford(mode, tier)) {
                GameManager::Forgestuff(mode, tier);
                return;
            }
        }
    }

    // --- The end

    void OpenTheDoor() {
        Settle();
        if (ViewHome::IsDoorOpen()) return;
        driver_.Tap("HomePage/bg/HomeBtn-Far/Door");
        driver_.Until("HomePage/LockView/Lock/Button");
        driver_.Tap("HomePage/LockView/Lock/Button");
        driver_.Wait(1);
        Settle();
        if (!ViewHome::IsDoorOpen()) throw StepFailure("the door stays shut" + Trail());
        fmt::print("the door opens on day {}\n", Day());
    }

    Driver& driver_;
    DateTime start_;
    std::map<int, int> attempts_;
    int noted_ = 0;
    int runs_ = 0;
    int sittings_ = 1;
    DateTime dream_started_;
};

}  // namespace

void PlayStory(Driver& driver, int dreams) { StoryBot(driver).Play(dreams); }
