#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "account/cloud/save_pack.h"
#include "account/cloud/zip_manager.h"
#include "account/server/messages.h"

using namespace ServerConnect;
using namespace std::string_literals;

TEST(Messages, DecoderKeepsItsQuirks) {
    const std::pair<const char*, std::optional<Fields>> cases[] = {
        {R"({"httpStatus":200,"data":{"userId":42,"userName":"Ann"}})",
         Fields{{"httpStatus", "200"}, {"data", "{userId:42,userName:Ann}"}}},
        {R"({"extra":"{\"t\":\"10:15:30\"}"})", Fields{{"extra", "{t:10:15:30}"}}},
        {"{a:10:15:30}", Fields{{"a", "10:15:30"}}},
        {"{a:1,}", Fields{{"a", "1"}, {"", ""}}},
        {"{}", Fields{{"", ""}}},
        {"{ a : 1 }", Fields{{" a ", " 1 "}}},
        {"{a:,b::}", Fields{{"a", ""}, {"b", ":"}}},
        {"{a:x,y,b:2}", Fields{{"a", "x"}, {"y,b", "2"}}},
        {"x}{a:1}y{b:2}", Fields{{"a", "1"}, {"b", "2"}}},
        {"plain", Fields{}},
        {"{a:1,a:2}", std::nullopt},
        {"{a:{b:1}", std::nullopt},
        {"{a:", std::nullopt},
    };
    for (const auto& [text, fields] : cases) EXPECT_EQ(DecodeJson(text), fields) << text;
}

TEST(Messages, EncoderKeepsOrderAndEscapes) {
    EXPECT_EQ(EncodeJson({{"z", R"(a"b\)"}, {"a", ""}}), R"({"z":"a\"b\\","a":""})");
}

TEST(Messages, SignatureSortsAndSkipsEmptyValues) {
    EXPECT_EQ(GetMd5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(GetSign({{"type", "t"}, {"phone", ""}, {"appId", "1"}}, "s"), GetMd5("appId=1&secret=s&type=t&"));
}

TEST(Pack, OpensWithGzipAndReadsBack) {
    const std::vector<ZipManager::Entry> entries = {{"RoutineSaveData", "a\0\xFF"s}, {"B", ""}};
    const std::string pack = ZipManager::CompressMulti(entries).value();
    EXPECT_EQ(ZipManager::DeCompressMulti(pack), entries);

    const Files::Path file = Files::SaveDirectory() / "pack";
    Files::Write(file.string() + ".gz", pack);
    ASSERT_EQ(std::system(("gzip -d '" + file.string() + ".gz'").c_str()), 0);
    EXPECT_EQ(Files::Read(file), "\x0F\0\0\0RoutineSaveData\3\0\0\0a\0\xFF\1\0\0\0B\0\0\0\0"s);

    EXPECT_EQ(ZipManager::DeCompressMulti(Files::Read(ZipManager::CompressSingle(file).value()).value()), entries);
}

TEST(Pack, RefusesEveryCutAndBadLength) {
    const std::string plain = ZipManager::JoinEntries({{"Name", "some data"}});
    const std::string pack = ZipManager::CompressMulti({{"Name", "some data"}}).value();
    for (size_t size = 1; size < plain.size(); ++size) EXPECT_FALSE(ZipManager::SplitEntries(plain.substr(0, size)));
    for (size_t size = 0; size < pack.size(); ++size) EXPECT_FALSE(ZipManager::DeCompressMulti(pack.substr(0, size)));
    EXPECT_FALSE(ZipManager::DeCompressMulti(pack + "x"));
    EXPECT_FALSE(ZipManager::SplitEntries("\1\0\0\0A\xFF\xFF\xFF\xFF"s));
    EXPECT_FALSE(ZipManager::SplitEntries(ZipManager::JoinEntries({ZipManager::kMostEntries + 1, {"A", ""}})));
}

TEST(Pack, LimitCountsCharacters) {
    std::string at_limit(999'999, 'a');
    at_limit += "梦";  // three bytes, one character
    EXPECT_TRUE(FitsTheCloud(at_limit));
    EXPECT_FALSE(FitsTheCloud(std::string(1'000'001, 'a')));
}
