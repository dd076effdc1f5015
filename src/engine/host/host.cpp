/*
 * Plays the part of the phone by turning method names into answers, as the Behaviour in the
 * application's state directs. Call picks a handler, which reads the Behaviour at once and starts
 * a Deliver sequence; the listener is looked up only when that sequence goes on in a later frame.
 */
#include "engine/host/host.h"

#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "engine/time/sequence.h"

namespace Host {
namespace {

struct Activity {
    StringMap<Listener> listeners;
    bool quitting = false;
};

// The strings are taken by value because the coroutine outlives the call that started it.
Sequence Deliver(std::string message, std::string info) {
    co_await NextFrame();
    // A copy, so that a listener may replace itself through Listen while it runs. A message nobody
    // listens for is dropped.
    const Listener listener = AppState<Activity>().listeners[message];
    if (listener) listener(info);
}

void Answer(std::string message, std::string info) {
    AppSequences().Start(Deliver(std::move(message), std::move(info)));
}

void ShowVideo() {
    const auto answer = [](bool watched) { Answer("GetRewardAd", watched ? "success" : "fail"); };
    if (behaviour().adverts_load && behaviour().play_advert) {
        behaviour().play_advert(answer);
    } else {
        // Reached without a player or when adverts do not load, so the flag alone decides between
        // "success" and "fail".
        answer(behaviour().adverts_load);
    }
}

void SignIn() {
    if (behaviour().sign_in_works) {
        Answer("GooleLoginSuccess", behaviour().profile);
    } else {
        Answer("GooleLoginFail", "");
    }
}

}  // namespace

void Call(std::string_view method) {
    if (method == "ShowVideo") {
        ShowVideo();
    } else if (method == "LoginInGoolePlay") {
        SignIn();
    } else if (method != "signOut") {  // the local profile keeps no sign-in to end
        Log::Error("the host has no method \"{}\"", method);
    }
}

void Listen(std::string_view message, Listener listener) {
    AppState<Activity>().listeners[std::string(message)] = std::move(listener);
}

void OpenWebPage(const std::string& url) {
    Log::Info("opening {}", url);
    if (behaviour().open_web_page) behaviour().open_web_page(url);
}

bool IsNetworkReachable() { return behaviour().network_reachable; }

void Quit() { AppState<Activity>().quitting = true; }

bool IsQuitting() { return AppState<Activity>().quitting; }

Behaviour& behaviour() { return AppState<Behaviour>(); }

}  // namespace Host
