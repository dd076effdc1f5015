/*
 * Tests that saved records survive failed writes, damaged files and restores without mixing old
 * and new. SaveGeneration stamps one number on three records and ends the frame, which writes
 * them; LoadedGeneration reloads and expects the three to agree. FailAfter sets a gate on disk
 * changes that stays until it is replaced, so a test lifts it with an empty one before it needs
 * the disk again.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/account_record.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "core/save/archive_manager.h"
#include "engine/base/files.h"
#include "engine/time/frame.h"
#include "support/rules.h"
#include "support/sandbox.h"

namespace {

void LoadRecords() {
    Told();
    DataManager::Init();
    GameManager::LoadData();
    ServerConnect::LoadData();
}

void Reload() {
    KillGame();
    LoadRecords();
}

// Gives three records the same number, so that a mixed set of files shows.
void AskToSave(int generation) {
    GameManager::data().missionIndex = generation;
    DataManager::data().energy = generation;
    ServerConnect::data().userName = std::to_string(generation);
    GameManager::SaveGame();
}

// Ending the frame is what brings the save to disk; AskToSave alone leaves it pending.
void SaveGeneration(int generation) {
    AskToSave(generation);
    Frame::End();
}

int LoadedGeneration() {
    Reload();
    const int generation = GameManager::data().missionIndex;
    EXPECT_EQ(DataManager::data().energy, generation);
    EXPECT_EQ(ServerConnect::data().userName, std::to_string(generation));
    EXPECT_THAT(Told().infos, testing::IsEmpty());
    return generation;
}

// Lets `steps` changes to the disk through, and none after them.
void FailAfter(int steps) {
    // The count lives in the lambda and runs down with each change: FailAfter(2) lets two through
    // and refuses the third and later ones, FailAfter(0) refuses the first.
    Files::SetGate([steps](const Files::Path&) mutable { return steps-- > 0; });
}

TEST(Archive, AFileIsAMarkAndTheScrambledText) {
    LoadRecords();
    SaveGeneration(1);
    const std::string scrambled =
        ArchiveManager::EnDecrypt(ArchiveManager::GetSaveStr(GameManager::data()), "a-cat-walks-in-dreams");
    EXPECT_EQ(Files::Read(Files::SaveDirectory() / "GameManagerSaveData"), "\xEF\xBB\xBF" + scrambled);
}

TEST(Archive, WritesAtTheEndOfTheFrameWhatTheRecordsThenHold) {
    LoadRecords();
    // The save is asked for before the value is set, so finding 7 later shows that the record is
    // read at the frame's end, not at the call.
    DataManager::SaveData();
    DataManager::data().energy = 7;
    EXPECT_FALSE(ArchiveManager::AnySaveExists());
    Frame::End();
    Reload();
    EXPECT_EQ(DataManager::data().energy, 7);

    AskToSave(8);
    // No frame ends here. Reading one file has to bring out the pending save, of the other records
    // too.
    ArchiveManager::ReadFileBytes(SaveFile::Player);
    EXPECT_EQ(LoadedGeneration(), 8);
}

TEST(Archive, ASaveKilledAtAnyStepLeavesAllOldOrAllNew) {
    LoadRecords();
    std::string outcomes;
    for (int steps = 0; steps < 10; ++steps) {
        for (int recovery_steps = 0; recovery_steps < 5; ++recovery_steps) {
            SaveGeneration(1);
            FailAfter(steps);
            SaveGeneration(2);
            const bool told_of_failure = !Told().infos.empty();
            // Failed writes log errors, and a logged error left untaken would fail the test.
            TakeLoggedErrors();

            // The start that tidies up may be cut short too.
            FailAfter(recovery_steps);
            const int generation = LoadedGeneration();
            Files::SetGate({});
            // A second, undisturbed start must settle on the same generation as the one cut short.
            EXPECT_EQ(LoadedGeneration(), generation);
            EXPECT_EQ(told_of_failure, generation == 1);
            if (recovery_steps == 0) outcomes += std::to_string(generation);
        }
    }
    // One digit for each step count, such as "1112222222": too few steps keep the old save, enough
    // give the new one, and more never bring the old one back.
    EXPECT_THAT(outcomes, testing::MatchesRegex("1+2+"));
    // One file for each record, with no leftovers of the interrupted saves.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files::SaveDirectory()), {}), 3);
}

TEST(Archive, AFullDiskIsToldOnceAndTheSaveIsMadeUpLater) {
    LoadRecords();
    FailAfter(0);
    SaveGeneration(1);
    SaveGeneration(2);
    EXPECT_EQ(Told().infos.size(), 1);
    EXPECT_THAT(TakeLoggedErrors(), testing::HasSubstr("could not save"));

    Files::SetGate({});
    // Just the player's record is asked for, yet all three must come back as 2, so the failed save
    // has to be made up for the others.
    DataManager::SaveData();
    Frame::End();
    EXPECT_EQ(LoadedGeneration(), 2);
}

TEST(Archive, ADamagedFileIsNotOverwrittenUntilItHasBeenCopied) {
    const Files::Path player_file = SaveFolder::PathOf(SaveFile::Player);
    Files::Write(player_file, "rubbish");
    // Changes directly in the save folder pass and others are refused, so a copy kept elsewhere
    // cannot be made.
    Files::SetGate([](const Files::Path& path) { return path.parent_path() == Files::SaveDirectory(); });
    LoadRecords();
    SaveGeneration(1);
    EXPECT_EQ(Files::Read(player_file), "rubbish");
    EXPECT_NE(TakeLoggedErrors(), "");

    Files::SetGate({});
    SaveGeneration(1);
    EXPECT_EQ(LoadedGeneration(), 1);
}

TEST(Archive, ARestoreIsAllOrNothingAndStopsLaterSaves) {
    LoadRecords();
    SaveGeneration(1);
    std::vector<SaveFolder::Content> backup;
    // The account's record is left out of the backup on purpose: the end of the test relies on it.
    for (const SaveFile file : {SaveFile::Progress, SaveFile::Player})
        backup.push_back({file, *ArchiveManager::ReadFileBytes(file)});
    SaveGeneration(2);

    // Allows one more step each round until the restore succeeds. After each failure the gate is
    // lifted and generation 2 must load whole.
    for (int steps = 0; FailAfter(steps), !ArchiveManager::Restore(backup); ++steps) {
        Files::SetGate({});
        EXPECT_FALSE(ArchiveManager::WasRestored());
        ASSERT_EQ(LoadedGeneration(), 2);
    }
    Files::SetGate({});
    SaveGeneration(3);
    // LoadedGeneration would not do here, as the records now differ: the two restored ones ignore
    // the save of 3, while the account's takes it.
    Reload();
    EXPECT_EQ(GameManager::data().missionIndex, 1);
    EXPECT_EQ(DataManager::data().energy, 1);
    EXPECT_EQ(ServerConnect::data().userName, "3");
}

}  // namespace
