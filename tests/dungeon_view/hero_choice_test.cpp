/*
 * Checks what the player can pick during the hero's turn in a fight, and what a refused or
 * abandoned pick leaves behind. Items and skills are handed out before the monster room is staged,
 * and the fight's numbers are set before the choice is opened, so that the cards are drawn from
 * them. Input goes through scripted taps or the driver. Results are read from the battle state and
 * the run's bag as well as from the widgets on the page, so that the two cannot drift apart
 * unnoticed.
 */
#include <gtest/gtest.h>

#include "battle/action.h"
#include "battle/hero_turn.h"
#include "battle/skill_catalogue.h"
#include "core/language.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon_view/battle/battleground.h"
#include "dungeon_view/battle/choice/skill_bar.h"
#include "dungeon_view/battle/choice/skill_menus.h"
#include "dungeon_view/battle/fighter_details.h"
#include "dungeon_view/dungeon_screen.h"
#include "shell/canvases.h"
#include "shell/widgets/motion.h"
#include "support/screen_fight.h"

namespace {

using namespace ViewDungeon;
using GameManager::battle;

// The tap command takes paths that start at DungeonPage, while FindOnPage takes them without that
// name. The closing slash lets a card's name follow directly.
constexpr char kCards[] = "DungeonPage/Battleground/quickUseBar/ScrollView/Viewport/Content/";

class HeroChoice : public testing::Test, protected ScreenFight {
protected:
    // The hero's turn at once, with nothing else on the way.
    void OpenChoice() {
        battle().sequences.Start(GameManager::PlayerTurn(0, true));
        driver.Wait(0.1);
        // A failed ASSERT leaves just this helper, so the test that called it would still run on.
        ASSERT_TRUE(battle().playerTurn);
    }

    static bool Shown(std::string_view path) { return FindOnPage(path).IsVisible(); }
    // A stack that is gone counts as 0, so callers can compare numbers without checking for null.
    static double Carried(std::string_view id) {
        const Ref<Item> stack = DungeonManager::GetItem(id);
        return stack ? stack->num : 0;
    }
};

TEST_F(HeroChoice, ADollsSkillPutAsideForAutoBattleOrAnItemIsForgotten) {
    // Two are given so that one use leaves a stack of 1 to count at the end.
    Play("give run Item_BA_27 2\n set cat 3");
    Stage("MonsterRoom Mon_1");
    // The large hit points are meant to outlast the turns played by auto battle before the hero is
    // asked again.
    Play("set fuel 100\n set fighters-hp 100000");

    OpenChoice();
    Play("tap DungeonPage/Battleground/Heroes/Doll0_L/bubble/yes");
    ASSERT_TRUE(battle().doll_skill);
    // The doll's skill is picked but not yet used, so switching to auto battle has to drop the
    // pick and close the skill bar.
    Play("tap DungeonPage/Header/autoBat");
    EXPECT_FALSE(battle().doll_skill);
    EXPECT_FALSE(Shown("Battleground/Skill_bar"));
    Play("tap DungeonPage/Header/autoBat");

    ASSERT_TRUE(driver.WaitFor([] { return battle().playerTurn; }, 30));
    // Fuel is filled up again so that the second pick does not depend on what the turns in between
    // used.
    Play("set fuel 100");
    Play("tap " + std::string(kCards) + "attack/icon");
    Play("tap DungeonPage/Battleground/Heroes/Doll0_L/bubble/yes");
    ASSERT_TRUE(battle().doll_skill);
    // The item is used on the hero while the doll's skill is still pending. The item wins: the
    // pick is cleared, the turn is spent and the stack goes from 2 to 1.
    Play(R"(tap DungeonPage/Status/Bag
            tap DunItemWindow/ScrollView/Viewport/Content/Item_BA_27
            tap DunItemWindow/ItemDetailPanel/Frame/use
            tap DungeonPage/Battleground/Heroes/Charactor/bubble/Pointer)");
    EXPECT_FALSE(battle().doll_skill);
    EXPECT_FALSE(battle().playerTurn);
    EXPECT_EQ(Carried("Item_BA_27"), 1);
}

TEST_F(HeroChoice, CardsThatCannotBePlayedSayWhyAndDoNothingElse) {
    Play("give skill Skill_HeavyHit\n give skill Skill_DoubleHit");
    Stage("MonsterRoom Mon_1");
    Play("set fighters-hp 100000\n set mp 5");
    // Each card meets its own obstacle, set before the cards are drawn: D_run_R at 0 for flee, a
    // cooldown of 2 for Skill_HeavyHit, and the mp of 5 for Skill_DoubleHit.
    DungeonManager::data().D_run_R = 0;
    DungeonManager::data().hero->GetSkillWithID(SkillType::Skill_HeavyHit)->coolDownLeft = 2;
    OpenChoice();

    struct Case {
        const char* card;
        std::string mark;
        std::string toast;
    };
    // The 2 in both texts of Skill_HeavyHit is the coolDownLeft set above, so they must change
    // together.
    const Case cases[] = {
        {"Skill_HeavyHit", Language::Get("info_42") + ":2" + Language::Get("info_38"),
         Language::Get("info_43") + "\n2" + Language::Get("info_38")},
        {"Skill_DoubleHit", Language::Get("info_41"), Language::Get("info_41")},
        {"flee", "", Language::Get("info_40")},
    };
    for (const auto& [card, mark, toast] : cases) {
        SCOPED_TRACE(card);
        const Node face = FindOnPage("Battleground/quickUseBar/ScrollView/Viewport/Content").Find(card);
        // A hidden mark is read as an empty string, which is how flee is expected to look playable
        // and still refuse the tap.
        EXPECT_EQ(face.Find("cd").IsActive() ? face.Find("cd").GetText() : "", mark);
        driver.Tap(face.Find("icon"));
        EXPECT_EQ(driver.Visible("PopUpMsg").GetText(), toast);
        EXPECT_FALSE(Shown("Battleground/Skill_bar"));
        EXPECT_TRUE(battle().playerTurn);
        // The pause gives the toast time to go, so that the next card is not checked against the
        // last one's message.
        driver.Wait(2);
    }
}

TEST_F(HeroChoice, TheScrollCardOffersEachScrollLikeASkillAndCanBePutBack) {
    Play("give run Skill_FireBall 2\n give run Skill_HeavyHit");
    Stage("MonsterRoom Mon_1");
    Play("set fighters-hp 100000\n set mp 100");
    OpenChoice();

    Play("tap " + std::string(kCards) + "scroll/icon");
    EXPECT_TRUE(Shown("Battleground/ScrollSkill"));
    // Skill_FireBall was given first and is the scroll selected when the card opens.
    EXPECT_TRUE(SkillBar().Find("name").GetText().starts_with(SkillManager::GetName("Skill_FireBall")));
    EXPECT_TRUE(Shown("Battleground/Monsters/Boss/Pointer"));

    // Cancelling spends no scroll and falls back to the attack card, so the monster can still be
    // picked as a target.
    Play("tap DungeonPage/Battleground/Skill_bar/cancelBtn");
    EXPECT_FALSE(Shown("Battleground/ScrollSkill"));
    EXPECT_FALSE(Shown("Battleground/Skill_bar"));
    EXPECT_TRUE(Shown(std::string("Battleground/quickUseBar/ScrollView/Viewport/Content/attack/frame")));
    EXPECT_TRUE(Shown("Battleground/Monsters/Boss/Pointer"));
    EXPECT_EQ(Carried("Skill_FireBall"), 2);

    Play("tap " + std::string(kCards) + "scroll/icon");
    // Tapping the monster uses the selected scroll: Skill_FireBall goes from 2 to 1, and the other
    // scroll stays.
    Play("tap DungeonPage/Battleground/Monsters/Boss");
    EXPECT_FALSE(battle().playerTurn);
    EXPECT_EQ(Carried("Skill_FireBall"), 1);
    EXPECT_EQ(Carried("Skill_HeavyHit"), 1);
}

TEST_F(HeroChoice, TheWheelTurnsFurtherForMoreCardsAndHoldsTenAtMost) {
    Stage("MonsterRoom Mon_1");
    OpenChoice();
    const Node wheel = FindOnPage("Battleground/SkillCards");
    struct Case {
        int cards;
        float total_angle;
        float pad_width;
    };
    // Past four cards, each further one adds 36 to the angle and 500 to the pad. Seven cards give
    // 3 * 36 = 108 and 1100 + 3 * 500 = 2600, twelve give 8 * 36 = 288 and 1100 + 8 * 500 = 5100.
    // At four the angle is 1, not 0.
    for (const auto [count, total_angle, pad_width] : {Case{4, 1, 1100}, Case{7, 108, 2600}, Case{12, 288, 5100}}) {
        SCOPED_TRACE(count);
        const SkillCard attack(Language::Get("bat_msg_attack"), MakeBattleEvent(DungeonManager::data().hero, "attack"),
                               TargetKind::Monster, true, 1, false);
        ShowSkillCards(std::vector(count, attack));
        EXPECT_EQ(wheel.Find("Info_ro").IsActive(), count > 4);
        EXPECT_EQ(wheel.Find("Circle").Get<RotatePad>().TotalAngle, total_angle);
        EXPECT_EQ(wheel.Find("RotatePad/Viewport/Content").Size().x, pad_width);

        const Node faces = wheel.Find("Circle/skills");
        ASSERT_EQ(faces.ChildCount(), count);
        // This runs for the twelve cards alone. Faces 10 and 11 exist but are hidden, and they lie
        // at the wheel's positions 0 and 1.
        for (int card = 10; card < count; ++card) {
            EXPECT_FALSE(faces.Child(card).IsActive());
            EXPECT_EQ(faces.Child(card).AnchoredPosition(),
                      wheel.Find("Circle/Pos").Child(card - 10).AnchoredPosition());
        }
        // The bag waits until the wheel is put away.
        Play("tap DungeonPage/Status/Bag");
        EXPECT_FALSE(FindWindow("DunItemWindow").IsActive());
        // The wheel has to be closed here, or the next case would open on top of it.
        Play("tap DungeonPage/Battleground/SkillCards/BackBtn");
    }
}

TEST_F(HeroChoice, TheMonsterDetailFillsItsThreeSkillRowsAndAddsMore) {
    Stage("MonsterRoom Mon_6 Mon_1");
    const Node rows = FindOnPage("MonsterDetail/SkillView/Viewport/Content");
    const auto tag = [](const char* key) { return "[" + Language::Get(key) + "]"; };

    HeroInDungeon& plain = *GameManager::Get_monster_onbat_by_index(1);
    // With no skills at all the three rows stay, each with the same filler text.
    plain.skillList.clear();
    ShowMonsterDetailInBattle(plain);
    ASSERT_EQ(rows.ChildCount(), 3);
    for (const Node& row : rows.Children()) EXPECT_EQ(row.Find("Text").GetText(), Language::Get("info_66"));

    HeroInDungeon& king = *GameManager::Get_monster_onbat_by_index(0);
    // Two skills fill four rows, one more than the monster before needed, so a row has to be
    // added. The info_87 rows come ahead of the info_88 rows.
    king.skillList = {SkillManager::GetSkillByID("Skill_MonBuff1"), SkillManager::GetSkillByID("Skill_MonBuff2")};
    ShowMonsterDetailInBattle(king);
    ASSERT_EQ(rows.ChildCount(), 4);
    const char* tags[] = {"info_87", "info_87", "info_88", "info_88"};
    for (int row = 0; row < 4; ++row) {
        EXPECT_TRUE(rows.Child(row).Find("Text").GetText().starts_with(tag(tags[row]))) << row;
    }
    // The effect panel is out of the way while the detail is open and must come back when it
    // closes. The waits on both sides of the tap let the window finish moving.
    EXPECT_FALSE(MainCanvas().Find("EffectPanel (1)").IsActive());
    driver.Wait(0.5);
    Play("tap DungeonPage/MonsterDetail/BackBtn");
    driver.Wait(0.5);
    EXPECT_FALSE(FindOnPage("MonsterDetail").IsActive());
    EXPECT_TRUE(MainCanvas().Find("EffectPanel (1)").IsActive());
}

}  // namespace
