/*
 * Words a claim button and runs the wait before its next claim. StartTimer disables the button,
 * writes the time left into the slot's Time entry at each tick, and hands over to OfferClaim at 0.
 */
#include "economy/windows/claim_countdown.h"

#include <cstddef>

#include "core/language.h"
#include "economy/daily_clock.h"
#include "economy/welfare.h"

namespace GameManager {

void OfferClaim(const Node& text, int slot, const std::string& gift_id) {
    text.SetActive(!gift_id.empty());
    text.Parent().SetInteractable(true);
    if (gift_id.empty()) return;
    if (WelfareManager::UsesLeft(slot) <= 0) {
        text.SetText(Language::Get("info_263"));
        text.Parent().SetInteractable(false);
    } else {
        text.SetText((WelfareManager::GetAD(gift_id) ? Language::Get("info_262") : "") + Language::Get("info_261"));
    }
}

Sequence StartTimer(int seconds, Node text, int slot, std::string label, std::string gift_id) {
    // This reference is held across the waits, so Time must keep its storage while the countdown
    // runs.
    std::string& time_left = WelfareManager::data().Time[static_cast<std::size_t>(slot)];
    text.Parent().SetInteractable(false);
    text.Show();
    // Noted before the first wait, or quitting within a second would skip the rest.
    time_left = TimeTranlate(seconds);
    // The text can vanish during a wait, which ends the loop.
    while (seconds > 0 && text) {
        text.SetText(label + time_left);
        co_await Seconds(1);
        time_left = TimeTranlate(--seconds);
    }
    if (text) OfferClaim(text, slot, gift_id);
}

}  // namespace GameManager
