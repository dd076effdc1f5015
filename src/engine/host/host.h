#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Stands where a phone's activity would: the game calls its methods by name, and it answers with named messages.
///
///     "ShowVideo"         answers "GetRewardAd" with "success", or with "fail" when the advert is closed early
///     "LoginInGoolePlay"  answers "GooleLoginSuccess" with the local profile, or "GooleLoginFail"
///     "signOut"           does not answer
namespace Host {

using Listener = std::function<void(const std::string& info)>;

/// An answer never comes before the next frame. An unknown method is a logged error.
void Call(std::string_view method);
/// Receives the messages of that name, in place of any earlier listener.
void Listen(std::string_view message, Listener listener);

void OpenWebPage(const std::string& url);
bool IsNetworkReachable();

/// Ends the application after this frame, as closing its window would.
void Quit();
bool IsQuitting();

/// Shows an advert and reports whether it was watched to the end.
using AdvertPlayer = std::function<void(std::function<void(bool watched)> done)>;

/// How the surroundings behave. The application fills this in at start-up, and a test may script it.
struct Behaviour {
    /// With none, every advert counts as watched at once.
    AdvertPlayer play_advert;
    /// With none, pages are only noted in the log.
    std::function<void(const std::string& url)> open_web_page;
    /// What a platform sign-in answers: an id, "_" and a key.
    std::string profile = "local_desktop";
    /// How much of the window's top edge a camera notch hides.
    float notch_pixels = 0;
    bool adverts_load = true;
    bool sign_in_works = true;
    bool network_reachable = true;
};

Behaviour& behaviour();

}  // namespace Host
