/*
 * Exercises small services that the rest of the game leans on: the key-value text inside the
 * player data, energy, music, the bridge to the phone, weighted picks, and name, colour and copy
 * helpers. The tests act through the public calls and then look at the player data or at the state
 * of the audio and the host.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/android_or_ios.h"
#include "core/audio_manager.h"
#include "core/energy.h"
#include "core/hex_color.h"
#include "core/key_value_store.h"
#include "core/player_data.h"
#include "core/weighted_pick.h"
#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/host/host.h"
#include "support/rules.h"
#include "support/sandbox.h"

namespace {

using namespace DataManager;

TEST(KeyValueStore, ReadsStoreTheirDefaultAndWritesReplace) {
    EXPECT_EQ(Zr_GetInt_InOtherKeyValueSavePairs("start_op", 0), 0);
    EXPECT_EQ(data().otherKeyValueSavePairs, R"({"start_op":"0"})");
    // DoubleBless is not stored yet, so 10 and 2 make the 12 seen below. Numbers are kept as
    // quoted strings.
    Zr_SaveAndAddInt_InOtherKeyValueSavePairs(PrefKey::DoubleBless, 10, 2);
    Zr_SaveValue_InOtherKeyValueSavePairs("start_op", "\"");
    EXPECT_EQ(data().otherKeyValueSavePairs, R"({"start_op":"\"","DoubleBless":"12"})");
}

TEST(KeyValueStore, TextThatIsNoObjectReadsAsEmpty) {
    // The third text is well formed but nested 100,000 deep. It has to be treated as empty too,
    // without exhausting the stack, and the next read then replaces it.
    for (const std::string& text : {std::string("[1]"), std::string("{\"a\":"),
                                    "{\"b\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"}) {
        data().otherKeyValueSavePairs = text;
        EXPECT_EQ(Zr_GetInt_InOtherKeyValueSavePairs("a", 5), 5);
        EXPECT_EQ(data().otherKeyValueSavePairs, R"({"a":"5"})");
    }
}

TEST(Energy, OnlyOverflowPassesTheCap) {
    struct Case {
        int before;
        bool overflow;
        int after;
    };
    // The cap is 21 here: 19 + 5 stops there, an amount already at 30 is not cut back, and with
    // overflow 21 + 5 gives 26.
    for (const auto [before, overflow, after] : {Case{19, false, 21}, {30, false, 30}, {21, true, 26}}) {
        data().energy = before;
        AddEnergy(5, overflow);
        EXPECT_EQ(data().energy, after);
    }
    // The refused 27 must take nothing, or the 26 left by the last case could not be spent next.
    EXPECT_FALSE(SpendEnergy(27));
    EXPECT_TRUE(SpendEnergy(26));
}

TEST(AudioManager, SettingsGateTheMusicAndALoadedTrackIsNotRestarted) {
    AudioManager::PlayMusic("dream2");
    EXPECT_FALSE(Audio::IsMusicPlaying());
    Zr_SaveInt_InOtherKeyValueSavePairs(SettingType::Music, 1);
    AudioManager::PlayMusic("dream2");
    EXPECT_EQ(Audio::LoadedMusic(), "Audio/dream2");
    // Stopping with true leaves the track loaded, so asking for it again does not start it.
    // Stopping with false unloads it.
    AudioManager::StopMusic(true);
    AudioManager::PlayMusic("dream2");
    EXPECT_FALSE(Audio::IsMusicPlaying());
    AudioManager::StopMusic(false);
    EXPECT_EQ(Audio::LoadedMusic(), "");
}

TEST(Bridge, TheLatestCallGetsTheAnswer) {
    Told();
    std::string heard;
    // The second call replaces the callbacks of the first while both are pending, so both answers
    // run "won".
    AndroidOrIOS::Call("ShowVideo", [&] { heard += "first "; });
    AndroidOrIOS::Call(
        "ShowVideo", [&] { heard += "won "; }, [&] { heard += "lost "; });
    PassTime(1);
    AndroidOrIOS::GetRewardAd("fail");
    EXPECT_EQ(heard, "won won lost ");
    EXPECT_THAT(Told().toasts, testing::ElementsAre("Ad failed to load, please try again after 30s"));
    EXPECT_EQ(AndroidOrIOS::TranslateTimeStamp(AndroidOrIOS::GetTimeStamp()), Clock::Now());
}

TEST(WeightedPick, FindsTheIntervalOfTheDraw) {
    // The weights add up to 216.5. Index 4 covers 131 to 131.5, the zero weight at index 5 covers
    // nothing, so 131.6 falls to index 6, and a draw at the very end falls back to 0.
    const std::vector<float> weights = {100, 20, 10, 1, 0.5, 0, 5, 30, 50};
    for (const auto& [draw, index] : {std::pair{99.9, 0}, {100.1, 1}, {131.2, 4}, {131.6, 6}, {216.5, 0}}) {
        Random::Script([place = draw / 216.5] { return place; });
        EXPECT_EQ(ZrGameFormulas::RandomPickOneByWeights(weights), index) << draw;
    }
}

TEST(Records, NamesNumbersAndCopies) {
    EXPECT_EQ(EnumName(static_cast<SkillType>(100)), "DollBuff_0");
    EXPECT_EQ(Constant::GetBuffType("Stun"), static_cast<BuffType>(43));
    EXPECT_FALSE(Constant::GetBuffType("stun"));
    EXPECT_EQ(Constant::GetNameForAttr(static_cast<AttrType>(7)), "7");
    EXPECT_EQ(HexToColor("FF8000"), Color::Hex(0xFF8000));
    EXPECT_EQ(HexToColor("yellow"), kBlack);

    // The copy is partial: the added strength and the attribute's range are reset, and the buff
    // list must not compare equal, while the skill entries must.
    Equipment piece("Equip_1");
    piece.E_AddStr = 5;
    piece.E_AttributeList.push_back({"VIT", AttrType::VIT, 4, "1-5"});
    piece.E_BuffList.push_back(New<Buff>());
    piece.skillEntries.push_back(New<SkillEntry>());
    const Ref<Equipment> copy = piece.Copy();
    EXPECT_EQ(copy->E_AddStr, 0);
    EXPECT_EQ(copy->E_AttributeList[0].range, "0-0");
    EXPECT_NE(copy->E_BuffList, piece.E_BuffList);
    EXPECT_EQ(copy->skillEntries, piece.skillEntries);
}

}  // namespace
