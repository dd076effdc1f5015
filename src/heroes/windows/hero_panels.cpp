/*
 * Runs the two panels in which the current hero buys a level or a star. Both are opened through
 * OpenPanel, filled from the hero's record, and play an animation after the purchase has changed
 * that record. The level panel closes when its animation ends, while the star panel fades its
 * overlay and is drawn again for the next star. Each ending checks that the window is still
 * visible, because reopening the status window after the player has left it would bring it back
 * unasked.
 */
#include "heroes/windows/hero_panels.h"

#include <string>
#include <string_view>

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "devtools/progress_cheats.h"
#include "devtools/windows/cheat_rows.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/time/sequence.h"
#include "heroes/hero_growth.h"
#include "heroes/hero_roster.h"
#include "heroes/hero_stats.h"
#include "heroes/power_index.h"
#include "heroes/talents.h"
#include "heroes/windows/growth_animations.h"
#include "heroes/windows/status.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/popups.h"
#include "shell/prices.h"
#include "shell/touch_guard.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

using DataManager::CurHero;

constexpr float kCoinBesideClipsX = 130;
constexpr float kOverlayFadeSeconds = 0.5f;
constexpr float kEntranceSeconds = 0.3f;
constexpr int kCheatStars[] = {2, 3, 4, 5};

std::string HeroName() { return TalentManager::GetNameForHeroClass(CurHero().HeroClass, 0); }

void ClosePanel(const Node& panel) {
    // A celebration that outlives its window opens nothing again.
    const bool still_open = panel.IsVisible();
    panel.Hide();
    if (still_open) OpenStatusWindow();
}

Node OpenPanel(std::string_view name, const std::string& portrait) {
    const Node panel = StatusWindow().Find(name);
    // The opening effect is skipped for a panel already on show, so a redraw after a purchase does
    // not make it pop again.
    if (!panel.IsActive()) PopOpen(panel);
    panel.Find("bg").OnClick([panel] { ClosePanel(panel); });
    panel.Find("mask/ca").SetSprite(portrait);
    panel.Find("title/name").SetText(HeroName());
    return panel;
}

void ShowClipPrice(const Node& price, int needed) {
    const int hero_class = CurHero().HeroClass;
    price.Find("icon").SetSprite(ViewManager::ItemIconPath(MemoryClips(hero_class, 1)));
    price.Find("num").SetText(HeldOfNeeded(HeldMemoryClips(hero_class), needed));
}

// --- Level

void ShowNextLevel(const Node& panel) {
    panel.Find("title/lvl/num").SetText(LevelText(CurHero().Level));
    panel.Find("title/lvlto/num").SetText(LevelText(CurHero().Level + 1));
    for (const AttrType attr : kAttrTypes) {
        const double value = DataManager::GetHeroAtt(attr, false);
        panel.Find("BasicStatus/" + EnumName(attr) + "/Num").SetText(NumberText(value));
        // The next level is previewed as one point more in each attribute: 12 becomes 13.
        panel.Find("nextStatus/" + EnumName(attr) + "/Num").SetText(NumberText(value + 1));
    }
}

void ShowLevelPrice(const Node& panel) {
    // A level that costs no clips hides their price and moves the coins to x 0; otherwise the
    // coins stand aside at 130.
    const int clips = DataManager::GetCostOfFragmentForLvlUpHero();
    ShowPrice(panel.Find("coin").SetAnchorX(clips > 0 ? kCoinBesideClipsX : 0), Currency::Coin,
              DataManager::GetCostForLvlUpHero());
    ShowClipPrice(panel.Find("frag").SetActive(clips > 0), clips);
}

void PressLevelUp(const Node& panel) {
    // Hidden before the purchase, so that a second tap cannot buy another level while the first is
    // celebrated.
    panel.Find("lvlBtn").Hide();
    // Taken before the purchase, since afterwards the old power can no longer be read and the
    // change could not be shown.
    const double old_power = DataManager::Get_team_power();
    if (!GameManager::BuyHeroLevel()) return;
    // The record has already grown: from 7 to 8 this passes 8, the level just reached, as the
    // animation expects.
    LvUpAnimationStart(panel, CurHero().Level, [panel, old_power] {
        ViewManager::PopUpMessage(HeroName() + " " + Language::Get("level_0") + "+1");
        GameManager::Update_teampower_change(old_power);
        ClosePanel(panel);
    });
    // Does not wait for the animation, so the window shows the new level while the celebration
    // still runs.
    OpenStatusWindow();
}

// --- Star

/// The rows of both tables are named after their statistics.
StatType StatOf(const Node& row) { return ParseEnum<StatType>(row.Name()).value(); }

void ShowStats(const Node& rows) {
    for (const Node& row : rows.Children()) {
        row.Find("Name").SetText(Language::Get("sta_" + row.Name()));
        // The row's name has to be an exact StatType, or StatOf has no value to return.
        row.Find("Num").SetText(ViewManager::StatText(StatOf(row), DataManager::GetStatusNumTotal(StatOf(row), false)));
    }
}

// Raises the real record by one star, reads the total and puts the star back, so a total of 100
// that becomes 120 gives 20. The two changes have to stay paired, with no way out between them. It
// is called below the top star alone, so the raised star stays within kTopHeroStar.
double GainOfNextStar(StatType stat) {
    const double now = DataManager::GetStatusNumTotal(stat, false);
    ++CurHero().Star;
    const double then = DataManager::GetStatusNumTotal(stat, false);
    --CurHero().Star;
    return then - now;
}

void AppendGains(const Node& rows) {
    for (const Node& row : rows.Children()) {
        // Rows with these marks in their names get two decimals, so a gain of 0.05 is still seen;
        // the others are written as whole numbers.
        const bool fine = Contains(row.Name(), "CRI") || Contains(row.Name(), "_R");
        const char* format = fine ? "<color=orange>(+{0:F2})</color>" : "<color=orange>(+{0:N0})</color>";
        const Node number = row.Find("Num");
        // Adds to the text already there, so ShowStats must have rewritten the row first;
        // otherwise each redraw would append another gain.
        number.SetText(number.GetText() + Format(format, GainOfNextStar(StatOf(row))));
    }
}

Sequence RevealStars(Node overlay) {
    const TouchGuard guard;
    overlay.Show().SetOpacity(0).TweenOpacity(1, kOverlayFadeSeconds);
    const Node rows = overlay.Find("BasicStatus");
    ShowStats(rows);
    // The rows start hidden with their final numbers, and StarUpBGAnimation shows them one at a
    // time.
    for (const Node& row : rows.Children()) row.Hide().Find("Icon").SetColor(kGrownRowMark);
    ShowStars(overlay.Find("Stars"), 0);

    const Node figure = overlay.Find("CA").SetSprite(ViewManager::HeroFigurePath(CurHero().HeroClass));
    const float home_x = figure.AnchoredPosition().x;
    // The resting place is read before the figure is moved. It then starts half a canvas to the
    // right, which is 960 on a canvas 1920 wide, and slides home.
    figure.SetAnchorX(home_x + MainCanvas().Size().x / 2).TweenAnchorX(home_x, kEntranceSeconds);
    co_await Seconds(kEntranceSeconds);
    co_await StarUpBGAnimation(rows);
    // The stars were cleared above, so all of them are lit in turn and not just the new one.
    co_await StarAnimation(overlay.Find("Stars"), 0, CurHero().Star);
}

void RedrawStarPanel() {
    // The window is redrawn first, so that the panel is filled and shown last.
    OpenStatusWindow();
    Hero_star_up_panel();
}

void StarAnimationEnd(const Node& overlay) {
    overlay.TweenOpacity(0, kOverlayFadeSeconds).OnComplete([overlay] {
        // Asked after the fade, because the window may be closed while it lasts.
        const bool still_open = overlay.IsVisible();
        overlay.Hide();
        // A celebration that outlives its window takes its panel along, and opens nothing again.
        if (still_open) return RedrawStarPanel();
        // The overlay lies directly in the star panel, so its parent is that panel.
        overlay.Parent().Hide();
    });
}

// The guard belongs to RevealStars and ends with it, so taps are free again while the overlay
// fades.
Sequence StarUpAnimation(Node overlay) {
    co_await RevealStars(overlay);
    StarAnimationEnd(overlay);
}

void OfferNextStar(const Node& panel, const HeroData& hero) {
    // Lends the record a star for a moment through CurHero(), so it has to be finished before
    // hero.Star is read below.
    AppendGains(panel.Find("BasicStatus"));
    panel.Find("buff/frame1/head").SetText(Language::Get("info_166") + NumberText(hero.Star + 1));
    panel.Find("buff/frame1/des").SetText(BondText(hero.HeroClass, hero.Star + 1));

    const Node button = panel.Find("starBtn");
    ShowClipPrice(button.Find("frag"), DataManager::GetClipNumForStarUp());
    button.Find("frag").OnClick([clip = MemoryClips(hero.HeroClass, 1)] { ViewManager::Pop_item_info(clip); });
    ShowPrice(button.Find("stone"), Currency::Coin, GameManager::HeroStarCoins());
    button.OnClick([panel] {
        // The overlay plays after a successful purchase, and a refused one leaves the panel as it
        // was.
        if (GameManager::BuyHeroStar()) panel.Run(StarUpAnimation(panel.Find("StarUpPanel")));
    });
}

}  // namespace

void Hero_lvl_up_panel() {
    // Both conditions are tested before the panel opens, and the cap comes first so that a hero at
    // the cap is not told to gather experience.
    if (GameManager::IsHeroAtLevelCap()) return ViewManager::PopUpMessage(Language::Get("info_142"));
    if (!GameManager::IsHeroExpFull()) return ViewManager::PopUpMessage(Language::Get("info_154"));
    const Node panel = OpenPanel("hero_lvlup", ViewManager::HeroHeadPath(CurHero().HeroClass));
    ShowNextLevel(panel);
    ShowLevelPrice(panel);
    panel.Find("lvlBtn").Show().OnClick([panel] { PressLevelUp(panel); });
}

void Hero_star_up_panel() {
    const HeroData& hero = CurHero();
    const Node panel = OpenPanel("hero_starup", ViewManager::HeroFigurePath(hero.HeroClass));
    ShowStars(panel.Find("title/arrow/Stars"), hero.Star);
    ShowStars(panel.Find("title/arrow/Starsto"), hero.Star + 1);
    ShowStats(panel.Find("BasicStatus"));

    const bool can_grow = hero.Star < kTopHeroStar;
    for (const char* path : {"buff", "starBtn/frag", "starBtn/stone"}) panel.Find(path).SetActive(can_grow);
    panel.Find("Complete").SetActive(!can_grow);
    // At the top star no new click is bound, so the button has to be blocked against the one left
    // from an earlier drawing.
    panel.Find("starBtn").SetInteractable(can_grow);
    if (can_grow) OfferNextStar(panel, hero);
    BindCheatRow(panel, kCheatStars, [](int star) {
        GameManager::ChangeHeroStar(star);
        RedrawStarPanel();
    });
}

}  // namespace ViewHome
