/*
 * Runs sprite and particle effects on a small hand-made battlefield and checks their frames,
 * places, sizes and clean-up. The fixture builds one hero and three monster slots, plus the two
 * panels that hold pooled and lasting effects, all under one canvas that also runs the animations.
 * Tests start an effect, let simulated time pass and look at the nodes it leaves.
 */
#include "shell/effects/effects.h"

#include <gtest/gtest.h>

#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "engine/widgets/particles.h"
#include "shell/canvases.h"
#include "shell/effects/skill_effects.h"
#include "support/sandbox.h"
#include "support/scene.h"

namespace {

using Place = SkillEffectPlay::Place;

class EffectsTest : public testing::Test {
protected:
    EffectsTest() {
        // One world unit is 100 layout units: the hero's y of -500 becomes -5, and the 40 of a
        // monster's third child becomes 0.4. The skill effect test relies on both.
        Layouts::FromText(R"(<node name="Battleground">
            <node name="Heroes"><node name="Charactor" size="100" y="-500"/></node>
            <node name="Monsters"><repeat count="3">
              <node name="M$i" size="100" x="$i*100"><node/><node/><node size="10" y="40"/></node>
            </repeat></node></node>)",
                          canvas);
        Layouts::Make("LastingEffectPanel", canvas);
        Layouts::Make("EffectPanel", canvas);
    }

    Node Slot(int index) const { return canvas.Find("Battleground/Monsters").Child(index); }
    SequenceHandle Cast(SkillEffectPlay play) const {
        return canvas.Run(ViewManager::AnimationPlayer(play, canvas.Find("Battleground"), monsters));
    }

    // Initialised before the constructor's body runs, which already builds the battlefield on it.
    Node canvas = BuildLayout("<node/>").Root().SetName("MainCanvas");
    std::vector<Ref<HeroInDungeon>> monsters = {New<HeroInDungeon>(), New<HeroInDungeon>(), New<HeroInDungeon>()};
};

TEST_F(EffectsTest, EveryKindPlaysAllItsFramesAndThePoolIsReused) {
    const Node pool = canvas.Find("EffectPanel");
    for (int round = 0; round < 2; ++round) {
        for (const char* kind :
             {"heal", "upgrade", "debuff", "attack", "buff", "attack1", "attack2", "attack3", "dust"})
            ViewManager::PlayEffect(kind, {1, 2}, 2);
        // Still nine in the second round: each kind takes up its hidden node again instead of
        // adding another.
        EXPECT_EQ(pool.ChildCount(), 9);
        EXPECT_EQ(pool.Child(0).Scale().x, 50);
        EXPECT_EQ(pool.Child(1).Scale().x, 10);
        PassTime(0.81);
        for (const Node& effect : pool.Children()) EXPECT_FALSE(effect.IsActive());
    }
    ViewManager::PlayEffect("unknown", {});
    EXPECT_FALSE(pool.Child(0).IsActive());
}

TEST_F(EffectsTest, TheFramePlayerLoopsOrEndsInItsActionOrByHiding) {
    const std::string path = "Animation/LvUp/Num_Start/出现";
    const Node looping = BuildLayout("<image/>"), hiding = looping.Clone(), staying = looping.Clone();
    bool ended = false;
    canvas.Run(ViewManager::newSpritePlayer(path, 4, looping, {}, true, 0.1f));
    canvas.Run(ViewManager::newSpritePlayer(path, 4, hiding, {}, false, 0.1f));
    canvas.Run(ViewManager::newSpritePlayer(
        path, 4, staying, [&] { ended = true; }, false, 0.1f, true));
    // Four frames of 0.1 s take 0.4 s. At 0.55 s the looping player is in its sixth step, which is
    // frame 2 again, while the other two have ended: one is hidden, the other keeps its node
    // visible and is back at frame 1.
    PassTime(0.55);
    EXPECT_EQ(looping.SpritePath(), path + " (2)");
    EXPECT_FALSE(hiding.IsActive());
    EXPECT_TRUE(ended && staying.IsActive());
    EXPECT_EQ(staying.SpritePath(), path + " (1)");
}

TEST_F(EffectsTest, ALastingEffectLoopsInItsFightersHolder) {
    ViewManager::StayEffect("burn", {1, 2}, Slot(1));
    RunFrames(2);
    const Node effect = canvas.Find("EffectPanel (1)/M1").Child(0);
    EXPECT_TRUE(effect.SpritePath().starts_with("Animation/burn/"));
    EXPECT_NEAR((effect.WorldPosition() - Vec2{1, 2}).Length(), 0, 1e-4);
    EXPECT_EQ(effect.GetColor().a, 1);
}

TEST_F(EffectsTest, ASkillEffectIsSizedForTheRowTintedAndTakenAwayEvenIfStopped) {
    // Stopping the sequence at once leaves the bolt in place for now; the child count at the end
    // shows that it is taken away all the same.
    Cast({SkillFx::kMagicBolt, Place::Target, monsters[2], "00FF00"}).Stop();
    const Node bolt = Slot(2).Find("Magic attack");
    EXPECT_EQ(bolt.Scale().x, 50);
    EXPECT_NEAR(bolt.WorldPosition().y, 0.4, 1e-4);
    EXPECT_EQ(bolt.GetAll<Particles>().at(0)->GetColor(), Color::Hex(0x00FF00));

    // Empty places in the row must be accepted, and they leave the target as the only monster.
    monsters[0] = monsters[1] = nullptr;
    Cast({SkillFx::kFireBomb, Place::Thrown, monsters[2]});
    const Node bomb = Slot(2).Find("ExplosionBomb5");
    // A thrown effect starts at the hero's height, then flies to the target and grows to its full
    // scale of 80.
    EXPECT_NEAR(bomb.WorldPosition().y, -5, 1e-4);
    RunFrames(0.35);
    EXPECT_NEAR((bomb.WorldPosition() - Vec2{2.3f, 1.5f}).Length(), 0, 1e-3);
    EXPECT_LT(bomb.Scale().x, 70);
    RunFrames(0.2);
    EXPECT_FLOAT_EQ(bomb.Scale().x, 80);
    RunFrames(0.5);
    // Just the slot's own three children are left, so both the bolt and the bomb are gone.
    EXPECT_EQ(Slot(2).ChildCount(), 3);
}

TEST_F(EffectsTest, AStunnedMonsterIsNotJolted) {
    monsters[0]->buffList.push_back(New<Buff>("stun", BuffType::Stun, 1));
    canvas.Run(ViewManager::Shake(Slot(0), monsters[0]));
    RunFrames(1.1);
    EXPECT_FALSE(Slot(0).IsTweening());
    // The shake keeps running while the monster is stunned and looks at the buffs again, so it
    // resumes without a new call.
    monsters[0]->buffList.clear();
    RunFrames(1);
    EXPECT_TRUE(Slot(0).IsTweening());
}

}  // namespace
