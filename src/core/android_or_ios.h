#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"

// The bridge to whatever hosts the game (adverts, the platform account), and the game's time stamps.
namespace AndroidOrIOS {

// Calls a method of the host. The callbacks replace those of the call before, and stay until the next one.
void Call(std::string_view method, std::function<void()> on_success = {}, std::function<void()> on_fail = {});
// The host's answer to "ShowVideo".
void GetRewardAd(std::string_view info);

// The device's local time; no network is asked.
DateTime GetInternetTime();
// Milliseconds since the start of 1970, as text.
std::string GetTimeStamp();
// An empty or unreadable stamp is the start of 1970.
DateTime TranslateTimeStamp(std::string_view stamp);

}  // namespace AndroidOrIOS
