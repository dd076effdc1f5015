#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/account_record.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "support/play/driver.h"
#include "support/sandbox.h"

namespace {

// The account's id completes its cloud password, so it must never reach the log.
TEST(StartPage, StartingLogsNoAccountId) {
    Driver driver({.saves = Files::SaveDirectory()});
    ServerConnect::data().userID = "id-8264-5301";
    driver.Tap("StartPage/policy/checkButton");
    driver.Tap("StartPage/startButton");
    driver.Until("op");
    ASSERT_THAT(Log::Recent(), testing::Not(testing::IsEmpty()));
    for (const Log::Line& line : Log::Recent()) EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("8264")));
}

}  // namespace
