/*
 * Stages fights on the real dungeon page and checks what the player sees: places, bars, hints,
 * floating words, windows and buffs. A test calls Stage() with a line-up, changes the battle state
 * or starts an animation, lets time pass with driver.Wait(), then reads the scene's nodes. Tests
 * about overlap go further and compare pixel boxes or the order of drawing in a frame. The battle
 * state and the nodes are separate, so a change made by hand in the state shows after a refresh.
 */
#include "dungeon_view/battle/battleground.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/buffs.h"
#include "battle/scheduler.h"
#include "battle/skills/effects.h"
#include "core/key_value_store.h"
#include "core/notices.h"
#include "dungeon/run.h"
#include "dungeon_view/battle/choice/battle_bag.h"
#include "dungeon_view/battle/choice/skill_menus.h"
#include "dungeon_view/battle/fighter_anims.h"
#include "dungeon_view/battle/fighter_details.h"
#include "dungeon_view/battle/quick_items.h"
#include "dungeon_view/battle/time_lines.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/panels/bag/equip_change.h"
#include "dungeon_view/panels/bag/hero_status.h"
#include "dungeon_view/screen/buff_displays.h"
#include "dungeon_view/screen/dialogs/run_settings.h"
#include "dungeon_view/screen/doll_cards.h"
#include "dungeon_view/screen/page.h"
#include "dungeon_view/screen/sanity.h"
#include "engine/scene/stage.h"
#include "items/windows/equip_lists.h"
#include "shell/canvases.h"
#include "shell/effects/effects.h"
#include "support/scene.h"
#include "support/screen_fight.h"

namespace {

using namespace ViewDungeon;

class Battleground : public testing::Test, protected ScreenFight {
protected:
    // The slot must be occupied, since the entry is dereferenced unchecked.
    static HeroInDungeon& Monster(int slot) { return *GameManager::battle().monstersInBattle[slot]; }
    // A bar shows its value by the width of its inner node, so the result is the share filled,
    // from 0 for empty to 1 for full.
    static float Filled(const Node& bar) { return bar.Find("pro").Size().x / bar.Size().x; }
};

// The display scales are 0.9 for Mon_0, 1 for Mon_1, 1.15 for Mon_5 and 1.3 for Mon_6.
TEST_F(Battleground, PlacesAndSizesEveryFormation) {
    struct Place {
        Vec2 at;
        float scale;
    };
    // The places go from the larger monster to the smaller, not in the order of the line-up. A
    // lone monster is drawn at 1.5 times its display scale and a pair at 1.2 times, which makes
    // Mon_0 0.9 * 1.2 = 1.08. Three keep their own scales, while in the boss room each is drawn at
    // 1.
    const std::pair<const char*, std::vector<Place>> cases[] = {
        {"MonsterRoom Mon_1", {{{0, -604}, 1.5f}}},
        {"MonsterRoom Mon_0 Mon_1", {{{160, -320}, 1.2f}, {{-220, -500}, 1.08f}}},
        {"MonsterRoom Mon_1 Mon_0 Mon_5", {{{0, 0}, 1.15f}, {{220, -210}, 1}, {{-220, -300}, 0.9f}}},
        {"BossRoom Mon_1 Mon_6 Mon_5", {{{0, 0}, 1}, {{220, -210}, 1}, {{-220, -270}, 1}}},
    };
    for (const auto& [line_up, places] : cases) {
        SCOPED_TRACE(line_up);
        Stage(line_up);
        // A pair uses the two side nodes, so the node called Boss moves back to slot 2, where it
        // stays hidden. With one or three monsters it is slot 0.
        EXPECT_EQ(MonsterSlot(places.size() == 2 ? 2 : 0).Name(), "Boss");
        for (int slot = 0; slot < kMonsterSlots; ++slot) {
            ASSERT_EQ(MonsterSlot(slot).IsActive(), slot < std::ssize(places));
            if (slot >= std::ssize(places)) continue;
            EXPECT_EQ(MonsterSlot(slot).AnchoredPosition(), places[slot].at);
            EXPECT_FLOAT_EQ(MonsterSlot(slot).Find("Bone").Scale().x, places[slot].scale);
        }
    }
}

// Every monster that has a damage hint to give counts a showing, five of each kind in all, but a fight shows each
// bubble beside the first of them in the row only. A magical monster counts the magic hint and not the element hint,
// until the magic hint is spent. Mon_3 is magical, Mon_13 magical with an element; Mon_37, Mon_23 and Mon_31 strike
// with bodies and have elements, which dreams from the fourth on give them.
TEST_F(Battleground, EveryMonsterCountsItsDamageHintButAFightShowsEachBubbleOnce) {
    Play("prepare run Dungeon_6");
    struct Fight {
        int magic_shown, element_shown;  // the counters after the fight has been set up
        int magic_slot, element_slot;    // the slot that shows the bubble, or -1
    };
    struct Case {
        const char* line_up;
        int magic_before, element_before;
        std::vector<Fight> fights;
    };
    // In the last case the magic count stands at 4. Mon_13 in slot 0 takes the fifth showing,
    // while the other two raise the element count to 2 and the bubble stands beside slot 1. In the
    // second fight the magic hint is spent, so Mon_13 counts the element hint too: 2 becomes 5,
    // and the bubble moves to slot 0. The third fight shows none.
    const Case cases[] = {
        {"MonsterRoom Mon_3 Mon_3 Mon_3", 0, 0, {{3, 0, 0, -1}, {5, 0, 0, -1}, {5, 0, -1, -1}}},
        {"MonsterRoom Mon_37 Mon_23 Mon_31", 0, 0, {{0, 3, -1, 0}, {0, 5, -1, 0}, {0, 5, -1, -1}}},
        {"MonsterRoom Mon_13 Mon_23 Mon_31", 4, 0, {{5, 2, 0, 1}, {5, 5, -1, 0}, {5, 5, -1, -1}}},
    };
    // Finds the slot that shows the bubble, and reports a failure if a second one does too.
    const auto shown_in = [](const char* bubble) {
        int slot = -1;
        for (int k = 0; k < kMonsterSlots; ++k) {
            if (!MonsterSlot(k).Find(std::string("Header/dmg/") + bubble).IsActive()) continue;
            EXPECT_EQ(slot, -1) << bubble << " beside slots " << slot << " and " << k;
            slot = k;
        }
        return slot;
    };
    for (const Case& test : cases) {
        // The counts are set once for a case and not for each fight, because each fight has to
        // start from what the one before it left.
        Play("set key showboss_magic_hint " + std::to_string(test.magic_before));
        Play("set key showboss_element_hint " + std::to_string(test.element_before));
        for (std::size_t fight = 0; fight < test.fights.size(); ++fight) {
            SCOPED_TRACE(std::string(test.line_up) + ", fight " + std::to_string(fight + 1));
            Stage(test.line_up);
            const Fight& expected = test.fights[fight];
            EXPECT_EQ(DataManager::Zr_GetInt_InOtherKeyValueSavePairs("showboss_magic_hint"), expected.magic_shown);
            EXPECT_EQ(DataManager::Zr_GetInt_InOtherKeyValueSavePairs("showboss_element_hint"), expected.element_shown);
            EXPECT_EQ(shown_in("MagicAttackInfo"), expected.magic_slot);
            EXPECT_EQ(shown_in("ElementAttackInfo"), expected.element_slot);
        }
    }
}

// A damage hint leaves in view the icons of every monster's header and of every doll card. The line-ups give it to the
// large monster, whose hint stands beside its header, and to the right-hand and the left-hand one, whose hints hang
// over the party's row.
TEST_F(Battleground, ADamageHintLeavesTheIconsBesideItInView) {
    Play("prepare run Dungeon_6");
    // Two boxes are clear of each other if they lie apart on either axis; edges that just touch
    // count as clear.
    const auto clear = [](const Rect& one, const Rect& other) {
        return one.min.y >= other.max.y || other.min.y >= one.max.y || one.max.x <= other.min.x ||
               other.max.x <= one.min.x;
    };
    for (const char* line_up :
         {"MonsterRoom Mon_37 Mon_23 Mon_31", "MonsterRoom Mon_6 Mon_23 Mon_31", "MonsterRoom Mon_6 Mon_1 Mon_31"}) {
        SCOPED_TRACE(line_up);
        // Without this the showings would be used up by the earlier line-ups, and there would be
        // no bubble to measure.
        Play("set key showboss_element_hint 0");
        Stage(line_up);
        Node hint;
        for (int slot = 0; slot < kMonsterSlots; ++slot)
            if (const Node shown = MonsterSlot(slot).Find("Header/dmg/ElementAttackInfo"); shown.IsActive())
                hint = shown;
        ASSERT_TRUE(hint);
        const Rect bubble = Stage::PixelRect(hint);
        std::vector<std::pair<std::string, Node>> icons;
        for (int slot = 0; slot < kMonsterSlots; ++slot)
            for (const char* icon : {"Header/dmg/dmg", "Header/dmg/tag"})
                icons.emplace_back(MonsterSlot(slot).Name() + "/" + icon, MonsterSlot(slot).Find(icon));
        // Slot 0 is the hero, who is shown in the page's status area and not on a doll card.
        for (int slot = 1; slot < kHeroSlots; ++slot)
            for (const char* icon : {"frame2/career", "frame2/tag"})
                icons.emplace_back(PartySlot(slot).Name() + "/" + icon, PartySlot(slot).Find(icon));
        for (const auto& [name, icon] : icons) EXPECT_TRUE(clear(bubble, Stage::PixelRect(icon))) << name;
    }
}

// Where in a frame's drawing the node's own picture or text comes: the last item that fills its box, or -1.
std::ptrdiff_t DrawnAt(const DrawList& frame, const Node& node) {
    // Nodes are matched to drawn items by their boxes alone, with corners less than a pixel off.
    // The search runs from the end because later items are painted over earlier ones. Callers have
    // to check for -1 separately: it is lower than any real position and would pass as lying
    // underneath.
    const Rect box = Stage::PixelRect(node);
    const auto near = [](Vec2 one, Vec2 other) { return std::abs(one.x - other.x) + std::abs(one.y - other.y) < 1; };
    for (auto i = std::ssize(frame) - 1; i >= 0; --i) {
        const Rect drawn = frame[i].transform.Bounds(frame[i].rect);
        if (near(drawn.min, box.min) && near(drawn.max, box.max)) return i;
    }
    return -1;
}

// A page or window that the player opens mid-fight lies over all that the fight floats above its page: the numbers,
// the words of a status, the damage hints and the light of a heal. One opened from another lies over that one, and the
// shell's toasts over both.
TEST_F(Battleground, WindowsOpenedInAFightLieOverItsFloatingWords) {
    Play("prepare run Dungeon_6");
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* window;
        const char* over;  // a part of the window that it opens from, if any
    };
    // An entry that opens one window from another opens the lower one first and names it last, so
    // that the order of the two can be checked as well.
    const Case cases[] = {
        {"the battle bag", OpenBagOnBattle, "DunItemWindow/Plate", nullptr},
        {"the hero's page", [] { ShowHeroStatusInDungeon({}); }, "HeroStatus/Backdrop", nullptr},
        {"the hero's page from the bag",
         [] {
             OpenBagOnBattle();
             ShowHeroStatusInDungeon(OpenBagOnBattle);
         },
         "HeroStatus/Backdrop", "DunItemWindow/Plate"},
        {"the quick items from the bag",
         [] {
             OpenBagOnBattle();
             SelectQuickItem(OpenBagOnBattle);
         },
         "QuickItemWindow/Plate", "DunItemWindow/Plate"},
        {"a piece to wear from the hero's page",
         [] {
             ShowHeroStatusInDungeon({});
             Equip_change(0, {});
         },
         "ChangeEquip/Backdrop", "HeroStatus/Frame/Plate"},
        {"the filter over the pieces",
         [] {
             Equip_change(0, {});
             Equip_filter_panel({});
         },
         "filter_panel/Plate", "ChangeEquip/basicinfo/before"},
        {"the skill list", [] { Setup_skill_list({}); }, "DungeonPage/Skill_list/Plate", nullptr},
        {"the settings", OpenBattleSetting, "DungeonPage/SettingWindow/Content/Plate", nullptr},
        {"the sanity trades", OpenExchangePanel, "DungeonPage/exchangePanel/Plate", nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Stage() counts showings of the hint, so the count goes back to 0 for each entry to have
        // a bubble to cover.
        Play("set key showboss_element_hint 0");
        Stage("MonsterRoom Mon_37 Mon_23 Mon_31");
        const BattleState& fight = GameManager::battle();
        // One float of each sort: a heal on the hero, a hit on a doll and a word on a monster. The
        // heal also brings the light that is collected below.
        BattleAnim(fight.heroesInBattle[0], FighterAnim::Heal, "+1234", TextTint::Heal);
        BattleAnim(fight.heroesInBattle[1], FighterAnim::Hurt, "-567", TextTint::Physical);
        BattleAnim(fight.monstersInBattle[0], FighterAnim::None, "Slowed", TextTint::Magical);
        // The first child of each number box stays there when nothing floats, so the floats are
        // counted from 1. A float shows either its Word or its number, and the active one is what
        // gets drawn.
        std::vector<Node> floating{MonsterSlot(0).Find("Header/dmg/ElementAttackInfo")};
        for (const Node& box :
             {FindOnPage("Status/NumBox"), PartySlot(1).Find("NumBox"), MonsterSlot(0).Find("NumBox")})
            for (int i = 1; i < box.ChildCount(); ++i)
                floating.push_back(box.Child(i).Find(box.Child(i).Find("Word").IsActive() ? "Word" : "Num/Face"));
        ASSERT_EQ(floating.size(), 4u);
        ASSERT_TRUE(floating[0].IsVisible());
        // The light of the heal.
        for (const Node& effect : MainCanvas().Find("EffectPanel").Children())
            if (effect.IsActive()) floating.push_back(effect);
        // One hint, three words and one light. Counting them first keeps the checks below from
        // passing over something that never appeared.
        ASSERT_EQ(floating.size(), 5u);

        test.open();
        ViewManager::PopUpMessage("Slowed");
        // Long enough for the windows and the toast to be laid out, and short enough that the
        // words are still floating when the frame is taken.
        driver.Wait(0.1);
        const DrawList frame = DrawFrame();
        const std::ptrdiff_t window = DrawnAt(frame, FindWindow(test.window));
        ASSERT_GE(window, 0);
        for (const Node& words : floating) {
            const std::ptrdiff_t drawn = DrawnAt(frame, words);
            EXPECT_GE(drawn, 0) << words.Path();
            EXPECT_LT(drawn, window) << words.Path();
        }
        if (test.over) {
            const std::ptrdiff_t under = DrawnAt(frame, FindWindow(test.over));
            EXPECT_GE(under, 0);
            EXPECT_LT(under, window);
        }
        // The message was popped up last, so its node is the last child of the canvas.
        const Node toast = ToolCanvas().Child(ToolCanvas().ChildCount() - 1);
        EXPECT_GT(DrawnAt(frame, toast), window);

        // Hides each window that the table can open, whichever this entry used, so that the next
        // one starts with a bare fight.
        for (const char* open : {"DunItemWindow", "HeroStatus", "QuickItemWindow", "ChangeEquip", "filter_panel",
                                 "DungeonPage/Skill_list", "DungeonPage/SettingWindow", "DungeonPage/exchangePanel"})
            FindWindow(open).Hide();
    }
}

// An auto battle plays on while the player looks at one of the fight's windows, and can end the run beneath it. The
// pages that end the run then come first: the windows close, rather than lie over them with ways out of a run that is
// over.
TEST_F(Battleground, ARunThatEndsUnderTheFightsWindowsClosesThem) {
    const char* const windows[] = {"DungeonPage/SettingWindow",
                                   "DungeonPage/exchangePanel",
                                   "DungeonPage/MonsterDetail",
                                   "DungeonPage/Doll_info",
                                   "DungeonPage/Skill_list",
                                   "HeroStatus",
                                   "ChangeEquip",
                                   "filter_panel",
                                   "DunItemWindow",
                                   "QuickItemWindow"};
    // Both endings are tried, since a win and a loss lead to different pages.
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Play("prepare run Dungeon_2");
        Stage("MonsterRoom Mon_1 Mon_0");
        const BattleState& fight = GameManager::battle();
        OpenBagOnBattle();
        SelectQuickItem(OpenBagOnBattle);
        Setup_skill_list({});
        ShowMonsterDetailInBattle(*fight.monstersInBattle[0]);
        Show_doll_status(fight.heroesInBattle[1]);
        ShowHeroStatusInDungeon({});
        Equip_change(0, {});
        Equip_filter_panel({});
        OpenExchangePanel();
        OpenBattleSetting();
        driver.Wait(0.5);
        // The windows must be seen open first; otherwise finding them closed after the end would
        // prove nothing.
        for (const char* window : windows) ASSERT_TRUE(FindWindow(window).IsVisible()) << window;

        GameManager::GameOver(won);
        driver.Wait(1);
        for (const char* window : windows) EXPECT_FALSE(FindWindow(window).IsVisible()) << window;
        // Which page comes up depends on how the run ended, so the visible one is looked up and
        // its name handed on to the script.
        std::string shown;
        for (const char* page : {"EXPDropPanel", "EnergyBonus", "LosePage"})
            if (FindWindow(page).IsVisible()) shown = page;
        ASSERT_FALSE(shown.empty());
        Play("uncovered " + shown);
    }
}

TEST_F(Battleground, TheActorsTimeLineRunsFullAndEmpties) {
    Stage("MonsterRoom Mon_1");
    BattleState& fight = GameManager::battle();
    // A quarter of a round's time must show as a quarter of the bar. This doll is not the one
    // acting, so its bar stays at 0.25 while the actor's runs full and empties.
    fight.heroTimeline[2] = DungeonManager::data().UnitRoundTime / 4;
    RefreshBattleTimeLine(fight.monstersInBattle[0], 1);

    const Node actor_bar = MonsterSlot(0).Find("Header/TLine");
    // The two waits fall on either side of one second: nearly full at 0.9, empty at 1.1.
    driver.Wait(0.9);
    EXPECT_GT(Filled(actor_bar), 0.9f);
    driver.Wait(0.2);
    EXPECT_EQ(Filled(actor_bar), 0);
    EXPECT_FLOAT_EQ(Filled(PartySlot(2).Find("TLine")), 0.25f);
}

TEST_F(Battleground, AMonsterKilledWhileWincingStaysGoneUntilItsSlotIsReused) {
    Stage("MonsterRoom Mon_1");
    const Fighter monster = GameManager::battle().monstersInBattle[0];
    const Node picture = MonsterSlot(0).Find("Bone/img");
    const Node numbers = MonsterSlot(0).Find("NumBox");
    BattleAnim(monster, FighterAnim::Hurt, "-12", TextTint::Magical);
    // Short enough to catch the monster in the middle of its wince, so that death has to take over
    // from an animation still under way.
    driver.Wait(0.15);
    BattleAnim(monster, FighterAnim::Death, "Crushed", TextTint::Physical);
    // The hit shows the icon of its magical tint. The word of the death shows no icon, although
    // its tint is physical.
    EXPECT_TRUE(numbers.Child(1).Find("M_ATK").IsActive());
    EXPECT_FALSE(numbers.Child(2).Find("P_ATK").IsActive());

    // Time for both animations to run out. If the wince still ended by giving the picture its
    // colour back, the dead monster would reappear here.
    driver.Wait(1);
    EXPECT_EQ(picture.GetColor().a, 0);
    EXPECT_EQ(numbers.ChildCount(), 1);
    // Bringing in the next monster has to undo what death did to the picture, its colour as well
    // as its size.
    BattleAnim(monster, FighterAnim::Switch, "", TextTint::Physical);
    EXPECT_EQ(picture.GetColor(), kWhite);
    EXPECT_EQ(picture.Scale().x, 1);
}

// The widest figures of the tables: a cursed chest's guard hits for eight digits, and a monster heals a share of nine.
// A word with nothing to draw floats too, and stays somewhere.
TEST_F(Battleground, FloatingNumbersStayWholeOnTheScreenAllTheirWay) {
    // Collects the floats anew at each call, because they leave their boxes one by one while the
    // test steps through the frames.
    const auto floating = [] {
        std::vector<Node> boxes{FindOnPage("Status/NumBox")};
        for (int slot = 0; slot < kMonsterSlots; ++slot) boxes.push_back(MonsterSlot(slot).Find("NumBox"));
        for (int card = 1; card < kHeroSlots; ++card) boxes.push_back(PartySlot(card).Find("NumBox"));
        std::vector<Node> numbers;
        for (const Node& box : boxes)
            for (int i = 1; i < box.ChildCount(); ++i) numbers.push_back(box.Child(i));
        return numbers;
    };
    for (const char* window : {"540 960", "540 1200", "720 960"}) {
        SCOPED_TRACE(window);
        Play(std::string("resize ") + window);
        Stage("MonsterRoom Mon_1 Mon_0 Mon_5");
        const BattleState& fight = GameManager::battle();
        std::vector<Fighter> everyone = Occupants(fight.heroesInBattle);
        for (const Fighter& unit : Occupants(fight.monstersInBattle)) everyone.push_back(unit);
        for (const Fighter& unit : everyone) {
            // Twice each, so that both sides of the jump come up.
            for (int time = 0; time < 2; ++time) {
                BattleAnim(unit, FighterAnim::Heal, "+155516900", TextTint::Heal);
                BattleAnim(unit, FighterAnim::Hurt, "-15147000", TextTint::Physical);
                BattleAnim(unit, FighterAnim::None, " ", TextTint::Physical);
            }
        }

        // Visible side bars narrow the space: the left one's right edge and the right one's left
        // edge become the limits.
        Rect frame{{}, Stage::PixelSize()};
        if (const Node bar = Stage::TryFind("MainCanvas/leftInterset"); bar.IsVisible())
            frame.min.x = Stage::PixelRect(bar).max.x;
        if (const Node bar = Stage::TryFind("MainCanvas/rightInterset"); bar.IsVisible())
            frame.max.x = Stage::PixelRect(bar).min.x;
        // Two rounds of three floats make six for each fighter. Starting with fewer would let the
        // loop below end early and find no fault.
        ASSERT_EQ(std::ssize(floating()), 6 * std::ssize(everyone));
        std::string outside;
        int faults = 0;
        // Runs a sixtieth of a second at a time until the last float has gone, so the whole path
        // is checked and not just its ends.
        for (int frames = 0; !floating().empty(); ++frames) {
            for (const Node& number : floating()) {
                const Rect box = Stage::PixelRect(number);
                // A box that is not a number compares false with both limits and would slip
                // through, so the blank word needs this check of its own.
                const bool placed = std::isfinite(box.min.x) && std::isfinite(box.max.x);
                // Faults are counted to the end, but only the first five are described, to keep
                // the message readable.
                if ((!placed || box.min.x < frame.min.x || box.max.x > frame.max.x) && ++faults <= 5)
                    outside += fmt::format("\n  {} at frame {}: {} to {}", number.Path(), frames, box.min.x, box.max.x);
            }
            driver.Wait(1.0 / 60);
        }
        EXPECT_EQ(faults, 0) << "the screen runs from " << frame.min.x << " to " << frame.max.x << outside;
    }
}

TEST_F(Battleground, BuffsOfOneKindMergeAndLeaveWithTheirMonster) {
    Stage("MonsterRoom Mon_1 Mon_1");
    Play("give buff monster 1 Burning\n give buff monster 1 Burning\n give buff monster 1 DmgInc");
    const Node rows = MonsterSlot(1).Find("Header/Buffs/Viewport/Content");
    // The first two children are there apart from these buffs. Three buffs were given, but the two
    // Burning ones share a row, so the rows make up children 2 and 3.
    ASSERT_EQ(rows.ChildCount(), 4);
    EXPECT_EQ(rows.Child(2).Name(), "Harmful");
    EXPECT_EQ(rows.Child(3).Name(), "Helpful");
    // One effect hangs on the monster although it was set burning twice.
    EXPECT_EQ(ViewManager::LastingEffectsOf(MonsterSlot(1)).ChildCount(), 1);

    // Emptying the slot in the battle state does not touch the scene; the refresh below is what
    // takes the effects off.
    GameManager::battle().monstersInBattle[1] = nullptr;
    RefreshBattleground();
    EXPECT_EQ(ViewManager::LastingEffectsOf(MonsterSlot(1)).ChildCount(), 0);
}

// A missing particle effect, animation or text is a logged error.
TEST_F(Battleground, EverySkillPlaysOutAndLeavesOnlyBuffsThatCanBeRead) {
    Stage("MonsterRoom Mon_1 Mon_1");
    BattleState& fight = GameManager::battle();
    for (const auto family : {HeroAttackSkills(), HeroSupportSkills(), DollSkills(), MonsterSkills()}) {
        // The families have the same type, so the monsters' own is told apart by where its data
        // lies. It decides which side gives the blow.
        const bool by_monster = family.data() == MonsterSkills().data();
        for (const auto& [skill, effect] : family) {
            SCOPED_TRACE(EnumName(skill));
            // Health is filled up again before each skill, so that the damage of many skills does
            // not add up to a death.
            Play("set fighters-hp 1000000000");
            const Fighter giver = by_monster ? fight.monstersInBattle[0] : fight.heroesInBattle[0];
            const Fighter target = by_monster ? fight.heroesInBattle[0] : fight.monstersInBattle[0];
            const Ref<BattleEvent> event = MakeBattleEvent(giver, EnumName(skill));
            event->takers->push_back(target);
            fight.sequences.Start(effect({.event = event, .giver = giver, .physical = 10, .magic = 10, .level = 1}));
            driver.Wait(2.1);
            // One skill blows its user up.
            if (!fight.monstersInBattle[0]) fight.monstersInBattle[0] = giver;

            for (const Fighter& unit : {giver, target}) {
                // The line of a buff that is shown must begin with a capital letter, which is how
                // a text that was not found gives itself away. Hidden buffs need no text.
                for (const Buff& buff : GameManager::Battle_get_combined_buffs(*unit)) {
                    EXPECT_TRUE(!buff.show || std::isupper(FullBuffLine(buff, "1").front())) << EnumName(buff.id);
                }
            }
        }
    }
}

TEST_F(Battleground, AMaximumOfNothingDrawsAnEmptyBar) {
    Stage("MonsterRoom Mon_1");
    // A zero maximum would turn the share into a division by zero. One bar of each sort is tried:
    // a monster's health, the hero's mana and a doll's health. A width that is not a number would
    // fail too, as it equals nothing.
    Monster(0).H_maxHp = 0;
    DungeonManager::data().hero->H_maxMp = 0;
    GameManager::battle().heroesInBattle[1]->H_maxHp = 0;
    RefreshBattleground();
    driver.Wait(0.3);
    for (const Node& bar : {MonsterSlot(0).Find("Header/HP"), FindOnPage("Status/Bars/MP"), PartySlot(1).Find("HP")})
        EXPECT_EQ(Filled(bar), 0) << bar.Path();
}

TEST_F(Battleground, ThePartyStepsBackAfterAFight) {
    // Taken before the fight is staged, because staging it moves the cards away from here.
    const Vec2 resting = PartySlot(1).WorldPosition();
    Stage("MonsterRoom Mon_1");
    driver.Wait(0.5);
    EXPECT_NE(PartySlot(1).WorldPosition(), resting);
    // The monster is left in its slot, so it is the flag, read at the refresh, that sends the
    // party back.
    GameManager::battle().fighting = false;
    RefreshDungeonRoom();
    driver.Wait(0.5);
    EXPECT_EQ(PartySlot(1).WorldPosition(), resting);
}

}  // namespace
