/*
 * Plays the story by alternating work at home with runs through the dreams. Play first gets past
 * the tutorial or an open run, then repeats a round: settle the home page, do the chores, hand in
 * missions, choose a dream, wait for energy and hand the run to PlayRun. Note follows each run,
 * prints newly cleared dreams and restarts the clock that limits how long one dream may take.
 * Settle stands between the steps because windows left open would cover the controls that the next
 * step taps.
 */
#include "support/play/story_bot.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "companions/clip_draws.h"
#include "companions/dolls.h"
#include "companions/orvulan.h"
#include "core/energy.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "dungeon/dream_economy.h"
#include "dungeon/dreams.h"
#include "dungeon/preparation/dream_choice.h"
#include "engine/base/clock.h"
#include "heroes/power_index.h"
#include "home/door.h"
#include "items/forge.h"
#include "items/inventory.h"
#include "items/smith_levels.h"
#include "items/smithing.h"
#include "missions/mission_catalogue.h"
#include "missions/mission_progress.h"
#include "missions/story.h"
#include "shell/screens.h"
#include "support/play/home_chores.h"
#include "support/play/node_paths.h"
#include "support/play/run_bot.h"
#include "support/play/tutorial_bot.h"

namespace {

using DungeonManager::kMapDreams;
using Goal = MissionGoal;

// At 0.35 seconds each, about 140 seconds of pauses for the home page to come back.
constexpr int kMostPauses = 400;
// Keeps the loop finite when missions do not move on; what remains waits for the next round.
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

bool IsCleared(int number) { return DataManager::GetDream(DungeonManager::DreamId(number)).firstPass; }

// Counts without gaps from dream 0: with 0, 1 and 3 cleared it answers 2. The result is therefore
// also the number of the first dream not yet cleared.
int ClearedDreams() {
    int cleared = 0;
    while (cleared < kMapDreams && IsCleared(cleared)) ++cleared;
    return cleared;
}

// In its state, noted_ tells how many cleared dreams have been printed, and dream_started_ when
// the latest of them was. Note moves both on together.
class StoryBot {
public:
    // The second time copies the first, which works only because start_ is declared before
    // dream_started_.
    explicit StoryBot(Driver& driver) : driver_(driver), start_(Clock::Now()), dream_started_(start_) {}

    void Play(int dreams) {
        // Any value but "null" means that the tutorial is unfinished. It ends inside the first
        // dream, so PlayRun picks up a run that is already open.
        if (GameManager::data().toturIndex != "null") {
            PlayTutorial(driver_, "null");
            PlayRun(driver_);
        } else {
            // Dreams cleared before this call are not printed again.
            noted_ = ClearedDreams();
            // A game saved during a run goes on with it.
            if (DataManager::data().inDungeon != 0) {
                // One pass gets past the start page if it is showing, for which PlayRun has no
                // answer of its own.
                Answer();
                PlayRun(driver_);
            }
        }
        Note();
        while (!IsDone(dreams)) {
            Settle();
            DoChores();
            HandInMissions();
            // Asked again because handing in the last mission can complete the story, and no
            // further run is wanted then.
            if (IsDone(dreams)) break;
            const int dream = ChooseDream();
            // Days count from the last newly cleared dream, so a detour to an older dream for a
            // mission uses up the same allowance.
            if ((Clock::Now() - dream_started_).TotalDays() > kLongestDreamDays) {
                throw StepFailure(fmt::format("dream {} still stands after {} days and {} attempts, at power {:.0f}",
                                              ClearedDreams() + 1, kLongestDreamDays, attempts_[ClearedDreams()],
                                              DataManager::Get_team_power()));
            }
            ComeBackWithEnergy(dream);
            // The restart may have put the start page in the way, so the home page has to be
            // reached again.
            Settle();
            // Counted before the run so that the attempt which clears the dream is included when
            // Note prints it.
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
        // Short of the full number, the count of cleared dreams decides alone. The door is no part
        // of this test, since Play opens it after the loop.
        if (ClearedDreams() < dreams) return false;
        if (dreams < kMapDreams) return true;
        return GameManager::IsStoryOver() && DataManager::OpenAreas(kHardDifficulty) > 0;
    }

    // The first day is 1, so 1.9 days after the start it is day 2.
    int Day() const { return static_cast<int>((Clock::Now() - start_).TotalDays()) + 1; }

    /// Prints the dreams that the last run cleared.
    void Note() {
        ++runs_;
        // Prints nothing after a run that cleared no new dream. The attempts show at least 1,
        // because a tutorial run or a resumed one is never entered in attempts_.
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
            // Empty places are left out, so dolls of levels 4 and 2 read "4/2" wherever they
            // stand.
            if (doll) dolls += fmt::format("{}{:.0f}", dolls.empty() ? "" : "/", doll->lvl);
        }
        std::string pieces;
        for (const Ref<Equipment>& piece : hero.equipOnBody) {
            if (piece) pieces += fmt::format("{}{}*{}", pieces.empty() ? "" : "/", piece->E_level, piece->E_Star);
        }
        return fmt::format("hero {}*{}  cat {:.0f}  smith {}  dolls {}  pieces {}  coins {:.0f}  gems {:.0f}  {}",
                           hero.Level, hero.Star, OrvulanManager::data().Level,
                           Smithing::ProgressOf(Workshop::Equipment).level, dolls.empty() ? "-" : dolls,
                           pieces.empty() ? "-" : pieces, DataManager::GetCoinNum(), DataManager::GetGemNum(),
                           GameManager::IsStoryOver() ? "story over" : GameManager::StoryMissionId());
    }

    /// The mission's own dream while its goal needs it, else the first dream not yet cleared.
    int ChooseDream() const {
        const MissionRow& mission = MissionManager::Current();
        // Once all dreams are cleared the count is one past the last number, so it is held to the
        // last dream.
        const int frontier = std::min(ClearedDreams(), kMapDreams - 1);
        if (!GameManager::HasMission() || std::ranges::count(kGoalsInTheirDream, mission.goal) == 0) return frontier;
        // Looks no further than the first uncleared dream. With four cleared, a mission in dream 2
        // chooses 2, while one in dream 6 falls back to 4.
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
        // The minutes for the missing energy become seconds, and one second more carries the wait
        // past the moment when the last point is due.
        driver_.Restart(short_by * GameManager::kMinutesPerEnergy * 60.0 + 1);
    }

    /// Answers what the home shows until its bed can be tapped.
    void Settle() {
        for (int pauses = 0; !IsHomeIdle(); ++pauses) {
            if (pauses == kMostPauses) throw StepFailure("the home page never came back" + Trail());
            // A window without an answer is closed at once here, with none of the patience that
            // RunBot shows.
            if (!Answer()) BackOut();
            driver_.Wait(kBotPause);
        }
    }

    // The bed must be within reach too, since a window can cover a home page that is already
    // loaded.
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
        // Goes on to the next control when one refuses the tap.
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
        // The strip is tapped for a finished mission, and also when none is held while the story
        // still goes on. The chores inside the loop may finish the mission just taken up, which
        // the next turn then hands in.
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
        // The cat and the hero come round twice, so that the second time can use what the steps
        // between have brought in.
        HomeChores::FeedTheCat();
        HomeChores::GrowTheHero();
        HomeChores::LearnTalents();
        DoMissionChores();
        HomeChores::Smith();
        HomeChores::WearAndGrowEquipment();
        HomeChores::BuyFromTheBlackMarket();
        HomeChores::FeedTheCat();
        HomeChores::BuyDollSlot();
        HomeChores::SpendGems();
        HomeChores::RaiseDolls();
        HomeChores::GrowTheHero();
        Settle();
    }

    /// What the current mission asks that no run gives.
    void DoMissionChores() {
        if (!GameManager::HasMission()) return;
        const MissionRow& mission = MissionManager::Current();
        if (mission.goal == Goal::Lotter && !GameManager::IfMissionFinished()) {
            ClipDraws::Draw(ClipDraws::Kind::Doll, 1);
        }
        if (mission.goal == Goal::Forge && !GameManager::IfMissionFinished()) {
            HomeChores::Forge(mission.demand.subject == "Item" ? Forge::Mode::Item : Forge::Mode::Equip);
        }
        Settle();
    }

    // --- The end

    void OpenTheDoor() {
        // Does nothing more if the door is already open. Otherwise the lock is tapped and given a
        // second, and only the door's own state afterwards counts as success.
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
    // Keyed by dream number from 0; a dream never tried reads as zero attempts.
    std::map<int, int> attempts_;
    int noted_ = 0;
    int runs_ = 0;
    int sittings_ = 1;
    DateTime dream_started_;
};

}  // namespace

void PlayStory(Driver& driver, int dreams) { StoryBot(driver).Play(dreams); }
