/*
 * Copies the state of the run into the status panel in a single pass, so that callers need not
 * know which number has changed. Whether a fight is on decides two things: which shield value is
 * shown, and whether the buff icons are redrawn.
 */
#include "dungeon_view/screen/status_panel.h"

#include "battle/battle_state.h"
#include "core/game_data.h"
#include "core/language.h"
#include "dungeon/run.h"
#include "dungeon/run_hero.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/buff_displays.h"
#include "dungeon_view/screen/doll_cards.h"
#include "dungeon_view/screen/header.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

// Label and bar come from the same numbers: 30 of 40 reads "30/40" and fills the bar to 0.75. A
// maximum of 0 gives an empty bar instead of a division by zero.
void ShowAmount(const Node& bar, double amount, double most, const std::string& label = {}) {
    bar.SetText(label + Format("{0:F0}/{1:F0}", amount, most));
    TweenBar(bar, most > 0 ? amount / most : 0);
}

// A hero whose shield is at 0 gets no shield bar. With 20 of 50 left, the bar reads "20/50" in a
// fight and "50/50" outside one.
void ShowBars(const Node& bars, const HeroInDungeon& hero, bool fighting) {
    ShowAmount(bars.Find("HP"), hero.HP, hero.H_maxHp);
    // The shield is whole again at the start of every fight.
    ShowAmount(bars.Find("SHE").SetActive(hero.SHE > 0), fighting ? hero.SHE : hero.H_maxShe, hero.H_maxShe);
    ShowAmount(bars.Find("MP"), hero.MP, hero.H_maxMp);
    ShowAmount(bars.Find("EXP"), hero.H_exp, DungeonManager::GetExpNeedLvlUp(), Language::Get("exp_bar") + " ");
}

void ShowSanity() {
    ShowSanityInHeader();
    // The label lies in the exchange panel and is written even while that panel is closed.
    FindOnPage("exchangePanel/numLeft")
        .SetText(Language::Get("info_18") + ":" + NumberText(GameManager::data().numOfDunExchange));
}

}  // namespace

void RefreshDungeonStatus() {
    const HeroInDungeon& hero = *DungeonManager::data().hero;
    const bool fighting = GameManager::battle().fighting;
    const Node panel = FindOnPage("Status");

    panel.Find("Head/lv/lvl").SetText(Language::Get("DUNGEON-LEVEL"));
    panel.Find("Head/lv/num").SetText(NumberText(hero.H_Lvl));
    ShowSanity();
    ShowBars(panel.Find("Bars"), hero, fighting);
    // Outside a fight the icons are left as they are.
    if (fighting) Refresh_Buffs_icon(panel.Find("Buffs"), hero);
    // Each refresh puts the threat back to 0, so a caller that wants another amount on show has to
    // set it afterwards.
    ShowThreat(panel, 0);
}

}  // namespace ViewDungeon
