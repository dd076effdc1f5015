/*
 * Forwards the free functions to the Notices port, fetched anew on each call, so callers need not
 * know who implements it. Nothing is kept here: texts, rewards and actions pass straight through,
 * and the player's answer comes back through the actions. Only the two default dialogues do work
 * of their own.
 */
#include "core/notices.h"

#include "engine/base/state.h"

// Runs the action before returning, so a flow that waits for the end of the dialogue still goes on
// when no override plays it.
void Notices::StartConversation(const std::string& /*scene*/, const Action& on_end) { Run(on_end); }

void Notices::StartConversationLines(const std::vector<std::string>& /*lines*/, const Action& on_end) { Run(on_end); }

namespace ViewManager {

void PopUpMessage(const std::string& text) { Port<Notices>().PopUpMessage(text); }

void PopUpMessageWithGap(const std::string& text) { Port<Notices>().PopUpMessageWithGap(text); }

void PopUpYesOrNo(const std::string& text, const Action& on_yes) { Port<Notices>().PopUpYesOrNo(text, on_yes); }

void PopUpYesOrNo(const std::string& title, const std::string& body, const Action& on_yes, const Action& on_no,
                  const Action& on_open) {
    // Question is filled by position and its last three members share a type, so swapping two
    // actions here would still compile.
    Port<Notices>().PopUpQuestion({title, body, on_yes, on_no, on_open});
}

void PopUpInfo(const std::string& title, const std::string& body, const Action& on_ok) {
    Port<Notices>().PopUpInfo(title, body, on_ok);
}

void Show_claim_item(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips,
                     const Action& on_ok) {
    Port<Notices>().Show_claim_item(items, equips, on_ok);
}

void HideClaimPanel() { Port<Notices>().HideClaimPanel(); }

void AchievePop(const std::string& text) { Port<Notices>().AchievePop(text); }

void UpdateTagUI(std::string_view tag) { Port<Notices>().UpdateTagUI(tag); }

void UpdateAllTagUI() { Port<Notices>().UpdateAllTagUI(); }

}  // namespace ViewManager

namespace ConversationManager {

void StartConversation(const std::string& scene, const Action& on_end) {
    Port<Notices>().StartConversation(scene, on_end);
}

void StartConversation(const std::vector<std::string>& lines, const Action& on_end) {
    Port<Notices>().StartConversationLines(lines, on_end);
}

}  // namespace ConversationManager
