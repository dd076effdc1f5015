/*
 * Tests of saving a game to a cloud and getting it back, through a folder, WebDAV, an object store
 * and a test harness, and of transfers that must fail. The fixture starts a game and saves it with
 * maxEnergy 111; an upload takes that state along, and ExpectRestoredBy then saves other marks and
 * checks that 111 returns after a restart. Expect runs a transfer to its end and checks the one
 * dialog it shows.
 */
#include "account/cloud/backup.h"

#include <algorithm>
#include <map>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/account_record.h"
#include "account/cloud/cloud_client.h"
#include "account/cloud/object_store.h"
#include "account/cloud/save_pack.h"
#include "account/cloud/zip_manager.h"
#include "account/phone_sign_in.h"
#include "account/server/requests.h"
#include "account/windows/cloud_harness.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/player_data.h"
#include "core/save/archive_manager.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/unix_time.h"
#include "support/account_server.h"
#include "support/rules.h"
#include "support/sandbox.h"
#include "support/scene.h"

namespace {

using namespace ServerConnect;
using testing::ElementsAre;

class Backup : public testing::Test {
protected:
    Backup() {
        StartNewGame();
        Told();
        AdoptRecord({.userID = AccountServer::kUserId});
        SaveWithMark(111);
    }

    static void SaveWithMark(int mark) {
        DataManager::data().maxEnergy = mark;
        GameManager::SaveGame();
        PassTime(0);
    }

    // Does it, waits for the outcome, and expects that one dialog.
    static void Expect(const Action& transfer, const char* dialog) {
        transfer();
        FinishRequests();
        PassTime(0);  // the folder takes a frame of its own
        // The exchange empties the list, so the next call sees the dialogs of its own transfer
        // alone.
        EXPECT_THAT(std::exchange(Told().infos, {}), ElementsAre(Language::Get(dialog)));
    }

    static void ExpectRestoredBy(const Action& download) {
        SaveWithMark(222);
        // The bytes of the 222 save, which the download is about to replace; a folder in the save
        // directory must hold them afterwards.
        const std::optional<std::string> replaced = SaveFolder::Read(SaveFile::Player);
        Expect(download, "info_100");
        EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(Files::SaveDirectory()),
                                        [&](const auto& entry) {
                                            return entry.is_directory() &&
                                                   Files::Read(entry.path() / "DataManagerSaveData") == replaced;
                                        }))
            << "a copy of the replaced game is kept";
        // Saving 333 after the download must not reach the restored game: the restart has to bring
        // up 111.
        SaveWithMark(333);
        DataManager::SaveData();
        RestartGame();
        EXPECT_EQ(DataManager::data().maxEnergy, 111);
        EXPECT_EQ(data().lastDownloadTime.substr(0, 16), "01/01/2030 12:00");
    }

    static std::map<Files::Path, std::optional<std::string>> SaveFolderContents() {
        std::map<Files::Path, std::optional<std::string>> contents;
        // Subfolders are left out, so the cloud folder and the kept copies do not count in a
        // comparison.
        for (const auto& entry : std::filesystem::directory_iterator(Files::SaveDirectory())) {
            if (entry.is_regular_file()) contents[entry.path()] = Files::Read(entry.path());
        }
        return contents;
    }

    // The name carries the user id 4&2/x with & as %26 and / as %2F, so the slash does not make
    // another folder.
    static Files::Path CloudFile() { return Files::SaveDirectory() / "cloud/001_4%262%2Fx.save"; }
    // The second value is the time in milliseconds; 0 makes the file very old.
    static void PutInCloud(const std::string& pack) { Files::Write(CloudFile(), CloudClient::Encode({pack, 0})); }

    AccountServer server;
};

TEST_F(Backup, PacksTheNineFilesThatExistInOrder) {
    // With the run's file gone, eight of the nine remain, and the list below fixes both their
    // number and their order.
    Files::Remove(SaveFolder::PathOf(SaveFile::Run));
    const auto entries = ZipManager::DeCompressMulti(PackSaves().value()).value();
    std::vector<std::string> names;
    for (const auto& [name, bytes] : entries) {
        names.push_back(name);
        EXPECT_EQ(bytes, Files::Read(Files::SaveDirectory() / name));
    }
    EXPECT_THAT(names,
                ElementsAre("AchievementSaveData", "OrvulanSaveData", "DataManagerSaveData", "GameManagerSaveData",
                            "QuestManagerSaveData", "RoutineSaveData", "ShopManagerSaveData", "WelfareSaveData"));
}

TEST_F(Backup, ThroughTheFolder) {
    Expect(DownloadSaveFile, "info_266");
    Expect(UploadSaveFile, "info_98");
    EXPECT_TRUE(Files::Exists(CloudFile()));
    ExpectRestoredBy(DownloadSaveFile);
}

TEST_F(Backup, ThroughWebDav) {
    server.UseForCloud();
    Expect(DownloadSaveFile, "info_266");
    settings().savePass = "wrong";
    Expect(DownloadSaveFile, "info_267");
    Expect(UploadSaveFile, "info_265");
    // A failed upload starts the wait too, though it leaves no upload time.
    EXPECT_TRUE(IsUploadTooSoon());
    EXPECT_EQ(data().lastUploadTime, "");
    server.UseForCloud();
    Expect(UploadSaveFile, "info_98");
    ExpectRestoredBy(DownloadSaveFile);
}

TEST_F(Backup, ACloudThatHangsOrIsDownChangesNothing) {
    // A short limit keeps the wait for the silent server from holding up the test.
    connection().timeout_seconds = 0.05;
    {
        const SilentServer hanging;
        settings().cloud_address = hanging.Address();
        Expect(UploadSaveFile, "info_265");
        const auto before = SaveFolderContents();
        Expect(DownloadSaveFile, "info_267");
        EXPECT_EQ(SaveFolderContents(), before);
    }
    // The silent server ended with the block above, but its address is still set, so this download
    // meets one that is down.
    const auto before = SaveFolderContents();
    Expect(DownloadSaveFile, "info_267");
    EXPECT_EQ(SaveFolderContents(), before);
    EXPECT_FALSE(ArchiveManager::WasRestored());
}

TEST_F(Backup, ThroughTheObjectStore) {
    server.UseForAccounts();
    GetOssToken(Transfer::Download);
    FinishRequests();
    EXPECT_EQ(Log::Recent().back().text, "object store: NoSuchKey: Gone (request R1, host H1)");

    PackSaves();
    GetOssToken(Transfer::Upload);
    FinishRequests();
    // The time is taken out here, so that the equal value further down has to come back through
    // PullExtraInfo.
    const std::string time = std::exchange(data().lastUploadTime, "");
    EXPECT_THAT(Told().toasts, ElementsAre(Language::Get("info_98")));
    // Other requests may come in between. The user id stands as it is in the JSON body and
    // percent-encoded in the query.
    EXPECT_THAT(server.Requests(),
                testing::IsSupersetOf<std::string>(
                    {R"(POST /gameArchiveValue/push {"appId":"14","userId":"4&2/x","platform":"0","version":"0",)"
                     R"("fileName":"SaveFile"})",
                     "PUT /bucket/saves/a%20b",
                     "GET /gameArchiveValue/pushCallback?archiveId=7%268&userId=4%262%2Fx&appId=14"}));
    PullExtraInfo();
    FinishRequests();
    EXPECT_NE(time, "");
    EXPECT_EQ(data().lastUploadTime, time);
    ExpectRestoredBy([] { GetOssToken(Transfer::Download); });
    for (const Log::Line& line : Log::Recent()) {
        EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("store-secret")));
        EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("store-token")));
    }
}

TEST_F(Backup, ThroughTheHarness) {
    server.UseForAccounts();
    settings().User_V0 = "tester";
    Expect(SaveFileTest::UploadSaveFile, "info_98");
    ExpectRestoredBy(SaveFileTest::DownLoadSaveFile_V0);
    EXPECT_EQ(data().userID, "tester");
    EXPECT_THAT(server.Requests(), ElementsAre("GET /gameArchiveValue/resetZero?key=pullGameArchiveLimit:tester"));

    const Node info = BuildLayout(R"(<text name="info"/>)");
    // 5 is set in memory but not saved, so 111 shows that the text does not come from the running
    // game.
    DataManager::data().maxEnergy = 5;
    SaveFileTest::ShowTestInfo(info);
    EXPECT_EQ(info.GetText(), "max energy:111");
}

TEST_F(Backup, BadPacksChangeNothing) {
    const ZipManager::Entry player{"DataManagerSaveData", "other"};
    const std::string sound = ZipManager::CompressMulti({player}).value();
    const Files::Path huge = Files::SaveDirectory() / "huge/pack";
    // Zeros compress to very little, so this pack is small as a file and goes over the limit once
    // unpacked, with the player entry on top.
    Files::Write(huge, ZipManager::JoinEntries({player, {"Pad", std::string(ZipManager::kMostUnpackedBytes, 0)}}));
    const std::string packs[] = {sound.substr(0, sound.size() - 1),
                                 Files::Read(ZipManager::CompressSingle(huge).value()).value(),
                                 ZipManager::CompressMulti({player, {"../escaped", "x"}}).value(),
                                 ZipManager::CompressMulti({{"ServerSaveData", "x"}}).value(), "rubbish"};
    const auto before = SaveFolderContents();
    for (const std::string& pack : packs) {
        PutInCloud(pack);
        Expect(DownloadSaveFile, "info_267");
    }

    PutInCloud(sound);
    // The gate answers false for a .new file that does not exist yet. Even the sound pack must
    // then fail and leave the saves as they were.
    Files::SetGate([](const Files::Path& path) { return path.extension() != ".new" || Files::Exists(path); });
    Expect(DownloadSaveFile, "info_267");
    Files::SetGate({});
    EXPECT_EQ(SaveFolderContents(), before);
    EXPECT_FALSE(ArchiveManager::WasRestored());
}

TEST_F(Backup, RestoresOnlyTheGamesOwnFiles) {
    const auto offline = SaveFolder::Read(SaveFile::Offline);
    // Two of the entries must be passed over without making the download fail; the third replaces
    // the routines.
    PutInCloud(
        ZipManager::CompressMulti({{"settings.ini", "x"}, {"OfflineSaveData", "x"}, {"RoutineSaveData", "y"}}).value());
    Expect(DownloadSaveFile, "info_100");
    EXPECT_EQ(SaveFolder::Read(SaveFile::Routines), "y");
    EXPECT_EQ(SaveFolder::Read(SaveFile::Offline), offline);
    EXPECT_FALSE(Files::Exists(Files::SaveDirectory() / "settings.ini"));
}

TEST_F(Backup, TooLargeAGameIsNotUploaded) {
    // The default seed gives the same noise in each run, and noise hardly compresses, so 1.3
    // million bytes stay about that size in a pack.
    std::minstd_rand noise;
    std::string bytes(1'300'000, 0);
    for (char& byte : bytes) byte = static_cast<char>(noise() >> 8);
    Files::Write(SaveFolder::PathOf(SaveFile::Shop), bytes);
    Expect(UploadSaveFile, "info_264");
    EXPECT_EQ(LastUpLoadTime(), 0);
    EXPECT_FALSE(Files::Exists(CloudFile()));
}

TEST_F(Backup, CooldownFollowsTheCloudFile) {
    // Ages in milliseconds around the limit of two hours: one short of it is too soon, exactly two
    // hours is not, and a time 1 ms ahead of the clock is.
    const std::pair<int64_t, bool> cases[] = {{7'199'999, true}, {7'200'000, false}, {-1, true}};
    for (const auto& [age, too_soon] : cases) {
        Files::Write(CloudFile(), CloudClient::Encode({"", Clock::UnixMilliseconds() - age}));
        GetCloudLastUploadTime();
        PassTime(0);
        EXPECT_EQ(IsUploadTooSoon(), too_soon) << age;
    }
    // A time of 0 ends the wait, yet the stored upload time must not go back to 1970.
    PutInCloud("");
    GetCloudLastUploadTime();
    PassTime(0);
    EXPECT_FALSE(IsUploadTooSoon());
    EXPECT_EQ(data().lastUploadTime, "01/01/2030 12:00:00");
}

}  // namespace
