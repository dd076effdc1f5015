#include "app/startup.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/language.h"
#include "core/player_data.h"
#include "core/save/archive_manager.h"
#include "dungeon/entering.h"
#include "economy/welfare.h"
#include "engine/base/random.h"
#include "engine/time/frame.h"
#include "items/inventory.h"
#include "support/rules.h"
#include "support/sandbox.h"

namespace {

using GameManager::Beginning;
using GameManager::ChooseBeginning;

std::vector<Files::Path> Backups() {
    std::vector<Files::Path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(Files::SaveDirectory())) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    return folders;
}

void QuitGame() {
    GameManager::OnApplicationQuit();
    KillGame();
}

void OpenARun() {
    GameManager::data().dreamID = "Dungeon_0";
    GameManager::data().dreamlvl = 1;
    GameManager::EnterDungeon(1, true, false);
}

TEST(Startup, AFirstLaunchShowsTheOpeningOnceAndNoNotice) {
    StartRules();
    EXPECT_TRUE(GameManager::TakeOpeningTurn());
    Frame::End();
    KillGame();
    StartRules();
    EXPECT_EQ(ChooseBeginning(), Beginning::NewGame);
    GameManager::BeginNewGame();
    EXPECT_TRUE(Told().infos.empty());

    RestartGame();
    EXPECT_FALSE(GameManager::TakeOpeningTurn());
    EXPECT_EQ(ChooseBeginning(), Beginning::Home);
    EXPECT_EQ(DataManager::data().packageList.size(), 1);
    EXPECT_TRUE(Language::IsEnglish());
    EXPECT_TRUE(Backups().empty());
}

TEST(Startup, EnergyCatchesUpOnlyAtTheStart) {
    StartNewGame();
    DataManager::data().energy = 10;
    RestartGame(TimeSpan::FromMinutes(17));
    EXPECT_EQ(DataManager::data().energy, 13);
    PassTime(179.5);
    EXPECT_EQ(DataManager::data().energy, 13);
    PassTime(1);
    EXPECT_EQ(DataManager::data().energy, 14);

    Clock::Advance(TimeSpan::FromHours(1));
    PassTime(5);
    EXPECT_EQ(DataManager::data().energy, 15);
    RestartGame(TimeSpan::FromHours(-1));
    EXPECT_EQ(DataManager::data().energy, 15);
    RestartGame(TimeSpan::FromDays(400));
    EXPECT_EQ(DataManager::data().energy, 21);
}

TEST(Startup, AllowancesReturnOncePerDay) {
    StartNewGame();
    RestartGame();
    const int daily_uses = WelfareManager::UsesLeft(1);
    WelfareManager::SpendUse(1);
    GameManager::data().EneryNumOfFreeAd = 0;
    RestartGame(TimeSpan::FromHours(11));
    EXPECT_EQ(GameManager::data().EneryNumOfFreeAd, 0);
    RestartGame(TimeSpan::FromHours(1));
    EXPECT_EQ(GameManager::data().EneryNumOfFreeAd, 5);
    EXPECT_EQ(WelfareManager::UsesLeft(1), daily_uses);
}

TEST(Startup, LostProgressKeepsACopyOfWhatWasStillGood) {
    StartNewGame();
    const Files::Path progress = SaveFolder::PathOf(SaveFile::Progress);
    const std::string whole = *Files::Read(progress);
    const std::vector<Action> mishaps = {[&] { Files::Remove(progress); }, [&] { Files::Write(progress, ""); },
                                         [&] { Files::Write(progress, whole.substr(0, 10)); }};
    for (const Action& mishap : mishaps) {
        DataManager::AddCoin(500);
        QuitGame();
        const auto player_file = SaveFolder::Read(SaveFile::Player);
        mishap();
        StartRules();
        EXPECT_EQ(DataManager::GetCoinNum(), 0);
        ASSERT_EQ(Backups().size(), 1);
        EXPECT_THAT(Told().infos, testing::ElementsAre(testing::HasSubstr(Backups()[0].string())));
        EXPECT_EQ(Files::Read(Backups()[0] / "DataManagerSaveData"), player_file);
        std::filesystem::remove_all(Backups()[0]);
    }
}

TEST(Startup, ASaveOfAnotherVersionIsCopiedBeforeItIsReplaced) {
    StartNewGame();
    GameManager::data().VERSION = "D1.0";
    QuitGame();
    const auto old_progress = SaveFolder::Read(SaveFile::Progress);
    StartRules();
    EXPECT_EQ(ChooseBeginning(), Beginning::NewGame);
    GameManager::BeginNewGame();
    ASSERT_EQ(Backups().size(), 1);
    EXPECT_EQ(Files::Read(Backups()[0] / "GameManagerSaveData"), old_progress);
    EXPECT_EQ(Told().infos.size(), 1);
}

TEST(Startup, AnOpenRunContinuesUnlessItsFileIsDamaged) {
    StartNewGame();
    OpenARun();
    RestartGame();
    EXPECT_EQ(ChooseBeginning(), Beginning::OpenRun);
    QuitGame();
    Files::Write(SaveFolder::PathOf(SaveFile::Run), "rubbish");
    StartRules();
    EXPECT_EQ(ChooseBeginning(), Beginning::Home);
    EXPECT_EQ(Backups().size(), 1);
}

// A tag or a number where it does not belong, in the text behind the scramble.
void MisplaceAPiece(SaveFile file, std::string& bytes) {
    constexpr std::array<std::string_view, 8> kPieces = {
        "@E1:", "@E2:", "@F2:", "@D2:", "@A3:", "@N:", "21,", "9999999999"};
    const std::string_view key = ScrambleKey(file);
    std::string text = ArchiveManager::EnDecrypt(bytes.substr(std::min<std::size_t>(3, bytes.size())), key);
    text.insert(static_cast<std::size_t>(Random::Range(0, static_cast<int>(text.size()) + 1)), Random::Pick(kPieces));
    bytes = "\xEF\xBB\xBF" + ArchiveManager::EnDecrypt(std::move(text), key);
}

TEST(Startup, NoMangledFileStopsTheGame) {
    StartNewGame();
    OpenARun();
    QuitGame();
    std::vector<SaveFolder::Content> good;
    for (const SaveFile file : kSaveFiles) good.push_back({file, SaveFolder::Read(file).value_or("")});

    for (int round = 0; round < 24; ++round) {
        std::vector<SaveFolder::Content> mangled = good;
        for (auto& [file, bytes] : mangled) {
            if (Random::Range(0, 2) == 0) Random::Pick(bytes) = static_cast<char>(Random::Range(0, 256));
            if (Random::Range(0, 2) == 0) MisplaceAPiece(file, bytes);
            if (Random::Range(0, 8) == 0) bytes.resize(bytes.size() / 2);
        }
        SaveFolder::Commit(mangled);
        StartRules();
        EXPECT_TRUE(DataManager::data().IsSound());
        KillGame();
        TakeLoggedErrors();  // a mangled id is rightly reported as unknown
    }
}

}  // namespace
