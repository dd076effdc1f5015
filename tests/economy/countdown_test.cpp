/*
 * Checks the countdown's conversions between seconds and text, and the timer that rests a button
 * until its time is up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/android_or_ios.h"
#include "core/language.h"
#include "economy/daily_clock.h"
#include "economy/welfare.h"
#include "economy/windows/claim_countdown.h"
#include "support/sandbox.h"
#include "support/scene.h"

namespace {

using GameManager::TimeTranlate;

TEST(Countdown, TextsBothWays) {
    EXPECT_EQ(TimeTranlate(0), "0");
    EXPECT_EQ(TimeTranlate(59), "00:59");
    // 3725 is 1 * 3600 + 2 * 60 + 5. Hours appear only when there are some, and zero is a bare
    // digit.
    EXPECT_EQ(TimeTranlate(3725), "01:02:05");

    const std::string stamp = AndroidOrIOS::GetTimeStamp();
    PassTime(400.5);
    EXPECT_EQ(TimeTranlate("05:00", stamp), 300);
    // Time away is taken off only once lastLeftTime holds the stamp. Then 300 - 400 stops at 0,
    // and 3600 - 400 gives 3200.
    WelfareManager::data().lastLeftTime = stamp;
    EXPECT_EQ(TimeTranlate("05:00", stamp), 0);
    EXPECT_EQ(TimeTranlate("01:00:00", stamp), 3200);
    EXPECT_EQ(TimeTranlate("1:1:1:1", stamp), 0);
}

TEST(Countdown, RestsTheButtonThenOffersWhatIsLeft) {
    const Node button = BuildLayout(R"(<node name="Button"><text name="info"/></node>)").OnClick([] {});
    const Node text = button.Find("info");
    // The second round starts with the button enabled by the first, so it also shows that the
    // timer switches it off.
    for (const bool uses_left : {true, false}) {
        WelfareManager::data().Times[1] = uses_left ? "1" : "0";
        ScreenSequences().Start(GameManager::StartTimer(3, text, 1, "in ", "gift"));
        PassTime(1.5);
        EXPECT_EQ(text.GetText(), "in 00:02");
        EXPECT_EQ(WelfareManager::data().Time[1], "00:02");
        EXPECT_FALSE(button.IsInteractable());
        PassTime(2);
        EXPECT_EQ(text.GetText(), Language::Get(uses_left ? "info_261" : "info_263"));
        EXPECT_EQ(button.IsInteractable(), uses_left);
    }
}

}  // namespace
