/*
 * Connects the rules and the shell to the ViewDungeon functions. Four port classes implement the
 * interfaces that the callers know and forward to free functions, mostly with the same arguments;
 * the ports hold no data, so what the screen remembers lives behind those functions. Calls from
 * the layouts take another way: they come by a name registered in RegisterActions.
 * WireDungeonScreen sets up both ways and has to run before anything calls through a plugged
 * interface or a registered name.
 */
#include "dungeon_view/dungeon_wiring.h"

#include <memory>
#include <string>

#include "battle/battle_view.h"
#include "dungeon/ports.h"
#include "dungeon_view/battle/action_bar.h"
#include "dungeon_view/battle/banners.h"
#include "dungeon_view/battle/battleground.h"
#include "dungeon_view/battle/choice/targets.h"
#include "dungeon_view/battle/fighter_anims.h"
#include "dungeon_view/battle/quick_items.h"
#include "dungeon_view/battle/skill_effects.h"
#include "dungeon_view/battle/time_lines.h"
#include "dungeon_view/panels/bag/hero_status.h"
#include "dungeon_view/panels/blessings/blessing_collection.h"
#include "dungeon_view/panels/results/result_page.h"
#include "dungeon_view/panels/results/run_end_pages.h"
#include "dungeon_view/panels/rewards/dream_item_drop.h"
#include "dungeon_view/panels/rewards/drop_panel.h"
#include "dungeon_view/panels/rewards/fight_won.h"
#include "dungeon_view/panels/shops/floor_market.h"
#include "dungeon_view/panels/shops/gem_shop.h"
#include "dungeon_view/panels/shops/skill_shop.h"
#include "dungeon_view/screen/between_runs.h"
#include "dungeon_view/screen/dialogs/choices.h"
#include "dungeon_view/screen/dialogs/run_settings.h"
#include "dungeon_view/screen/doll_cards.h"
#include "dungeon_view/screen/floor_change.h"
#include "dungeon_view/screen/header.h"
#include "dungeon_view/screen/mini_map.h"
#include "dungeon_view/screen/moves.h"
#include "dungeon_view/screen/page.h"
#include "dungeon_view/screen/room_view.h"
#include "dungeon_view/screen/rooms/loot_popup.h"
#include "dungeon_view/screen/sanity.h"
#include "dungeon_view/screen/status_panel.h"
#include "engine/base/state.h"
#include "engine/layout/actions.h"
#include "shell/screens.h"

namespace {

// The overrides are private by the default of `class`, so they are reached through the interface
// and not through a port's own type. The `ViewDungeon::` in front of the calls is needed: a bare
// `Init()` would find the member itself and recurse without end.
class ScreenPort : public DungeonScreen {
    void Init() override { ViewDungeon::Init(); }
    void EnterDungeonPage(bool init) override { ViewDungeon::EnterDungeonPage(init); }
    void TempHomePage() override { ViewDungeon::TempHomePage(); }
};

// Covers the map, moves, sanity, the room dialogs, the status panel and the quick-use slots. A new
// pure virtual in DungeonPageView needs an override here, or make_shared in WireDungeonScreen no
// longer compiles.
class PagePort : public DungeonPageView {
    // The page, the map and moves
    void EnterDungeonRoom(int dir) override { ViewDungeon::EnterDungeonRoom(dir); }
    void RefreshDungeonRoom() override { ViewDungeon::RefreshDungeonRoom(); }
    void ShowMoveButtons() override { ViewDungeon::ShowMoveButtons(); }
    void UpdateWaveNum(const std::string& text) override { ViewDungeon::UpdateWaveNum(text); }
    void SetUpRoomOnMap(int x, int y, const Room& room) override { ViewDungeon::SetUpRoomOnMap(x, y, room); }
    void MoveAnimation(int dir, bool shake) override { ViewDungeon::MoveAnimation(dir, shake); }
    void RefreshDungeonBackground() override { ViewDungeon::RefreshDungeonBackground(); }
    void EnterNextLevelAnim(Action then) override { ViewDungeon::EnterNextLevelAnim(then); }
    void ShowNewDungeonLevelInfo(int floor, int sanity) override {
        ViewDungeon::ShowNewDungeonLevelInfo(floor, sanity);
    }

    // Sanity and the rooms' dialogs
    void DyingAnim() override { ViewDungeon::DyingAnim(); }
    void No_san() override { ViewDungeon::No_san(); }
    void EventChoosePanel(const std::string& title, const RunChoice& choice, bool affordable) override {
        ViewDungeon::EventChoosePanel(title, choice, affordable);
    }
    void DungeonChoosePanel(const RunChoice& choice, bool is_gamble, bool is_exit) override {
        ViewDungeon::DungeonChoosePanel(choice, is_gamble, is_exit);
    }
    void Gamble_again() override { ViewDungeon::Gamble_again(); }

    // The status panel and the dolls
    void RefreshDungeonStatus() override { ViewDungeon::RefreshDungeonStatus(); }
    void StepHeroesBack() override { ViewDungeon::StepHeroesBack(); }

    // Quick-use items
    void SetupQuickUseItem(bool init) override { ViewDungeon::SetupQuickUseItem(init); }
};

// Covers the panels for gains, loot, the lost run and the floor market. They sit behind an
// interface apart from the page's, so a caller that needs one of them does not depend on the map
// and the moves.
class PanelsPort : public RunPanelsView {
    // Rewards and the end of a run
    void BattleWinPanel(const RunGains& gains) override { ViewDungeon::BattleWinPanel(gains); }
    void DropItemPanel(RoomType source, const Ref<DeliveryPackage>& loot) override {
        ViewDungeon::DropItemPanel(source, loot);
    }
    void DropDreamItem(const Ref<DreamItem>& item) override { ViewDungeon::DropDreamItem(item); }
    void Show_hero_exp_progress(const SoulExpGain& gain) override { ViewDungeon::Show_hero_exp_progress(gain); }
    void ShowEnergyBonus(const SanityBonus& bonus) override { ViewDungeon::ShowEnergyBonus(bonus); }
    void OpenLosePage() override { ViewDungeon::OpenLosePage(); }

    // Loot on show
    void CollectItemAnimation() override { ViewDungeon::FlyLootIcons(); }
    // Two names change on the way: the interface's CollectItemAnimation is FlyLootIcons in the
    // view, and ClearLootIcons is RemoveLootIcons. Search for both names when you change either.
    void ClearLootIcons() override { ViewDungeon::RemoveLootIcons(); }

    // The floor market
    void Enter_Dungeon_market(bool talk) override { ViewDungeon::Enter_Dungeon_market(talk); }
};

// Covers the fight, from the dolls' step forward to the choice of a skill and its target. The port
// adds no checks of its own: an empty slot, for instance, is dealt with in StartShake, which runs
// no shake without a monster.
class BattlePort : public BattleView {
    // The battleground and its animations
    void StepDollsForward() override { ViewDungeon::StepDollsForward(); }
    void InitBattleground(RoomType room) override { ViewDungeon::InitBattleground(room); }
    void RefreshBattleground() override { ViewDungeon::RefreshBattleground(); }
    void ResetBattleTimeLine() override { ViewDungeon::ResetBattleTimeLine(); }
    void RefreshBattleTimeLine(const Fighter& actor, double seconds) override {
        ViewDungeon::RefreshBattleTimeLine(actor, seconds);
    }
    void BattleAnim(const Fighter& unit, FighterAnim anim, const std::string& text, TextTint tint) override {
        ViewDungeon::BattleAnim(unit, anim, text, tint);
    }
    void PlaySkillEffect(const SkillEffectPlay& play) override { ViewDungeon::PlaySkillEffect(play); }
    void StartShake(int slot, ShakeCause cause) override { ViewDungeon::StartShake(slot, cause); }
    void StopShake(int slot, ShakeCause cause) override { ViewDungeon::StopShake(slot, cause); }
    // The banner borrows BattleBeginAnim: `false` and the empty second argument are fixed here,
    // and the text alone varies.
    void ShowBanner(const std::string& text) override { ViewDungeon::BattleBeginAnim(false, {}, text); }
    void DollSkillAnim(const std::string& doll, const std::string& skill) override {
        ViewDungeon::DollSkillAnim(doll, skill);
    }
    void ShowDollFuel(int slot, float share, const std::string& text) override {
        // The last argument is fixed at `false`, as the interface has no parameter for it.
        ViewDungeon::Helper_fuel_bar(slot, share, text, false);
    }

    // The hero's choice
    void SetupQuickUseBar(const std::vector<SkillCard>& cards) override { ViewDungeon::SetupQuickUseBar(cards); }
    void RefreshDollSkill() override { ViewDungeon::RefreshDollSkill(); }
    void ResetQuickUseBar() override { ViewDungeon::ResetQuickUseBar(); }
    void CloseSkillcards() override { ViewDungeon::CloseSkillcards(); }
    void ClearTargetButton() override { ViewDungeon::ClearTargetButton(); }
};

// The strings are the contract with the layouts, and the function names are not:
// "OpenRunShopWindow" leads to OpenShopWindow and "OpenBetweenRunsSetting" to OpenHomePageSetting.
// A function can be renamed freely, but a changed string leaves the layouts that use it without
// their action.
void RegisterActions() {
    // The page
    Actions::Register("BackToDungeon", ViewDungeon::BackToDungeon);
    Actions::Register("RefreshDungeonRoom", ViewDungeon::RefreshDungeonRoom);
    Actions::Register("MoveInDungeon", ViewDungeon::MoveInDungeon);
    Actions::Register("OpenRunMissionWindow", ViewDungeon::OpenMissionWindow);

    // Rooms, sanity and settings
    Actions::Register("OpenBattleSetting", ViewDungeon::OpenBattleSetting);
    Actions::Register("OpenBetweenRunsSetting", ViewDungeon::OpenHomePageSetting);

    // The action bar
    ViewDungeon::RegisterChoiceActions();

    // Rewards and blessings
    Actions::Register("OpenBlessInDungeon", ViewDungeon::OpenBlessInDungeon);
    Actions::Register("ShowDreamItemDetail", ViewDungeon::ShowDreamItemDetail);

    // Shops and the bag
    Actions::Register("SkillShopSkillList", ViewDungeon::SkillShopSkillList);
    Actions::Register("OpenRunShopWindow", ViewDungeon::OpenShopWindow);
    Actions::Register("OpenRunShopPanel", ViewDungeon::OpenShopPanel);
    Actions::Register("Show_coin_info", ViewDungeon::Show_coin_info);
    // The registered action takes no argument, so the lambda supplies an empty Action; the back
    // button of the status page then has nothing to run and just closes the page.
    Actions::Register("ShowHeroStatusInDungeon", [] { ViewDungeon::ShowHeroStatusInDungeon({}); });
}

}  // namespace

// Puts one instance of each port behind its interface. The interface is named as Plug's template
// argument, so callers need no port type and the classes can stay in the unnamed namespace.
void WireDungeonScreen() {
    Plug<DungeonScreen>(std::make_shared<ScreenPort>());
    Plug<DungeonPageView>(std::make_shared<PagePort>());
    Plug<RunPanelsView>(std::make_shared<PanelsPort>());
    Plug<BattleView>(std::make_shared<BattlePort>());
    RegisterActions();
}
