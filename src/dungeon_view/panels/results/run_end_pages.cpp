/*
 * Shows the steps between the end of a run and its result page. Each public function closes the
 * fight's windows, fills its page from the gain or bonus it is given, and binds the Next button,
 * which hides the page and calls what follows. After the soul experience that is
 * `GameManager::ShowResultPanel`; after the sanity bonus it is the summary page itself.
 */
#include "dungeon_view/panels/results/run_end_pages.h"

#include "core/language.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "dungeon/results.h"
#include "dungeon_view/panels/results/result_page.h"
#include "dungeon_view/screen/page.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/power_index.h"
#include "heroes/talents.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr int kNameSize = 60;

void ShowHero(const Node& frame) {
    const int hero_class = DataManager::CurHero().HeroClass;
    frame.Find("mask/ca").SetSprite(ViewManager::HeroFigurePath(hero_class));
    frame.Find("Title/name").SetText(TalentManager::GetNameForHeroClass(hero_class, kNameSize));
    frame.Find("Title/powerIndex")
        .SetText(Language::Get("power_index") + ":" + NumberText(DataManager::GetTotalPowerIndex(false)));
    frame.Find("Title/dmgtype").SetSprite(ViewManager::DamageIconPath(TalentManager::GetDmgType(hero_class)));
}

// Both ends of the bar are measured against the need of the hero's current level. With a need of
// 200, going from 50 to 80 writes "+30", moves the bar from 0.25 to 0.4 and labels it 80/200 from
// the start.
void ShowSoulLevel(const Node& info, const SoulExpGain& gain) {
    const int level = DataManager::CurHero().Level;
    const double need = DataManager::Get_ExpNeed_soul_lvl(level);
    info.Find("lvl").SetText(NumberText(level));
    info.Find("gain").SetText(Format("+{0} {1}", gain.after - gain.before, Language::Get("exp_bar")));
    const Node bar = info.Find("exp_bar");
    SetBar(bar, gain.before / need);
    TweenBar(bar, gain.after / need);
    bar.SetText(Format("{0:S} {1:F0}/{2:F0}", Language::Get("exp_bar"), gain.after, need));
}

void LeadOnTo(const Node& page, const Action& next) {
    // Page and next step are captured by value, because the click comes long after this function
    // has returned.
    page.Find("NextBtn").OnClick([page, next] {
        page.Hide();
        next();
    });
}

}  // namespace

// A run's end opens one of these first, or the lose page. The fight's windows lie over the pages that end a run,
// and what they offer would act on a run that is over, so a run ended under them closes them.
void Show_hero_exp_progress(const SoulExpGain& gain) {
    CloseFightWindows();
    const Node page = FindWindow("EXPDropPanel").Show();
    ShowHero(page.Find("frame"));
    ShowSoulLevel(page.Find("frame/LevelInfo"), gain);
    LeadOnTo(page, GameManager::ShowResultPanel);
}

void ShowEnergyBonus(const SanityBonus& bonus) {
    CloseFightWindows();
    const Node page = FindWindow("EnergyBonus").Show();
    const Node frame = page.Find("frame");
    frame.Find("coin_got/coinNum").SetText("x" + NumberText(bonus.coins_before));
    frame.Find("factor").SetText("×" + NumberText(bonus.factor));
    // The text gets the bonus alone, without the coins already earned: a factor of 1.5 stands as
    // ×1.5 on the page and goes into the text as 0.5.
    frame.Find("destext").SetText(Format(Language::Get("energybonus_des"), bonus.sanity, bonus.factor - 1));
    frame.Find("finalcoin/num").SetText("x" + NumberText(bonus.coins_after));
    LeadOnTo(page, OpenSummaryPage);
}

}  // namespace ViewDungeon
